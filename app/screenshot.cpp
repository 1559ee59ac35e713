#include "app/screenshot.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "app/comparison_dialog.h"
#include "app/main_form.h"
#include "base/error.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "base/save_file.h"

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

// The picture goes through the save-file like every file the program writes.
bool SavePng(const QPixmap& picture, const QString& file) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return false;
    try {
        WriteFileAtomic(PathFromUtf8(file.toStdString()), std::string_view(png.constData(), static_cast<size_t>(png.size())));
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

int SaveScreenshot(TMainForm& form, const QString& file, const std::optional<std::string>& item,
                   const std::vector<std::string>& compare) {
    form.show();
    form.activateWindow();
    if (!WaitForActivation(form)) std::fprintf(stderr, "orvelin: the window was not activated\n");
    std::vector<std::string> missing;
    if (item && !form.ShowItem(*item)) missing.push_back(*item);
    for (const std::string& guid : compare) {
        form.ToggleCompared(guid);
        const std::vector<std::string>& chosen = form.ComparedItems();
        if (std::find(chosen.begin(), chosen.end(), guid) == chosen.end()) missing.push_back(guid);
    }
    if (!missing.empty()) {
        const std::string text =
            FillIn(Tr("CommandLine", "die Daten enthalten keinen Gegenstand %1"), {missing.front()});
        std::fprintf(stderr, "orvelin: %s\n", text.c_str());
        form.close();
        return 1;
    }
    QWidget* shown = &form;
    if (!compare.empty()) shown = form.CompareBtnClick();
    RunEventsFor(100);  // let the activation's work paint
    if (!shown || !SavePng(shown->grab(), file)) {
        std::fprintf(stderr, "orvelin: cannot write %s\n", file.toUtf8().constData());
        return 1;
    }
    form.close();
    return 0;
}

}  // namespace orv::app
