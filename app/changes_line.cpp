#include "app/changes_line.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>

#include "app/look.h"

namespace orv::app {

namespace {

constexpr const char* kSummary = "Seit %1%2: %3 neu, %4 geändert, %5 entfernt";
// Only a version that changed is worth naming.
constexpr const char* kVersions = " (Spielversion %1 → %2)";
constexpr const char* kHint = "Entfernte Items anzeigen";
// In the light boxes of the filter column, so that it reads as something to click.
constexpr const char* kLineStyle =
    "QLabel { background: rgb(240, 240, 240); border: 1px solid rgb(160, 160, 160); border-radius: 2px; }"
    "QLabel:hover { border-color: rgb(80, 80, 80); }"
    "QLabel:focus { border-color: rgb(120, 95, 55); }";
constexpr QMargins kTextMargins{6, 3, 6, 3};

QString Version(const std::optional<std::string>& version) {
    return QString::fromStdString(version.value_or(kUnknownWord));
}

}  // namespace

QString GermanDate(const std::optional<std::string>& made) {
    const QDateTime time = made ? QDateTime::fromString(QString::fromStdString(*made), Qt::ISODate) : QDateTime();
    if (!time.isValid()) return QString::fromLatin1(kUnknownWord);
    return time.toLocalTime().toString(QStringLiteral("dd.MM.yyyy"));
}

QString ChangesSummary(const dataset::DataSetStamp& before, const dataset::DataSetStamp& now,
                       const browser::DataSetChanges& changes) {
    const QString versions = Version(before.version) == Version(now.version)
                                 ? QString()
                                 : QString::fromUtf8(kVersions).arg(Version(before.version), Version(now.version));
    return QString::fromUtf8(kSummary)
        .arg(GermanDate(before.made), versions)
        .arg(changes.added.size())
        .arg(changes.changed.size())
        .arg(changes.removed.size());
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
    setToolTip(QString::fromUtf8(kHint));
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
