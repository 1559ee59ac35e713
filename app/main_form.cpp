#include "app/main_form.h"

#include <QCloseEvent>
#include <QEvent>
#include <QScreen>

#include <algorithm>

#include "app/startup_dialogs.h"
#include "platform/startup.h"

namespace orv::app {

TMainForm::TMainForm(MainFormOptions options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      options_(std::move(options)) {
    setObjectName("MainForm");
    setWindowTitle("Orvelin");
    resize(kClientWidth, kClientHeight);
    FormCreate();
}

// The start-up sequence; the window's own steps stand around the platform part.
void TMainForm::FormCreate() {
    bool ended = false;
    const platform::StartupUi ui = MakeStartupUi(options_.headless, ended);
    const platform::StartOptions start{options_.game, options_.defaultsArchive};
    const auto folders = platform::StartUp(options_.roots, start, ui);
    started_ = folders.has_value() && !ended;
    if (started_) folders_ = *folders;
    // The item list box gets its size here once the list exists.
}

void TMainForm::FormActivate() {
    closeAllowed_ = true;
    firstStart_ = false;
    // Icons, documents, the item list and the detail panel are loaded here once they exist.
}

void TMainForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QWidget::changeEvent(event);
}

// FormClose: a close request before the first activation or during a preparation run is
// refused without a word.
void TMainForm::closeEvent(QCloseEvent* event) {
    if (closeAllowed_) event->accept();
    else event->ignore();
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) PlaceWindow();
    placed_ = true;
}

// The layout's client area is 1153 × 864; on the frame the layout was made for, that is an
// outer height of 903. Where the window system tells its frame, the outer height is set
// to 903; the window then stands in the middle of the desktop.
void TMainForm::PlaceWindow() {
    const int frameHeight = frameGeometry().height() - height();
    if (frameHeight > 0) resize(kClientWidth, kOuterHeight - frameHeight);
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        const QSize outer = frameGeometry().size();
        move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
             area.top() + std::max(0, (area.height() - outer.height()) / 2));
    }
}

}  // namespace orv::app
