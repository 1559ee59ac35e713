#include "app/cubic_scale.h"

#include <cstring>

#include "texture/texture.h"

namespace orv::app {

namespace {

texture::Image ToTexture(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    texture::Image out;
    out.width = rgba.width();
    out.height = rgba.height();
    const std::size_t rowBytes = std::size_t(out.width) * 4;
    out.rgba.resize(rowBytes * out.height);
    for (int y = 0; y < out.height; ++y) std::memcpy(out.rgba.data() + rowBytes * y, rgba.constScanLine(y), rowBytes);
    return out;
}

QImage FromTexture(const texture::Image& image) {
    QImage out(image.width, image.height, QImage::Format_RGBA8888);
    const std::size_t rowBytes = std::size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y) std::memcpy(out.scanLine(y), image.rgba.data() + rowBytes * y, rowBytes);
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QImage CubicScaled(const QImage& source, int width, int height) {
    if (source.isNull() || width < 1 || height < 1) return {};
    if (source.size() == QSize(width, height)) return source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const texture::Image scaled = texture::Resize(ToTexture(source), width, height);
    if (scaled.width == 0) return {};
    return FromTexture(scaled);
}

}  // namespace orv::app
