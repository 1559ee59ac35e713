#include "app/tile_grid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "app/image_collection.h"
#include "app/layout_pictures.h"
#include "app/list_scrolling.h"
#include "app/look.h"
#include "app/picture_label.h"
#include "app/qt_text.h"
#include "base/program_text.h"

namespace orv::app {

namespace {

// Where each mark stands on the tile's icon, and what it shows: a drawing, or a word on a
// label of the panel's colours (an item is new or changed, never both: they share a corner).
struct MarkLook {
    TileMark mark;
    const char* name;  // the mark's control name (and its drawing)
    Qt::Corner corner;
    const char* word = nullptr;  // nullptr: the drawing; shown in the program's language
    const QColor* colour = nullptr;
};
constexpr std::array<MarkLook, kTileMarkCount> kMarkLooks{{
    {TileMark::Favourite, "FavouriteMark", Qt::TopRightCorner},
    {TileMark::New, "NewMark", Qt::BottomLeftCorner, TrNoop("List", "Neu"), &kCream},
    {TileMark::Changed, "ChangedMark", Qt::BottomLeftCorner, TrNoop("List", "Geändert"), &kYellow},
}};

// A word mark: dark letters in a thin dark frame, so that it reads on light and dark icons.
constexpr int kWordMarkPadding = 3;
constexpr const char* kWordMarkStyle =
    "QLabel { background: %1; color: %2; border: 1px solid %2; border-radius: 3px; padding: 0px %3px; }";

QPoint CornerOf(Qt::Corner corner, const QSize& size) {
    const int right = TileGrid::kPictureSize - size.width();
    const int bottom = TileGrid::kPictureSize - size.height();
    switch (corner) {
    case Qt::TopLeftCorner: return {0, 0};
    case Qt::TopRightCorner: return {right, 0};
    case Qt::BottomLeftCorner: return {0, bottom};
    case Qt::BottomRightCorner: return {right, bottom};
    }
    return {};
}

// A sign on a tile's icon: a click on it is a click on its tile.
QLabel* NewSign(QLabel* tile, const char* name) {
    auto* sign = new QLabel(tile);
    sign->setObjectName(QLatin1String(name));
    sign->setAttribute(Qt::WA_TransparentForMouseEvents);
    sign->setAlignment(Qt::AlignCenter);
    return sign;
}

// Gives `sign` the word marks' look on `colour`.
void StyleAsWord(QLabel* sign, const QColor& colour) {
    sign->setFont(LayoutFont("Segoe UI Semibold", 11));
    sign->setStyleSheet(QString(kWordMarkStyle).arg(CssRgb(colour), CssRgb(kColumnText)).arg(kWordMarkPadding));
}

// Shows `text` on a word sign; the sign's size, as large as the word needs (at most the icon's
// width).
QSize ShowWord(QLabel* sign, const QString& text) {
    sign->setText(text);
    const QFontMetrics metrics(sign->font());
    return {std::min(TileGrid::kPictureSize, metrics.horizontalAdvance(text) + 2 * kWordMarkPadding + 2),
            metrics.height() + 2};
}

// An item's name under its tile's icon, centred, wrapped between words and, for a word longer
// than the tile is wide, within it: a plain label would cut such a word off.
class TileName final : public QWidget {
public:
    TileName(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
        setObjectName("TileName");
        setAttribute(Qt::WA_TransparentForMouseEvents);  // a click on it is a click on its tile
        setFont(LayoutFont("Segoe UI", 11));
    }

