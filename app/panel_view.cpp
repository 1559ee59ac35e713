#include "app/panel_view.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "app/image_collection.h"
#include "app/layout_pictures.h"
#include "app/list_scrolling.h"
#include "app/look.h"
#include "app/picture_label.h"
#include "app/qt_measurer.h"

namespace orv::app {

namespace {

using browser::Control;
using browser::ControlKind;

constexpr int kListRowHeight = 18;
constexpr int kWheelStep = 24;  // as the item list
// Room below the lowest control when the panel scrolls, so that its text does not end on
// the panel's edge.
constexpr int kScrolledBottomMargin = 10;
constexpr const char* kPictureKey = "orvelinPicture";

Qt::Alignment AlignmentOf(const Control& c) {
    Qt::Alignment a = c.verticalCenter ? Qt::AlignVCenter : Qt::AlignTop;
    switch (c.align) {
    case browser::HAlign::Left: return a | Qt::AlignLeft;
    case browser::HAlign::Center: return a | Qt::AlignHCenter;
    case browser::HAlign::Right: return a | Qt::AlignRight;
    }
    return a;
}

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* CreateLabel(const Control& c, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFont(PanelFont(c.font));
    SetTextColour(label, QPalette::WindowText, PanelTextColour(c.font));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(c.wordWrap);
    label->setAlignment(AlignmentOf(c));
    label->setText(LabelText(c.caption));
    return label;
}

QListWidget* CreateList(const Control& c, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setFont(PanelFont(c.font));
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet("QListWidget { background: transparent; }");
    list->viewport()->setAutoFillBackground(false);
    SetTextColour(list, QPalette::Text, PanelTextColour(c.font));
    return list;
}

QScrollArea* CreateScrollBox(QWidget* parent) {
    auto* box = new QScrollArea(parent);
    box->setFrameShape(QFrame::NoFrame);
    box->setFocusPolicy(Qt::NoFocus);  // never scrolls: it is as high as its rows
    box->setWidgetResizable(true);
    box->setStyleSheet("QScrollArea { background: transparent; }");
    box->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setObjectName("ProductListBoxContent");
    box->setWidget(content);
    content->setAutoFillBackground(false);  // setWidget turned it on: the panel shows through
    return box;
}

// Transparent all through, so that the panel's own colour shows behind the controls.
QScrollArea* CreatePanelScroll(QWidget* panel) {
    auto* scroll = new QScrollArea(panel);
    scroll->setObjectName("ItemPanelScrollBox");
    scroll->setGeometry(panel->rect());
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab reaches it (its keys scroll a long panel); a click leaves the keys with the item list.
    scroll->setFocusPolicy(Qt::TabFocus);
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->verticalScrollBar()->setStyleSheet(ListScrollBarStyle());
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setObjectName("ItemPanelContent");
    content->resize(panel->size());
    scroll->setWidget(content);
    content->setAutoFillBackground(false);  // setWidget turned it on
    new NotchWheel(scroll, kWheelStep);
    return scroll;
}

void SetRows(QListWidget* list, const std::vector<std::string>& rows) {
    list->clear();
    for (const std::string& row : rows) {
        auto* item = new QListWidgetItem(LabelText(row), list);
        item->setSizeHint(QSize(0, kListRowHeight));
    }
}

}  // namespace

PanelView::PanelView(QWidget* itemPanel, const ImageCollection& images)
    : panel_(itemPanel), scroll_(CreatePanelScroll(itemPanel)), content_(scroll_->widget()), images_(images) {
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, kWindowFrame);
    panel_->setPalette(palette);
    panel_->setAutoFillBackground(true);
}

void PanelView::Create(const browser::PanelModel& model) {
    for (const Control& c : model.Controls()) {
        if (c.parent != browser::kItemPanel) continue;
        QWidget* widget = CreateWidget(c, content_);
        widgets_[c.name] = widget;
        if (c.kind == ControlKind::ScrollBox) costBox_ = static_cast<QScrollArea*>(widget);
        Apply(widget, c);
    }
}

