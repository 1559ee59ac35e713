/*
 * Gives scroll areas the list's look: a style sheet built from the list's tan, and a wheel filter.
 * The filter keeps the leftover angle between wheel events, so small deltas add up until they
 * reach a whole notch, which moves the vertical bar by a fixed step.
 */
#include "app/list_scrolling.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/look.h"

namespace orv::app {

namespace {

constexpr int kNotch = 120;  // wheel angle of one notch, in eighths of a degree

}  // namespace

QString ListScrollBarStyle() {
    const QColor handle = kScrollBar.darker(135);
    const QColor lit = kScrollBar.lighter(108);
    return QString(
               "QScrollBar:vertical { width: 6px; background: %1; border: none; margin: 0; }"
               "QScrollBar:horizontal { height: 6px; background: %1; border: none; margin: 0; }"
               "QScrollBar::handle { background: %2; border: none; min-height: 24px; min-width: 24px; }"
               "QScrollBar::handle:hover { background: %3; }"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; }"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(CssRgb(kScrollBar), CssRgb(handle), CssRgb(lit));
}

NotchWheel::NotchWheel(QAbstractScrollArea* area, int step)
    : QObject(area), bar_(area->verticalScrollBar()), step_(step) {
    bar_->setSingleStep(step);
    area->viewport()->installEventFilter(this);
    bar_->installEventFilter(this);  // the bar's own wheel step would differ
}

bool NotchWheel::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    rest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
    // Integer division truncates toward zero. With rest_ at 200, one notch moves and 80 stays;
    // with -200, minus one notch moves and -80 stays.
    const int notches = rest_ / kNotch;
    rest_ -= notches * kNotch;
    bar_->setValue(bar_->value() - notches * step_);  // upwards (positive angle) moves up
    // Each wheel event is consumed even short of a whole notch, so neither the viewport nor the
    // bar scrolls by its own amount.
    return true;
}

}  // namespace orv::app