    // The height the name needs at `width`.
    int HeightFor(int width) const {
        QTextLayout layout;
        return static_cast<int>(std::ceil(Lay(layout, width)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(kColumnText);
        QTextLayout layout;
        Lay(layout, width());
        layout.draw(&painter, QPointF(0, 0));
    }

private:
    qreal Lay(QTextLayout& layout, int width) const {
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setText(text_);
        layout.setFont(font());
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        return height;
    }

    QString text_;
};

// Between a tile's icon and its name.
constexpr int kNameGap = 2;

// The number of a tile in the comparison: at the icon's free corner, in the list's scroll bar
// colour, which no mark of the changes uses.
constexpr const char* kNumberStyle = "QLabel { background: %1; color: %2; border: 1px solid %2; border-radius: 9px; }";

// Room the message of an empty list takes at the list's top.
constexpr QRect kEmptyTextPlace{0, 24, 438, 24};

}  // namespace

TileGrid::TileGrid(QScrollArea* box) : QObject(box), box_(box) {
    StyleBox();
    content_ = new QWidget;
    content_->setObjectName("ItemScrollBoxContent");
    box_->setWidget(content_);
    box_->viewport()->installEventFilter(this);
    content_->installEventFilter(this);
    box_->installEventFilter(this);
    connect(box_->verticalScrollBar(), &QScrollBar::valueChanged, this, &TileGrid::ShowBand);
}

void TileGrid::StyleBox() {
    box_->setFrameShape(QFrame::NoFrame);
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->setWidgetResizable(false);
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Window, kGrey);
    box_->setPalette(palette);
    box_->setAutoFillBackground(true);
    box_->viewport()->setAutoFillBackground(false);
    // The sixth column ends 2 pixels beyond the room the vertical bar leaves; only empty tile
    // margin lies there, so the list never offers a horizontal bar for it.
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->horizontalScrollBar()->setSingleStep(1);
    new NotchWheel(box_, kWheelStep);
    box_->verticalScrollBar()->setStyleSheet(ListScrollBarStyle());
    box_->horizontalScrollBar()->setStyleSheet(ListScrollBarStyle());
}

void TileGrid::Build(const std::vector<browser::ItemTile>& tiles, const ImageCollection& images, qreal dpr) {
    // From the last control to the first, as the list was always emptied.
    const QList<QWidget*> old = content_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = old.rbegin(); it != old.rend(); ++it) delete *it;
    tiles_.clear();
    valued_.clear();
    byGuid_.clear();
    shown_.clear();
    onScreen_.clear();
    current_ = -1;
    pressed_ = nullptr;
    QHash<QString, QPixmap> pictures;  // many items share an icon: each is scaled once
    for (const browser::ItemTile& t : tiles) {
        if (!byGuid_.emplace(t.guid, tiles_.size()).second) continue;
        auto* tile = new QLabel(content_);
        tile->setObjectName(QString::fromStdString(t.name));
        tile->resize(t.width, t.height);
        tile->setToolTip(QString::fromStdString(t.tooltip));
        const QString icon = QString::fromStdString(t.icon);
        if (!pictures.contains(icon))
            pictures.insert(icon,
                            ScaledCollectionPixmap(images, images.IndexOf(icon), kPictureSize, kPictureSize, dpr));
        SetPicture(tile, pictures.value(icon), false);
        tile->installEventFilter(this);
        tile->hide();
        tiles_.push_back({t.guid, tile, {}, nullptr, nullptr, QString::fromStdString(t.tooltip), nullptr, t.height});
    }
    for (const MarkLook& look : kMarkLooks)
        if (!look.word)
            markPictures_[static_cast<std::size_t>(look.mark)] =
                LayoutPixmap(look.name, QSize(kMarkSize, kMarkSize), dpr);
    frame_ = new QFrame(content_);
    frame_->setObjectName("SelectionFrame");
    frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame_->setStyleSheet(QString("QFrame { border: 2px solid %1; background: transparent; }").arg(CssRgb(kCream)));
    frame_->hide();
    CreateEmptyLabel();
    FitContent();
}

// Lies where the first row would; a click on it is a click on the list's background.
void TileGrid::CreateEmptyLabel() {
    empty_ = new QLabel(content_);
    empty_->setObjectName("NoItemsLabel");
    empty_->setGeometry(kEmptyTextPlace);
    empty_->setAlignment(Qt::AlignCenter);
    QPalette palette = empty_->palette();
    palette.setColor(QPalette::WindowText, kColumnText);
    empty_->setPalette(palette);
    empty_->setAttribute(Qt::WA_TransparentForMouseEvents);
    empty_->hide();
}

void TileGrid::Show(const std::vector<std::string>& guids, const QString& emptyText) {
    std::vector<std::size_t> next;
    next.reserve(guids.size());
    std::vector<char> wanted(tiles_.size(), 0);
    for (const std::string& guid : guids) {
        const auto it = byGuid_.find(guid);
        if (it == byGuid_.end() || wanted[it->second]) continue;
        wanted[it->second] = 1;
        next.push_back(it->second);
    }
    const bool changed = next != shown_;
    for (const std::size_t i : onScreen_)
        if (!wanted[i]) tiles_[i].label->hide();
    std::erase_if(onScreen_, [&](std::size_t i) { return !wanted[i]; });
    shown_ = std::move(next);
    // Every tile takes its place in the list; only those near the visible part show.
    PlaceNames();
    for (std::size_t n = 0; n < shown_.size(); ++n) {
        QLabel* tile = tiles_[shown_[n]].label;
        const QPoint place = PlaceOf(n);
        if (tile->pos() != place) tile->move(place);
    }
    empty_->setText(emptyText);
    empty_->setVisible(shown_.empty() && !emptyText.isEmpty());
    placing_ = true;
    FitContent();
    // A new list is read from its first row.
    if (changed) box_->verticalScrollBar()->setValue(0);
    placing_ = false;
    ShowBand();
    MarkSelected(selected_);
}

// Showing a tile, like moving a shown one, weighs it against all its siblings: with
// thousands of tiles in the list that is more than a frame allows. So only the tiles of the
// rows in view, and of a few rows around them, stand shown; scrolling shows the next ones.
void TileGrid::ShowBand() {
    if (placing_) return;
    const int top = box_->verticalScrollBar()->value() - kBandMargin;
    const int bottom = box_->verticalScrollBar()->value() + box_->viewport()->height() + kBandMargin;
    std::vector<std::size_t> band;
    std::vector<char> inBand(tiles_.size(), 0);
    for (std::size_t n = 0; n < shown_.size(); ++n) {
        const int tileTop = PlaceOf(n).y();
        if (tileTop >= bottom) break;
        if (tileTop + tiles_[shown_[n]].label->height() <= top) continue;
        band.push_back(shown_[n]);
        inBand[shown_[n]] = 1;
    }
    for (const std::size_t i : onScreen_)
        if (!inBand[i]) tiles_[i].label->hide();
    for (const std::size_t i : band)
        if (tiles_[i].label->isHidden()) tiles_[i].label->show();
    onScreen_ = std::move(band);
}

// The content reaches to the shown tiles' right and bottom edges, so that the box scrolls
// exactly as far as the list goes.
void TileGrid::FitContent() {
    QSize extent(0, 0);
    if (!shown_.empty()) {
        const QLabel* last = tiles_[shown_.back()].label;
        const browser::TilePlace rowEnd =
            browser::PlaceOfTile(std::min<std::size_t>(shown_.size(), columns_) - 1, columns_);
        extent = QSize(rowEnd.left + last->width(), last->y() + last->height());
    }
    if (!empty_->isHidden())
        extent = extent.expandedTo(QSize(empty_->geometry().right() + 1, empty_->geometry().bottom() + 1));
    content_->resize(extent);
}

void TileGrid::SetColumns(std::size_t columns) {
    columns = std::max<std::size_t>(columns, 1);
    if (columns == columns_) return;
    columns_ = columns;
    Replace();
}

void TileGrid::ShowNames(bool shown) {
    if (shown == names_) return;
    names_ = shown;
    Replace();
}

QPoint TileGrid::PlaceOf(std::size_t n) const {
    const browser::TilePlace place = browser::PlaceOfTile(n, columns_);
    const std::size_t row = n / columns_;
    return {place.left, names_ && row < rowTops_.size() ? rowTops_[row] : place.top};
}

// Each shown tile as tall as its icon and the longest name of its row; the rows' tops follow.
void TileGrid::PlaceNames() {
    rowTops_.clear();
    const int rowStep = browser::PlaceOfTile(columns_, columns_).top;  // the tile rule's rows
    int top = 0;
    for (std::size_t first = 0; first < shown_.size(); first += columns_) {
        const std::size_t end = std::min(shown_.size(), first + columns_);
        int nameHeight = 0;
        for (std::size_t n = first; n < end; ++n) {
            Tile& tile = tiles_[shown_[n]];
            if (names_ && !tile.nameLabel) tile.nameLabel = new TileName(tile.name, tile.label);
            if (tile.nameLabel) tile.nameLabel->setVisible(names_);
            if (names_)
                nameHeight =
                    std::max(nameHeight, static_cast<TileName*>(tile.nameLabel)->HeightFor(tile.label->width()));
        }
        for (std::size_t n = first; n < end; ++n) {
            Tile& tile = tiles_[shown_[n]];
            const int height = names_ ? kPictureSize + kNameGap + nameHeight : tile.height;
            if (tile.nameLabel && names_)
                tile.nameLabel->setGeometry(0, kPictureSize + kNameGap, tile.label->width(), nameHeight);
            if (tile.label->height() != height) tile.label->resize(tile.label->width(), height);
        }
        rowTops_.push_back(top);
        // The rule's space between a row's icons and the next row stays below the names.
        top += rowStep + (names_ ? kNameGap + nameHeight : 0);
    }
}

// The shown list placed anew (another column count, names shown or not), scrolled as it was.
void TileGrid::Replace() {
    if (!empty_) return;  // nothing built yet: the first list takes its places from the new count
    std::vector<std::string> guids;
    for (const std::size_t i : shown_) guids.push_back(tiles_[i].guid);
    const int scrolled = box_->verticalScrollBar()->value();
    Show(guids, empty_->text());
    box_->verticalScrollBar()->setValue(scrolled);
}

void TileGrid::MarkSelected(const QString& guid) {
    selected_ = guid;
    const auto tile = byGuid_.find(guid.toStdString());
    const auto it = tile == byGuid_.end() ? shown_.end() : std::find(shown_.begin(), shown_.end(), tile->second);
    current_ = it == shown_.end() ? -1 : static_cast<int>(it - shown_.begin());
    if (current_ < 0) {
        frame_->hide();
        return;
    }
    // The frame lies on the icon's own square, which a tile draws at its top left corner: the
    // tile's margin lies only to the right and below, and a frame standing out around the
    // icon would lose its top edge on the first row, where the list's edge cuts it off.
    frame_->setGeometry(QRect(tiles_[*it].label->pos(), QSize(kPictureSize, kPictureSize)));
    frame_->raise();
    frame_->show();
}

void TileGrid::SetMark(TileMark mark, const std::set<std::string>& guids) {
    for (Tile& tile : tiles_) ShowMark(tile, mark, guids.count(tile.guid) != 0);
}

void TileGrid::ShowMark(Tile& tile, TileMark mark, bool shown) {
    const auto m = static_cast<std::size_t>(mark);
    QLabel*& sign = tile.marks[m];
    if (!sign) {
        if (!shown) return;
        const MarkLook& look = kMarkLooks[m];
        sign = NewSign(tile.label, look.name);
        QSize size(kMarkSize, kMarkSize);
        if (look.word) {
            StyleAsWord(sign, *look.colour);
            size = ShowWord(sign, QtText(Tr("List", look.word)));
        } else {
            sign->setPixmap(markPictures_[m]);
        }
        sign->setGeometry(QRect(CornerOf(look.corner, size), size));
    }
    sign->setVisible(shown);
}

void TileGrid::SetValues(const std::vector<std::string>& guids, const std::vector<std::string>& values) {
    // Called at every keystroke: only the tiles that show a value, or are to show one, are met.
    for (const std::size_t i : valued_) ShowValue(tiles_[i], {});
    valued_.clear();
    for (std::size_t n = 0; n < guids.size() && n < values.size(); ++n) {
        const auto it = byGuid_.find(guids[n]);
        if (it == byGuid_.end() || values[n].empty()) continue;
        ShowValue(tiles_[it->second], values[n]);
        valued_.push_back(it->second);
    }
}

// The value in the look of the word marks, at the corner the marks leave free.
void TileGrid::ShowValue(Tile& tile, const std::string& value) {
    if (value.empty()) {
        if (tile.value) tile.value->hide();
        return;
    }
    if (!tile.value) {
        tile.value = NewSign(tile.label, "ValueMark");
        StyleAsWord(tile.value, kCream);
    }
    const QString text = QtText(value);
    if (tile.value->text() != text) {
        const QSize size = ShowWord(tile.value, text);
        tile.value->setGeometry(QRect(CornerOf(Qt::BottomRightCorner, size), size));
    }
    tile.value->show();
}

void TileGrid::SetComparisonNumbers(const std::vector<std::string>& guids) {
    for (Tile& tile : tiles_) {
        const auto at = std::find(guids.begin(), guids.end(), tile.guid);
        if (at == guids.end()) {
            if (tile.number) tile.number->hide();
            continue;
        }
        if (!tile.number) {
            tile.number = NewSign(tile.label, "ComparisonMark");
            tile.number->setFont(LayoutFont("Segoe UI Semibold", 12));
            tile.number->setStyleSheet(QString(kNumberStyle).arg(CssRgb(kScrollBar), CssRgb(kColumnText)));
            const QSize size(kMarkSize, kMarkSize);
            tile.number->setGeometry(QRect(CornerOf(Qt::TopLeftCorner, size), size));
        }
        tile.number->setText(QString::number(at - guids.begin() + 1));
        tile.number->show();
    }
}

std::vector<QLabel*> TileGrid::ShownTiles() const {
    std::vector<QLabel*> shown;
    for (const std::size_t i : shown_) shown.push_back(tiles_[i].label);
    return shown;
}

QString TileGrid::ControlNameAt(const QPoint& globalPos) const {
    QWidget* control = QApplication::widgetAt(globalPos);
    if (!control) return {};
    if (control == content_ || control == box_->viewport() || control == box_) return box_->objectName();
    return control->objectName();
}

bool TileGrid::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: return HandleMouse(watched, event);
    case QEvent::KeyPress: return watched == box_ && HandleKey(event);
    case QEvent::Resize:
        if (watched == box_->viewport()) ShowBand();
        return false;
    case QEvent::ContextMenu:
        if (watched->parent() != content_) return false;
        emit MenuRequested(watched->objectName(), static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default: return false;
    }
}

