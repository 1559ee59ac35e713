#pragma once
// The item list's way of scrolling, shared by every box that scrolls in the window: a thin
// flat bar in the list's colour, and the wheel moving by a fixed step per notch.
#include <QObject>
#include <QString>

class QAbstractScrollArea;
class QEvent;
class QScrollBar;

namespace orv::app {

// Style sheet of a 6-pixel flat bar in the list's colour whose handle lights up under the mouse.
QString ListScrollBarStyle();

// Scrolls `area` vertically by `step` pixels per wheel notch, over its viewport (and whatever
// lies on it and leaves the wheel alone) and over its vertical bar. A fine-grained wheel's
// part notches add up until they make a whole one.
class NotchWheel : public QObject {
public:
    NotchWheel(QAbstractScrollArea* area, int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollBar* bar_;
    int step_;
    int rest_ = 0;  // angle not yet turned into whole notches
};

}  // namespace orv::app
