// orvelin-drawings OUT_DIR SVG...
//
// Renders each SVG drawing of the layout to OUT_DIR/<name>.png at four times its own size, for
// the Windows build, which has no SVG renderer: it scales these down to the size it draws, which
// keeps them sharp up to twice the drawing's size on a screen with twice the pixels.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <filesystem>

#include "base/path_text.h"

namespace {

constexpr int kScale = 4;

bool Render(const QString& svg, const QString& png) {
    QSvgRenderer drawing(svg);
    if (!drawing.isValid()) return false;
    QImage image(drawing.defaultSize() * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    painter.end();
    return image.save(png, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("Aufruf: orvelin-drawings AUSGABEORDNER SVG...\n", stderr);
        return 2;
    }
    const std::filesystem::path out = orv::PathFromUtf8(argv[1]);
    std::filesystem::create_directories(out);
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path svg = orv::PathFromUtf8(argv[i]);
        const std::filesystem::path png = out / orv::PathFromUtf8(orv::PathToUtf8(svg.stem()) + ".png");
        if (!Render(QString::fromStdString(orv::PathToUtf8(svg)), QString::fromStdString(orv::PathToUtf8(png)))) {
            std::fprintf(stderr, "orvelin-drawings: %s kann nicht gezeichnet werden\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
