#include "app/tile_grid.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "app/image_collection.h"
#include "app/list_scrolling.h"
#include "app/look.h"
#include "app/picture_label.h"

namespace orv::app {

TileGrid::TileGrid(QScrollArea* box) : QObject(box), box_(box) {
    StyleBox();
    content_ = new QWidget;
    content_->setObjectName("ItemScrollBoxContent");
    box_->setWidget(content_);
    box_->viewport()->installEventFilter(this);
    content_->installEventFilter(this);
    box_->installEventFilter(this);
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
    current_ = -1;
    pressed_ = nullptr;
    QSize extent(0, 0);
    for (const browser::ItemTile& t : tiles) {
        auto* tile = new QLabel(content_);
        tile->setObjectName(QString::fromStdString(t.name));
        tile->setGeometry(t.left, t.top, t.width, t.height);
        tile->setToolTip(QString::fromStdString(t.tooltip));
        const int index = images.IndexOf(QString::fromStdString(t.icon));
        SetPicture(tile, ScaledCollectionPixmap(images, index, kPictureSize, kPictureSize, dpr), false);
        tile->installEventFilter(this);
        tile->show();
        tiles_.push_back(tile);
        extent = extent.expandedTo(QSize(t.left + t.width, t.top + t.height));
    }
    frame_ = new QFrame(content_);
    frame_->setObjectName("SelectionFrame");
    frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame_->setStyleSheet(QString("QFrame { border: 2px solid %1; background: transparent; }").arg(CssRgb(kCream)));
    frame_->hide();
    content_->resize(extent);
}

void TileGrid::MarkSelected(const QString& guid) {
    const QString name = "Item" + guid;
    const auto it = std::find_if(tiles_.begin(), tiles_.end(), [&](QLabel* t) { return t->objectName() == name; });
    current_ = it == tiles_.end() ? -1 : static_cast<int>(it - tiles_.begin());
    if (current_ < 0) {
        frame_->hide();
        return;
    }
    // The frame lies on the icon's own square, which a tile draws at its top left corner: the
    // tile's margin lies only to the right and below, and a frame standing out around the
    // icon would lose its top edge on the first row, where the list's edge cuts it off.
    frame_->setGeometry(QRect((*it)->pos(), QSize(kPictureSize, kPictureSize)));
    frame_->raise();
    frame_->show();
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
    const bool click = pressed_ == watched && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
    pressed_ = nullptr;
    if (click) emit Clicked(mouse->globalPosition().toPoint());
    return true;
}

bool TileGrid::HandleKey(QEvent* event) {
    const int count = static_cast<int>(tiles_.size());
    if (count == 0) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int at = current_;
    switch (key) {
    case Qt::Key_Left: Select(at < 0 ? 0 : std::max(0, at - 1)); return true;
    case Qt::Key_Right: Select(at < 0 ? 0 : std::min(count - 1, at + 1)); return true;
    case Qt::Key_Up: Select(at < 0 ? 0 : (at - kColumns >= 0 ? at - kColumns : at)); return true;
    case Qt::Key_Down: Select(at < 0 ? 0 : (at + kColumns < count ? at + kColumns : at)); return true;
    case Qt::Key_Home: Select(0); return true;
    case Qt::Key_End: Select(count - 1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (at >= 0) emit Chosen(tiles_[static_cast<std::size_t>(at)]->objectName());
        return true;
    default: return false;
    }
}

// Moving the frame shows the item at once, as a list's selection does.
void TileGrid::Select(int index) {
    QLabel* tile = tiles_[static_cast<std::size_t>(index)];
    box_->ensureWidgetVisible(tile, 0, 0);
    emit Chosen(tile->objectName());
}

}  // namespace orv::app
