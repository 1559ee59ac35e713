// Drawings carried as PNG renderings at four times their size (see drawing.h).
#include <QImage>
#include <QPainter>

#include "app/drawing.h"

namespace orv::app {

namespace {
constexpr int kRenderedScale = 4;
}

struct Drawing::Source {
    QImage rendering;
    // The rendering at the size it was last drawn at: a window repaints its pictures at the
    // same sizes again and again. Drawings are painted on the GUI thread only.
    mutable QImage scaled;
};

Drawing::Drawing(std::unique_ptr<Source> source) : source_(std::move(source)) {}
Drawing::~Drawing() = default;

std::shared_ptr<const Drawing> Drawing::Load(const QString& svgFile) {
    if (!svgFile.endsWith(QLatin1String(".svg"))) return nullptr;
    auto source = std::make_unique<Source>();
    const QString file = QStringLiteral(":/icons/") + svgFile.chopped(4) + QStringLiteral(ORVELIN_DRAWING_SUFFIX);
    if (!source->rendering.load(file, "PNG") || source->rendering.isNull()) return nullptr;
    return std::shared_ptr<const Drawing>(new Drawing(std::move(source)));
}

QSize Drawing::DefaultSize() const { return source_->rendering.size() / kRenderedScale; }

void Drawing::Render(QPainter& painter, const QRectF& target) const {
    // Scaled once to the pixels it covers on the device, so that nothing scales it again.
    const QSize device = painter.transform().mapRect(target).toAlignedRect().size();
    if (device.isEmpty()) return;
    if (source_->scaled.size() != device)
        source_->scaled = source_->rendering.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(target, source_->scaled);
}

}  // namespace orv::app