// A click is a press and a release of the left button on the same control.
bool TileGrid::HandleMouse(QObject* watched, QEvent* event) {
    if (watched == box_) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = watched;
        box_->setFocus(Qt::MouseFocusReason);
        return true;
    }
    const bool click =
        pressed_ == watched && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    pressed_ = nullptr;
    if (!click) return true;
    if (mouse->modifiers() & Qt::ControlModifier) {
        if (watched->parent() == content_) emit CtrlClicked(watched->objectName());
    } else {
        emit Clicked(mouse->globalPosition().toPoint());
    }
    return true;
}

// The keys move over the shown tiles, in the order shown.
bool TileGrid::HandleKey(QEvent* event) {
    const int count = static_cast<int>(shown_.size());
    if (count == 0) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int at = current_;
    const int columns = static_cast<int>(columns_);
    switch (key) {
    case Qt::Key_Left: Select(at < 0 ? 0 : std::max(0, at - 1)); return true;
    case Qt::Key_Right: Select(at < 0 ? 0 : std::min(count - 1, at + 1)); return true;
    case Qt::Key_Up: Select(at < 0 ? 0 : (at - columns >= 0 ? at - columns : at)); return true;
    case Qt::Key_Down: Select(at < 0 ? 0 : (at + columns < count ? at + columns : at)); return true;
    case Qt::Key_Home: Select(0); return true;
    case Qt::Key_End: Select(count - 1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (at >= 0) emit Chosen(tiles_[shown_[static_cast<std::size_t>(at)]].label->objectName());
        return true;
    default: return false;
    }
}

// Moving the frame shows the item at once, as a list's selection does.
void TileGrid::Select(int index) {
    QLabel* tile = tiles_[shown_[static_cast<std::size_t>(index)]].label;
    box_->ensureWidgetVisible(tile, 0, 0);
    emit Chosen(tile->objectName());
}

}  // namespace orv::app
