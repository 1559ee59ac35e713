/*
 * Draws a gold rounded outline as a child of the client, around whichever descendant of the client
 * has the focus. The application's focusChanged signal moves an event filter from the old control
 * to the new one, and that filter places the ring again when the control moves, resizes or shows,
 * and hides it when the control hides.
 */
#include "app/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace orv::app {

namespace {

// Gold on the window's grey and on the light boxes alike.
const QColor kRingColour{230, 170, 40};

}  // namespace

FocusRing::FocusRing(QWidget* client) : QWidget(client), client_(client) {
    setObjectName("FocusRing");
    // Clicks pass through the ring to the controls under it, and it never takes the focus itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void FocusRing::FocusChanged(QWidget* now) {
    if (around_) around_->removeEventFilter(this);
    // Focus outside the client, on the client itself, or on nothing hides the ring.
    around_ = now && now != client_ && client_->isAncestorOf(now) ? now : nullptr;
    if (!around_) {
        hide();
        return;
    }
    around_->installEventFilter(this);
    Place();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == around_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show: Place(); break;
        case QEvent::Hide: hide(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::Place() {
    if (!around_ || !around_->isVisibleTo(client_)) {
        hide();
        return;
    }
    const int margin = kWidth + kGap;
    const QPoint topLeft = around_->mapTo(client_, QPoint(0, 0));
    // Grows the control's rectangle by kWidth plus kGap on each side: a 100x30 control gets a
    // 106x36 ring.
    setGeometry(QRect(topLeft, around_->size()).adjusted(-margin, -margin, margin, margin));
    // Keeps the ring above its sibling controls.
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(kRingColour, kWidth);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = kWidth / 2.0;
    // Inset by half the pen width so the whole stroke lies inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 3, 3);
}

}  // namespace orv::app
