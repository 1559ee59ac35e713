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
    painter.drawImage(target,
                      source_->rendering.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace orv::app
