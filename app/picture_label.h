#pragma once
// Picture controls are labels showing a pixmap: drawn stretched over the control, or at its
// top left corner at the picture's own size.
#include <QLabel>
#include <QPixmap>

namespace orv::app {

// Shows `pixmap` (a null pixmap clears the control).
void SetPicture(QLabel* label, const QPixmap& pixmap, bool stretch);
// A control that sizes itself to its picture takes the picture's size (in pixels, not
// device pixels); an empty picture leaves the size as it was.
void SetAutoSizePicture(QLabel* label, const QPixmap& pixmap);

}  // namespace orv::app
