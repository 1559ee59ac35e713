#pragma once
// The item list in `ItemScrollBox`: the tiles of one region, wheel scrolling by 24 pixels a
// notch, and a selection frame that the arrow keys move across the tiles.
//
// A click anywhere in the box (a tile or the background) is reported with the pointer's
// screen position; the window then asks which control lies there, as the list's one click
// handler always did.
#include <QObject>
#include <QPoint>
#include <QString>

#include <vector>

#include "browser/item_list.h"

class QFrame;
class QLabel;
class QScrollArea;
class QWidget;

namespace orv::app {

class ImageCollection;

class TileGrid : public QObject {
    Q_OBJECT

public:
    static constexpr int kWheelStep = 24;
    static constexpr int kPictureSize = 64;
    static constexpr int kColumns = 6;

    // Gives the box its look and takes over its mouse wheel, clicks and keys.
    explicit TileGrid(QScrollArea* box);

    // Destroys every tile and creates the new ones, each with its icon from `images`.
    void Build(const std::vector<browser::ItemTile>& tiles, const ImageCollection& images, qreal dpr);
    // Puts the frame on the tile of that GUID; hides it when the list has no such tile.
    void MarkSelected(const QString& guid);

    // The name of the control at a screen position, the box's own name for its background.
    QString ControlNameAt(const QPoint& globalPos) const;
    QWidget* Content() const { return content_; }
    QFrame* SelectionFrame() const { return frame_; }

signals:
    void Clicked(const QPoint& globalPos);
    // A tile chosen with the keyboard, by its name.
    void Chosen(const QString& tileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleMouse(QObject* watched, QEvent* event);
    bool HandleKey(QEvent* event);
    void Select(int index);
    void StyleBox();

    QScrollArea* box_;
    QWidget* content_ = nullptr;
    QFrame* frame_ = nullptr;
    std::vector<QLabel*> tiles_;
    int current_ = -1;
    QObject* pressed_ = nullptr;
};

}  // namespace orv::app
