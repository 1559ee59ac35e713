/*
 * Keeps named pictures, each name matched ignoring case and holding one or more sources: raster
 * images or SVG drawings, each with an origin string. Add replaces a source with the same
 * non-empty origin and appends any other. ChosenSource picks the smallest source whose longer side
 * reaches the wanted size, and that source scales itself, raster images by cubic scaling and
 * drawings by rendering into a transparent image. AddIconFolderPictures fills the collection from
 * a folder of PNG files, reading again only files whose time or size changed.
 */
#include "app/image_collection.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "app/cubic_scale.h"
#include "app/drawing.h"
#include "base/path_text.h"

namespace orv::app {

namespace fs = std::filesystem;

CollectionPicture CollectionPicture::Raster(QImage image, QString origin, qint64 stamp) {
    CollectionPicture p;
    p.image_ = std::move(image);
    p.origin_ = std::move(origin);
    p.stamp_ = stamp;
    return p;
}

CollectionPicture CollectionPicture::Drawing(std::shared_ptr<const app::Drawing> drawing, QString origin) {
    CollectionPicture p;
    p.drawing_ = std::move(drawing);
    p.origin_ = std::move(origin);
    return p;
}

QSize CollectionPicture::Size() const { return drawing_ ? drawing_->DefaultSize() : image_.size(); }

QImage CollectionPicture::Scaled(int width, int height) const {
    // A size below one pixel on either side gives a null image.
    if (IsEmpty() || width < 1 || height < 1) return {};
    if (!drawing_) return CubicScaled(image_, width, height);
    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    // Starts transparent so parts the drawing leaves uncovered stay see-through.
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    drawing_->Render(painter, QRectF(0, 0, width, height));
    return out;
}

// Linear search; the first name equal ignoring case wins, -1 when none is.
int ImageCollection::IndexOf(const QString& name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

void ImageCollection::Add(const QString& name, CollectionPicture picture) {
    const int index = IndexOf(name);
    if (index < 0) {
        entries_.push_back({name, {std::move(picture)}});
        return;
    }
    auto& sources = entries_[static_cast<std::size_t>(index)].sources;
    // A source without an origin is always appended and never replaces another.
    if (!picture.Origin().isEmpty()) {
        for (CollectionPicture& source : sources) {
            if (source.Origin() != picture.Origin()) continue;
            source = std::move(picture);
            return;
        }
    }
    sources.push_back(std::move(picture));
}

const CollectionPicture* ImageCollection::FindOrigin(const QString& name, const QString& origin) const {
    const int index = IndexOf(name);
    if (index < 0) return nullptr;
    for (const CollectionPicture& source : Entry(index).sources)
        if (source.Origin() == origin) return &source;
    return nullptr;
}

const CollectionPicture* ImageCollection::ChosenSource(int index, int width, int height) const {
    if (index < 0 || index >= Count()) return nullptr;
    const auto& sources = Entry(index).sources;
    // A single usable source serves every size without sorting.
    if (sources.size() == 1 && !sources.front().IsEmpty()) return &sources.front();
    std::vector<const CollectionPicture*> bySize;
    for (const CollectionPicture& source : sources) bySize.push_back(&source);
    const auto largerSide = [](const CollectionPicture* p) { return std::max(p->Size().width(), p->Size().height()); };
    // The stable sort keeps sources of equal size in the order they were added, so the earlier one
    // wins a tie.
    std::stable_sort(bySize.begin(), bySize.end(), [&](const CollectionPicture* a, const CollectionPicture* b) {
        return largerSide(a) < largerSide(b);
    });
    const int wanted = std::max(width, height);
    for (const CollectionPicture* source : bySize)
        if (largerSide(source) >= wanted) return source;
    // When no source is large enough, the largest is scaled up: with sources of 32 and 64 pixels,
    // a wanted 100x80 gets the 64 one, and so does a wanted 48x48.
    return bySize.empty() ? nullptr : bySize.back();
}

QImage ScaledCollectionImage(const ImageCollection& collection, int index, int width, int height) {
    const CollectionPicture* source = collection.ChosenSource(index, width, height);
    return source ? source->Scaled(width, height) : QImage();
}

QPixmap ScaledCollectionPixmap(const ImageCollection& collection, int index, int width, int height, qreal dpr) {
    // The picture is chosen and scaled in device pixels and the pixmap tagged with dpr, so it
    // still lays out at width by height: 40x40 at dpr 1.5 is rendered at 60x60.
    const int deviceWidth = static_cast<int>(std::lround(width * dpr));
    const int deviceHeight = static_cast<int>(std::lround(height * dpr));
    const QImage image = ScaledCollectionImage(collection, index, deviceWidth, deviceHeight);
    if (image.isNull()) return {};
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

namespace {

bool IsPngName(const fs::path& file) {
    return QString::fromStdString(PathToUtf8(file.extension())).compare(".png", Qt::CaseInsensitive) == 0;
}

// The file's state as far as reading it again matters: its time and size.
qint64 StampOf(const fs::directory_entry& entry) {
    std::error_code ec;
    const auto time = entry.last_write_time(ec).time_since_epoch().count();
    const auto size = entry.file_size(ec);
    // Time and size are folded into one number, the size shifted up 40 bits, so a change in either
    // changes the stamp.
    return static_cast<qint64>(time) ^ (static_cast<qint64>(size) << 40);
}

}  // namespace

void AddIconFolderPictures(ImageCollection& collection, const fs::path& iconFolder) {
    std::error_code ec;
    // A missing or unreadable folder ends the loop through ec rather than throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(iconFolder, ec)) {
        if (entry.is_directory(ec) || !IsPngName(entry.path())) continue;
        // The name is the file name without extension and the origin its full path, so the same
        // name from another folder becomes a second source.
        const QString name = QString::fromStdString(PathToUtf8(entry.path().stem()));
        const QString origin = QString::fromStdString(PathToUtf8(entry.path()));
        const qint64 stamp = StampOf(entry);
        const CollectionPicture* known = collection.FindOrigin(name, origin);
        // A file already held under this origin with the same stamp is skipped; a changed one is
        // read again and replaces its old source through Add.
        if (known && known->Stamp() == stamp) continue;
        collection.Add(name, CollectionPicture::Raster(QImage(origin), origin, stamp));
    }
}

}  // namespace orv::app
