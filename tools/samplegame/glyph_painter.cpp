#include "tools/samplegame/glyph_painter.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstring>

#include "base/error.h"
#include "base/files.h"
#include "tools/samplegame/glyph_tint.h"

namespace orv::samplegame {

const std::string& GlyphPainter::Svg(const std::string& glyph) {
    auto found = svgs_.find(glyph);
    if (found == svgs_.end()) found = svgs_.emplace(glyph, ReadFile(folder_ / glyph)).first;
    return found->second;
}

texture::Image GlyphPainter::Paint(const IconRow& row, int width, int height) {
    const std::string svg = TintSvg(Svg(row.glyph), row.tint, row.glyph);
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid()) Fail(kFileError, row.glyph + ": the glyph does not render");
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, width, height));
    painter.end();
    const QImage straight = canvas.convertToFormat(QImage::Format_RGBA8888);
    texture::Image image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
    for (int y = 0; y < height; ++y)
        std::memcpy(image.rgba.data() + size_t(y) * size_t(width) * 4, straight.constScanLine(y), size_t(width) * 4);
    return image;
}

}  // namespace orv::samplegame
