#pragma once
// The item list in `ItemScrollBox`: the tiles of the items the list shows, wheel scrolling by
// 24 pixels a notch, and a selection frame that the arrow keys move across the shown tiles.
//
// Every item of the data gets its tile once per load; which of them the list shows, and in
// which order, changes with every keystroke of the search, so the tiles are only shown,
// hidden and moved to the places of the tile rule, never made anew for it. Of a long list
// only the tiles in and near the box's visible part stand shown (see ShowBand).
//
// A click anywhere in the box (a tile or the background) is reported with the pointer's
// screen position; the window then asks which control lies there, as the list's one click
// handler always did. A click with Ctrl held on a tile is reported by the tile's name: it
// chooses the item for a comparison, it does not show it.
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "browser/item_list.h"

class QFrame;
class QLabel;
class QScrollArea;
class QWidget;

namespace orv::app {

class ImageCollection;

// The small signs a tile carries at a corner of its icon: the favourite's star, and a word
// for an item that the last game update brought or changed.
enum class TileMark { Favourite, New, Changed };
inline constexpr std::size_t kTileMarkCount = 3;

class TileGrid : public QObject {
    Q_OBJECT

public:
    static constexpr int kWheelStep = 24;
    static constexpr int kPictureSize = 64;
    static constexpr int kMarkSize = 18;
    // Rows above and below the visible part whose tiles stand shown, so that scrolling
    // shows no gap before the next ones are shown.
    static constexpr int kBandMargin = 2 * 72;

    // Gives the box its look and takes over its mouse wheel, clicks and keys.
    explicit TileGrid(QScrollArea* box);

    // Destroys every tile and creates one per item of `tiles` (an item listed in both regions
    // gets one), each with its icon from `images`, all hidden until Show.
    void Build(const std::vector<browser::ItemTile>& tiles, const ImageCollection& images, qreal dpr);
    // Shows the tiles of these GUIDs, in this order at the places of the tile rule, and hides
    // every other. A list without tiles shows `emptyText` instead (nothing when it is empty).
    void Show(const std::vector<std::string>& guids, const QString& emptyText = {});
    // Puts the frame on the shown tile of that GUID; hides it when no shown tile has that GUID.
    void MarkSelected(const QString& guid);
    // The tiles a row holds (six as laid out; a wider list holds more). The shown tiles move
    // to their new places.
    void SetColumns(std::size_t columns);
    std::size_t Columns() const { return columns_; }
    // Shows `mark` on the tiles of these GUIDs and on no other.
    void SetMark(TileMark mark, const std::set<std::string>& guids);
    // Shows each tile's name under its icon, or no names. The rows keep their columns and grow
    // as tall as their longest name needs: a name wraps between words, a word too long for the
    // tile within itself, and nothing of it is cut.
    void ShowNames(bool shown);
    bool NamesShown() const { return names_; }
    // Shows each GUID's value (the effect the list is ordered by, as the panel shows it) in a
    // small label at the bottom right of its tile, and no value on any other tile. An empty
    // value shows nothing.
    void SetValues(const std::vector<std::string>& guids, const std::vector<std::string>& values);
    // Numbers the tiles of these GUIDs 1, 2, … in this order (their columns in the comparison);
    // every other tile carries no number.
    void SetComparisonNumbers(const std::vector<std::string>& guids);

    // The name of the control at a screen position, the box's own name for its background.
    QString ControlNameAt(const QPoint& globalPos) const;
    QWidget* Content() const { return content_; }
    QFrame* SelectionFrame() const { return frame_; }
    QLabel* EmptyLabel() const { return empty_; }
    // The tiles of the shown list in their order, each at its place (those far from the
    // visible part wait hidden until scrolling brings them near).
    std::vector<QLabel*> ShownTiles() const;

signals:
    void Clicked(const QPoint& globalPos);
    // A tile chosen with the keyboard, by its name.
    void Chosen(const QString& tileName);
    // A tile clicked with Ctrl held, by its name.
    void CtrlClicked(const QString& tileName);
    // The context menu asked for on a tile, by the tile's name.
    void MenuRequested(const QString& tileName, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tile {
        std::string guid;
        QLabel* label = nullptr;
        std::array<QLabel*, kTileMarkCount> marks{};  // made when first shown
        QLabel* value = nullptr;                      // likewise
        QLabel* number = nullptr;                     // its place in the comparison, likewise
        QString name;                                 // the item's name, as the tooltip has it
        QWidget* nameLabel = nullptr;                 // made when names are first shown
        int height = 0;                               // as built, without a name
    };

    bool HandleMouse(QObject* watched, QEvent* event);
    bool HandleKey(QEvent* event);
    void Select(int index);
    void StyleBox();
    void CreateEmptyLabel();
    void FitContent();
    void ShowBand();
    void ShowMark(Tile& tile, TileMark mark, bool shown);
    static void ShowValue(Tile& tile, const std::string& value);
    // Where the n-th shown tile stands: the tile rule, with the rows grown for names.
    QPoint PlaceOf(std::size_t n) const;
    void PlaceNames();
    void Replace();

    QScrollArea* box_;
    QWidget* content_ = nullptr;
    QFrame* frame_ = nullptr;
    QLabel* empty_ = nullptr;
    std::vector<Tile> tiles_;
    std::unordered_map<std::string, std::size_t> byGuid_;
    std::vector<std::size_t> shown_;     // indices into tiles_, in the order shown
    std::vector<std::size_t> onScreen_;  // the tiles of shown_ that stand shown now
    std::vector<std::size_t> valued_;    // the tiles that show a value (SetValues)
    bool placing_ = false;               // the list is being laid out: no band yet
    std::size_t columns_ = browser::kTileColumns;
    bool names_ = false;
    std::vector<int> rowTops_;  // with names shown: each row's top
    std::array<QPixmap, kTileMarkCount> markPictures_;
    QString selected_;  // the GUID the frame is meant to stand on
    int current_ = -1;  // its place among the shown tiles
    QObject* pressed_ = nullptr;
};

}  // namespace orv::app
