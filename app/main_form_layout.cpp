#include "app/main_form_layout.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "app/gauge.h"
#include "app/layout_pictures.h"
#include "app/look.h"
#include "app/main_form.h"
#include "app/picture_label.h"

namespace orv::app {

namespace {

void Fill(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QWidget* CreateControl(TMainForm& form, const LayoutControl& c, QWidget* parent, QButtonGroup* regions) {
    const QString name = QString::fromLatin1(c.name);
    const QString caption = c.caption ? QString::fromUtf8(c.caption) : QString();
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
        button->setText(caption);
        button->setCheckable(true);
        button->setChecked(c.pressed);
        button->setFocusPolicy(Qt::TabFocus);  // a click leaves the keyboard with the item list
        button->setStyleSheet(kToggleStyle);
        regions->addButton(button);
        return button;
    }
    case LayoutKind::Button: {
        auto* button = form.AddControl<QPushButton>(name, place, parent);
        button->setText(caption);
        button->setFocusPolicy(Qt::TabFocus);
        return button;
    }
    case LayoutKind::ScrollBox: return form.AddControl<QScrollArea>(name, place, parent);
    case LayoutKind::Panel: {
        // A panel shows its caption in its middle, below its children.
        auto* panel = form.AddControl<QLabel>(name, place, parent);
        panel->setAlignment(Qt::AlignCenter);
        panel->setText(caption);
        return panel;
    }
    case LayoutKind::Label: {
        auto* label = form.AddControl<QLabel>(name, place, parent);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setText(caption);
        return label;
    }
    case LayoutKind::ProgressBar: return form.AddControl<Gauge>(name, place, parent);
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
