/*
 * Maps control names to built-in SVG drawings through a tab-separated index read once from the
 * resources, loads each drawing file at most once, and renders a drawing to a pixmap of a given
 * size and pixel ratio. FillHelpImageCollection uses the same lookup to give each message symbol a
 * drawing-backed entry.
 */
#include "app/layout_pictures.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QTextStream>

#include <cmath>

#include "app/drawing.h"
#include "app/image_collection.h"

namespace orv::app {

namespace {

constexpr const char* kIconRoot = ":/icons/";

// Control name (lower case) → drawing file, read once from the index.
const QHash<QString, QString>& PictureIndex() {
    // Runs once, on first use; an index that cannot be opened leaves the map empty for the whole
    // run, so only names ending in ".svg" still find a drawing.
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> map;
        QFile file(QString(kIconRoot) + "index.txt");
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return map;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
            // A line needs exactly two fields; a key that comes again replaces the earlier file.
            if (fields.size() == 2 && !fields[0].startsWith(QLatin1Char('#')))
                map.insert(fields[0].toLower(), fields[1]);
        }
        return map;
    }();
    return index;
}

}  // namespace

std::shared_ptr<const Drawing> LayoutDrawing(const QString& controlName) {
    static QHash<QString, std::shared_ptr<const Drawing>> loaded;
    QString file = PictureIndex().value(controlName.toLower());
    // The ".svg" test is case-sensitive, and a name holding '/' is never taken as a file.
    if (file.isEmpty() && controlName.endsWith(QLatin1String(".svg")) && !controlName.contains(QLatin1Char('/')))
        file = controlName;
    if (file.isEmpty()) return nullptr;
    if (!loaded.contains(file)) loaded.insert(file, Drawing::Load(file));  // a missing one is asked for once
    return loaded.value(file);
}

QPixmap LayoutPixmap(const QString& controlName, QSize size, qreal dpr) {
    const std::shared_ptr<const Drawing> drawing = LayoutDrawing(controlName);
    if (!drawing || size.isEmpty()) return {};
    // For example, 22 × 22 at dpr 1.5 gives a 33 × 33 image; the pixmap's ratio makes it draw at
    // 22 × 22.
    const QSize device(static_cast<int>(std::lround(size.width() * dpr)),
                       static_cast<int>(std::lround(size.height() * dpr)));
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing->Render(painter, QRectF(QPointF(0, 0), QSizeF(device)));
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

void FillHelpImageCollection(ImageCollection& collection) {
    for (const char* name : kMessageSymbols) {
        const QString symbol = QString::fromLatin1(name);
        // Names already present are skipped, so a second call adds nothing; a symbol without a
        // drawing is added with a null drawing.
        if (collection.IndexOf(symbol) < 0) collection.Add(symbol, CollectionPicture::Drawing(LayoutDrawing(symbol)));
    }
}

}  // namespace orv::app
