#include "app/changes_line.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>

#include <string>

#include "app/look.h"
#include "app/own_text.h"
#include "app/qt_text.h"
#include "base/program_text.h"
#include "browser/loaded_root.h"

namespace orv::app {

namespace {

constexpr const char* kHint = TrNoop("List", "Entfernte Items anzeigen");
// In the light boxes of the filter column, so that it reads as something to click.
constexpr const char* kLineStyle =
    "QLabel { background: rgb(240, 240, 240); border: 1px solid rgb(160, 160, 160); border-radius: 2px; }"
    "QLabel:hover { border-color: rgb(80, 80, 80); }"
    "QLabel:focus { border-color: rgb(120, 95, 55); }";
constexpr QMargins kTextMargins{6, 3, 6, 3};

std::string Count(std::size_t n) { return std::to_string(n); }

}  // namespace

// The day in the player's time zone: its offset from UTC at that moment (summer or winter time).
QString ShownDate(const std::optional<std::string>& made) {
    const QDateTime time = made ? QDateTime::fromString(QString::fromStdString(*made), Qt::ISODate) : QDateTime();
    const int offset = time.isValid() ? time.toLocalTime().offsetFromUtc() : 0;
    return QtText(browser::DataSetDate(made, browser::DateForm::Day, offset));
}

// Only a version that changed is worth naming.
QString ChangesSummary(const dataset::DataSetStamp& before, const dataset::DataSetStamp& now,
                       const browser::DataSetChanges& changes) {
    const std::string date = ShownDate(before.made).toStdString();
    const std::string from = browser::DataSetVersion(before.version);
    const std::string to = browser::DataSetVersion(now.version);
    const std::string added = Count(changes.added.size());
    const std::string changed = Count(changes.changed.size());
    const std::string removed = Count(changes.removed.size());
    if (from == to)
        return QtText(FillIn(Tr("List", "Seit %1: %2 neu, %3 geändert, %4 entfernt"), {date, added, changed, removed}));
    return QtText(FillIn(Tr("List", "Seit %1 (Spielversion %2 → %3): %4 neu, %5 geändert, %6 entfernt"),
                         {date, from, to, added, changed, removed}));
}

ChangesLine::ChangesLine(QWidget* parent) : QLabel(parent) {
    setObjectName("ChangesLine");
    setFont(LayoutFont("Segoe UI", 13));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContentsMargins(kTextMargins);
    setStyleSheet(kLineStyle);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, kColumnText);
    setPalette(palette);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    SetOwnText(this, "toolTip", "List", kHint);
    hide();
}

int ChangesLine::ShowAt(const QPoint& topLeft, int width, const QString& text) {
    setText(text);
    const int height = heightForWidth(width);
    setGeometry(QRect(topLeft, QSize(width, height)));
    show();
    return height;
}

void ChangesLine::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// A click is a press and a release of the left button on the line.
void ChangesLine::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit Clicked();
}

void ChangesLine::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit Clicked(); return;
    default: QLabel::keyPressEvent(event);
    }
}

}  // namespace orv::app
