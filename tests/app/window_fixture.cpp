/*
 * Builds and drives the main window that the window tests use. Options() points it at the sandbox,
 * loads the defaults archive and runs it headless. Every message goes into messages_ instead of
 * onto the screen. Start() creates the window and can replace its data files. Activate() waits
 * until the first start is over, and Tile() and Caption() find controls by object name.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>

namespace orv::app::test {

MainFormOptions WindowTest::Options() {
    MainFormOptions o;
    o.roots = sandbox_.Roots();
    o.game = sandbox_.Game();
    o.defaultsArchive = ReadBytes(ORVELIN_DEFAULTS_ZIP);
    o.headless = true;
    o.rememberPlace = rememberPlace_;
    // The lambda holds `this`, so a form must not outlive the fixture that made it.
    o.showMessage = [this](const SystemMessage& m) { messages_.push_back(m); };
    return o;
}

std::unique_ptr<TMainForm> WindowTest::Start(const std::vector<Item>& items) {
    auto form = std::make_unique<TMainForm>(Options());
    EXPECT_TRUE(form->Started());
    if (!items.empty()) ReplaceData(*form, items);
    return form;
}

void WindowTest::ReplaceData(const TMainForm& form, const std::vector<Item>& items) {
    WriteData(form.Folders().XmlFolder, form.Folders().IconFolder, items);
}

void WindowTest::Activate(TMainForm& form) {
    form.show();
    form.activateWindow();
    QElapsedTimer timer;
    timer.start();
    while (form.FirstStart() && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Polls in 20 ms slices for up to 5 s; if the first start is still pending, the assertion
    // stops the test.
    ASSERT_FALSE(form.FirstStart());
    Settle();
}

QWidget* WindowTest::Tile(const TMainForm& form, const QString& guid) {
    QWidget* tile = form.Control<QScrollArea>("ItemScrollBox")->findChild<QWidget*>("Item" + guid);
    // Tiles of items the list does not show still exist but are hidden, so they count as absent.
    return tile && !tile->isHidden() ? tile : nullptr;
}

QString WindowTest::Caption(const TMainForm& form, const char* label) {
    const auto* l = form.Control<QLabel>(label);
    // A missing label gives a readable placeholder instead of a null dereference, so a failed
    // comparison names the control.
    return l ? l->text() : QString("<no control %1>").arg(label);
}

}  // namespace orv::app::test
