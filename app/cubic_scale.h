#pragma once
// High-quality cubic scaling of pictures. Qt's smooth transformation is bilinear; the icons
// are scaled with the texture layer's cubic filter, which works in premultiplied space so
// that colour under transparent pixels never bleeds into an icon's edges.
#include <QImage>

namespace orv::app {

// The picture scaled to exactly width × height; a null picture for an empty source or size.
QImage CubicScaled(const QImage& source, int width, int height);

}  // namespace orv::app
