#pragma once
// A picture of the layout, drawn at whatever size it is asked for. Where Qt Svg is at hand it is
// the SVG drawing itself. The Windows build, which has no SVG renderer, carries each drawing
// rendered at four times its own size by the Linux build instead, and scales that down
// smoothly: as sharp at the sizes the window uses, on screens of up to twice the pixels.
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;

namespace orv::app {

// How the program's resources name a drawing's file (":/icons/" + the SVG's stem + this).
#ifdef ORVELIN_SVG_DRAWINGS
#define ORVELIN_DRAWING_SUFFIX ".svg"
#else
#define ORVELIN_DRAWING_SUFFIX ".png"
#endif

class Drawing {
public:
    // The drawing of the layout's file `svgFile` ("heat.svg"); null when the program carries no
    // such drawing or it cannot be read.
    static std::shared_ptr<const Drawing> Load(const QString& svgFile);
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    QSize DefaultSize() const;
    void Render(QPainter& painter, const QRectF& target) const;

    struct Source;  // the renderer or the rendered picture

private:
    explicit Drawing(std::unique_ptr<Source> source);
    std::unique_ptr<Source> source_;
};

}  // namespace orv::app
