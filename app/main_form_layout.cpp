#include "app/main_form_layout.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "app/drop_down.h"
#include "app/gauge.h"
#include "app/layout_pictures.h"
#include "app/look.h"
#include "app/main_form.h"
#include "app/picture_label.h"
#include "app/own_text.h"

namespace orv::app {

namespace {

void Fill(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// The control's caption, set again when the language changes.
void SetCaption(QWidget* control, const LayoutControl& c) {
    if (c.caption) SetOwnText(control, "text", c.preparation ? "Preparation" : "Window", c.caption);
}

QWidget* CreateControl(TMainForm& form, const LayoutControl& c, QWidget* parent, QButtonGroup* regions) {
    const QString name = QString::fromLatin1(c.name);
    const QRect place(c.left, c.top, c.width, c.height);
    switch (c.kind) {
    case LayoutKind::Picture: {
        auto* picture = form.AddControl<QLabel>(name, place, parent);
        SetPicture(picture, LayoutPixmap(name, place.size(), form.devicePixelRatioF()), true);
        return picture;
    }
    case LayoutKind::AutoSizePicture: return form.AddControl<QLabel>(name, place, parent);
    case LayoutKind::ToggleButton: {
        auto* button = form.AddControl<QPushButton>(name, place, parent);
        SetCaption(button, c);
        button->setCheckable(true);
        button->setChecked(c.pressed);
        button->setFocusPolicy(Qt::TabFocus);  // a click leaves the keyboard with the item list
        button->setStyleSheet(kToggleStyle);
        regions->addButton(button);
        return button;
    }
    case LayoutKind::Button: {
        auto* button = form.AddControl<QPushButton>(name, place, parent);
        SetCaption(button, c);
        button->setFocusPolicy(Qt::TabFocus);
        return button;
    }
    case LayoutKind::ScrollBox: return form.AddControl<QScrollArea>(name, place, parent);
    case LayoutKind::Panel: {
        // A panel shows its caption in its middle, below its children.
        auto* panel = form.AddControl<QLabel>(name, place, parent);
        panel->setAlignment(Qt::AlignCenter);
        SetCaption(panel, c);
        return panel;
    }
    case LayoutKind::Label: {
        auto* label = form.AddControl<QLabel>(name, place, parent);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        SetCaption(label, c);
        return label;
    }
    case LayoutKind::ProgressBar: return form.AddControl<Gauge>(name, place, parent);
    case LayoutKind::DropDown: {
        auto* box = form.AddControl<DropDown>(name, place, parent);
        if (c.caption) {
            SetOwnText(box, "toolTip", "Window", c.caption);
            SetOwnText(box, "accessibleName", "Window", c.caption);
        }
        box->setFocusPolicy(Qt::TabFocus);
        return box;
    }
    }
    return nullptr;
}

void StyleProgressPanel(TMainForm& form) {
    Fill(form.Control("RemarkPanel"), kSilver);
    auto* gauge = form.Control<Gauge>("Gauge");
    gauge->setRange(0, 100);
    gauge->setValue(0);
    gauge->setTextVisible(true);
    gauge->setAlignment(Qt::AlignCenter);
    gauge->setFont(LayoutFont("Segoe UI Semibold", 17, FontStyle::Bold));
}

}  // namespace

void CreateMainFormControls(TMainForm& form) {
    auto* regions = new QButtonGroup(&form);
    regions->setObjectName("Group5");
    regions->setExclusive(true);
    for (const LayoutControl& c : kMainFormLayout) {
        QWidget* parent = c.parent ? form.Control(QLatin1String(c.parent)) : nullptr;
        CreateControl(form, c, parent, regions)->setVisible(c.visible);
    }
    StyleProgressPanel(form);
}

}  // namespace orv::app
