#include "app/tile_grid.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

#include "app/image_collection.h"
#include "app/look.h"
#include "app/picture_label.h"

namespace orv::app {

namespace {

constexpr int kNotch = 120;  // wheel angle of one notch, in eighths of a degree

QString Rgb(const QColor& c) { return QString("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

// Thin flat bars in the list's colour; the handle lights up under the mouse.
QString ScrollBarStyle() {
    const QColor handle = kScrollBar.darker(135);
    const QColor lit = kScrollBar.lighter(108);
    return QString("QScrollBar:vertical { width: 6px; background: %1; border: none; margin: 0; }"
                   "QScrollBar:horizontal { height: 6px; background: %1; border: none; margin: 0; }"
                   "QScrollBar::handle { background: %2; border: none; min-height: 24px; min-width: 24px; }"
                   "QScrollBar::handle:hover { background: %3; }"
                   "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
                   "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(Rgb(kScrollBar), Rgb(handle), Rgb(lit));
}

}  // namespace

TileGrid::TileGrid(QScrollArea* box) : QObject(box), box_(box) {
    StyleBox();
    content_ = new QWidget;
    content_->setObjectName("ItemScrollBoxContent");
    box_->setWidget(content_);
    box_->viewport()->installEventFilter(this);
    box_->verticalScrollBar()->installEventFilter(this);  // the bar's own wheel step would differ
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
    box_->verticalScrollBar()->setSingleStep(kWheelStep);
    box_->verticalScrollBar()->setStyleSheet(ScrollBarStyle());
    box_->horizontalScrollBar()->setStyleSheet(ScrollBarStyle());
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
    frame_->setStyleSheet(QString("QFrame { border: 2px solid %1; background: transparent; }").arg(Rgb(kCream)));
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
    frame_->setGeometry((*it)->geometry());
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
    case QEvent::Wheel:
        return (watched == box_->viewport() || watched == box_->verticalScrollBar()) && HandleWheel(event);
    case QEvent::KeyPress: return watched == box_ && HandleKey(event);
    default: return false;
    }
}

// A click is a press and a release of the left button on the same control.
bool TileGrid::HandleMouse(QObject* watched, QEvent* event) {
    if (watched == box_ || watched == box_->verticalScrollBar()) return false;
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

bool TileGrid::HandleWheel(QEvent* event) {
    wheelRest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
    const int notches = wheelRest_ / kNotch;
    wheelRest_ -= notches * kNotch;
    QScrollBar* bar = box_->verticalScrollBar();
    bar->setValue(bar->value() - notches * kWheelStep);  // upwards (positive angle) moves up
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