QWidget* PanelView::CreateWidget(const Control& c, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (c.kind) {
    case ControlKind::Label: widget = CreateLabel(c, parent); break;
    case ControlKind::Picture:
    case ControlKind::Shape: widget = new QLabel(parent); break;
    case ControlKind::ListBox: widget = CreateList(c, parent); break;
    case ControlKind::ScrollBox: widget = CreateScrollBox(parent); break;
    }
    widget->setObjectName(QString::fromStdString(c.name));
    return widget;
}

void PanelView::Apply(QWidget* widget, const Control& c) {
    widget->setGeometry(c.left, c.top, c.width, c.height);
    switch (c.kind) {
    case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(widget);
        const QString text = LabelText(c.caption);
        if (label->text() != text) label->setText(text);
        break;
    }
    case ControlKind::Picture:
    case ControlKind::Shape: ApplyPicture(static_cast<QLabel*>(widget), c); break;
    case ControlKind::ListBox: SetRows(static_cast<QListWidget*>(widget), c.rows); break;
    case ControlKind::ScrollBox: break;
    }
    widget->setVisible(c.visible);
}

// Fixed pictures of the layout are drawn once per size; collection pictures are taken anew
// for every control that shows, since the icon files may have been prepared again.
void PanelView::ApplyPicture(QLabel* label, const Control& c) {
    const qreal dpr = panel_->devicePixelRatioF();
    const bool fromLayout = c.kind == ControlKind::Shape || c.pictureSource == browser::PictureSource::Layout;
    const bool stretch = c.stretch || c.kind == ControlKind::Shape;
    const QSize size =
        c.pictureWidth > 0 && !stretch ? QSize(c.pictureWidth, c.pictureHeight) : QSize(c.width, c.height);
    if (fromLayout) {
        // A line made at run time names its drawing; a laid-out control has its own.
        const QString drawing = QString::fromStdString(c.picture.empty() ? c.name : c.picture);
        const QString key = QString("layout %1 %2x%3@%4").arg(drawing).arg(size.width()).arg(size.height()).arg(dpr);
        if (label->property(kPictureKey).toString() == key) return;
        label->setProperty(kPictureKey, key);
        SetPicture(label, LayoutPixmap(drawing, size, dpr), stretch);
        return;
    }
    label->setProperty(kPictureKey, QVariant());
    if (c.pictureSource == browser::PictureSource::None || !c.visible) {
        label->clear();
        return;
    }
    const int index = images_.IndexOf(QString::fromStdString(c.picture));
    const QSize drawn = c.pictureWidth > 0 ? QSize(c.pictureWidth, c.pictureHeight) : QSize(c.width, c.height);
    SetPicture(label, ScaledCollectionPixmap(images_, index, drawn.width(), drawn.height(), dpr), stretch);
}

void PanelView::Mirror(const browser::PanelModel& model) {
    for (const Control& c : model.Controls()) {
        if (c.parent != browser::kItemPanel) continue;
        auto it = widgets_.find(c.name);
        if (it == widgets_.end()) it = widgets_.emplace(c.name, CreateWidget(c, content_)).first;
        Apply(it->second, c);
    }
    RecreateCostBox(model);
    FitContent(model);
}

// The content reaches down to the lowest control that shows, and never less than the panel;
// every item is shown from its top.
void PanelView::FitContent(const browser::PanelModel& model) {
    lowest_ = 0;
    for (const Control& c : model.Controls())
        if (c.parent == browser::kItemPanel && c.visible) lowest_ = std::max(lowest_, c.top + c.height);
    FitToPanel();
    scroll_->verticalScrollBar()->setValue(0);
}

void PanelView::FitToPanel() {
    scroll_->setGeometry(panel_->rect());
    const int height = lowest_ > panel_->height() ? lowest_ + kScrolledBottomMargin : panel_->height();
    content_->resize(panel_->width(), height);
}

void PanelView::RecreateCostBox(const browser::PanelModel& model) {
    if (!costBox_) return;
    QWidget* content = costBox_->widget();
    const QList<QWidget*> old = content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto it = old.rbegin(); it != old.rend(); ++it) delete *it;
    for (const Control* c : model.Children(browser::kProductListBox)) Apply(CreateWidget(*c, content), *c);
}

QWidget* PanelView::Widget(const std::string& name) const {
    const auto it = widgets_.find(name);
    if (it != widgets_.end()) return it->second;
    return content_->findChild<QWidget*>(QString::fromStdString(name));
}

}  // namespace orv::app
