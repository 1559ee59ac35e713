// Drawings rendered from their SVG files.
#include <QPainter>
#include <QSvgRenderer>

#include "app/drawing.h"

namespace orv::app {

struct Drawing::Source {
    QSvgRenderer renderer;
};

Drawing::Drawing(std::unique_ptr<Source> source) : source_(std::move(source)) {}
Drawing::~Drawing() = default;

std::shared_ptr<const Drawing> Drawing::Load(const QString& svgFile) {
    auto source = std::make_unique<Source>();
    // The file is looked up among the program's resources under the icons prefix; a file that
    // fails to load gives null, not a Drawing that would render nothing.
    if (!source->renderer.load(QStringLiteral(":/icons/") + svgFile)) return nullptr;
    return std::shared_ptr<const Drawing>(new Drawing(std::move(source)));
}

QSize Drawing::DefaultSize() const { return source_->renderer.defaultSize(); }

// The whole drawing is scaled into target.
void Drawing::Render(QPainter& painter, const QRectF& target) const { source_->renderer.render(&painter, target); }

}  // namespace orv::app
