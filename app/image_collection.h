#pragma once
// The named picture collections of the main window (`ImageCollection` for the item, region
// and line pictures, `HelpImageCollection` for the message symbols) and
// `ScaledCollectionImage`, the one way a picture of a given size is taken from them.
//
// A collection is an ordered list of entries, each with a name and one or more source
// pictures. Names compare without letter case; the first entry of a name counts.
#include <QImage>
#include <QPixmap>
#include <QString>

#include <filesystem>
#include <memory>
#include <vector>

namespace orv::app {

class Drawing;

// One source picture: a raster picture (an icon file) or a drawing of the layout, which is
// rendered at the size asked for and so stays sharp at any size.
class CollectionPicture {
public:
    CollectionPicture() = default;
    static CollectionPicture Raster(QImage image, QString origin = {}, qint64 stamp = 0);
    static CollectionPicture Drawing(std::shared_ptr<const app::Drawing> drawing, QString origin = {});

    QSize Size() const;  // the picture's own size; empty for an empty picture
    bool IsEmpty() const { return Size().isEmpty(); }
    // A new picture of exactly width × height: cubic scaling, or the drawing rendered.
    QImage Scaled(int width, int height) const;

    // Where the picture was read from, and the file's state then; a source with the same
    // origin is replaced instead of added again.
    const QString& Origin() const { return origin_; }
    qint64 Stamp() const { return stamp_; }

private:
    QImage image_;
    std::shared_ptr<const app::Drawing> drawing_;
    QString origin_;
    qint64 stamp_ = 0;
};

struct CollectionEntry {
    QString name;
    std::vector<CollectionPicture> sources;  // in the order they were added
};

class ImageCollection {
public:
    // The index of the first entry of that name, ignoring letter case; -1 when there is none.
    int IndexOf(const QString& name) const;
    int Count() const { return static_cast<int>(entries_.size()); }
    const CollectionEntry& Entry(int index) const { return entries_.at(static_cast<std::size_t>(index)); }

    // Adds the picture under `name`: one more source of a present entry, otherwise a new
    // entry at the end. A source from the same origin is replaced rather than added twice,
    // so that pictures read again after a preparation run show the new files.
    void Add(const QString& name, CollectionPicture picture);
    // The source of `origin` in the entry of `name`, if any.
    const CollectionPicture* FindOrigin(const QString& name, const QString& origin) const;

    // The source that width × height is scaled from: the only one when there is one and it is
    // not empty; else, ordered by their larger side (ties keep their order), the first whose
    // larger side reaches the larger of width and height, or the largest. Null for index < 0.
    const CollectionPicture* ChosenSource(int index, int width, int height) const;

private:
    std::vector<CollectionEntry> entries_;
};

// A new picture of the entry scaled to exactly width × height; a null picture for index < 0.
QImage ScaledCollectionImage(const ImageCollection& collection, int index, int width, int height);
// The same for a screen with `dpr` device pixels per pixel: scaled to the device size and
// drawn at width × height, so that pictures stay sharp on high-density screens.
QPixmap ScaledCollectionPixmap(const ImageCollection& collection, int index, int width, int height, qreal dpr);

// Adds every "*.png" of the icon folder, in the order the folder lists them, under its file
// name without extension. Files unchanged since they were last added are not read again.
void AddIconFolderPictures(ImageCollection& collection, const std::filesystem::path& iconFolder);

}  // namespace orv::app
