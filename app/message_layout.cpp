#include "app/message_layout.h"

#include <cstdlib>

namespace orv::app {

namespace {
constexpr int kLabelLeft = 105;
constexpr int kLabelTop = 60;
constexpr int kLabelExtraWidth = 30;
constexpr int kButtonWidth = 160;
constexpr int kButtonHeight = 30;
constexpr int kAbortLeft = 16;
}  // namespace

MessageLayout LayOutMessage(QSize text, QSize image, const QRect& screen) {
    MessageLayout l;
    l.label = QRect(kLabelLeft, kLabelTop, text.width() + kLabelExtraWidth, text.height());
    const int belowLabel = l.label.top() + l.label.height();
    l.lineTop = belowLabel + 32;
    l.abortButton = QRect(kAbortLeft, belowLabel + 40, kButtonWidth, kButtonHeight);
    // The OK button's right edge lines up with the label's.
    l.okButton = QRect(l.label.left() + l.label.width() - kButtonWidth, belowLabel + 40, kButtonWidth, kButtonHeight);
    const int width = image.width() + l.label.width() + 48;
    const int height = belowLabel + kButtonHeight + 48;
    l.imageTop = std::abs(height / 2) - 32;
    // A box larger than the screen stands at half the excess, never at a negative place.
    const int left = std::abs(screen.width() - width) / 2;
    const int top = std::abs(screen.height() - height) / 2;
    l.window = QRect(screen.left() + left, screen.top() + top, width, height);
    return l;
}

}  // namespace orv::app
