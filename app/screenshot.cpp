#include "app/screenshot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <cstdio>

#include "app/main_form.h"

namespace orv::app {

namespace {

constexpr int kActivationWaitMs = 5000;

void RunEventsFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool WaitForActivation(TMainForm& form) {
    QElapsedTimer timer;
    timer.start();
    while (!form.isActiveWindow() && timer.elapsed() < kActivationWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return form.isActiveWindow();
}

}  // namespace

int SaveScreenshot(TMainForm& form, const QString& file, const std::optional<std::string>& item) {
    form.show();
    form.activateWindow();
    if (!WaitForActivation(form)) std::fprintf(stderr, "orvelin: the window was not activated\n");
    if (item && !form.ShowItem(*item)) {
        std::fprintf(stderr, "orvelin: die Daten enthalten keinen Gegenstand %s\n", item->c_str());
        form.close();
        return 1;
    }
    RunEventsFor(100);  // let the activation's work paint
    if (!form.grab().save(file, "PNG")) {
        std::fprintf(stderr, "orvelin: cannot write %s\n", file.toLocal8Bit().constData());
        return 1;
    }
    form.close();
    return 0;
}

}  // namespace orv::app
