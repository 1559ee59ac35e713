#pragma once
// Where the message box puts its controls around a message, computed afresh at every show.
#include <QRect>
#include <QSize>

namespace orv::app {

struct MessageLayout {
    QRect label;        // MsgBoxLabel
    QRect abortButton;  // AbortBtn
    QRect okButton;     // OKBtn
    int lineTop = 0;    // Line
    int imageTop = 0;   // RemarkImage (its left and size stay)
    QRect window;       // on the screen
};

// `text` is the message's own size (longest line × all lines, no wrapping), `image` the
// symbol's size, `screen` the geometry of the screen the box appears on.
MessageLayout LayOutMessage(QSize text, QSize image, const QRect& screen);

}  // namespace orv::app
