/*
 * Tests the main window started headless over a sandbox with the bundled defaults archive.
 * Construction runs the start-up, which unpacks the defaults into the sandbox's data folders.
 * Closing is refused until the window has been activated once, or while close is switched off. A
 * single-instance lock held elsewhere stops the start-up before any folder is written. Controls
 * added by name are found again by that name.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPushButton>

#include "app/main_form.h"
#include "app/preparation_run.h"
#include "app_support.h"
#include "dataset/names.h"
#include "dataset/origin.h"
#include "platform/detail/instance_lock.h"

namespace orv::app {
namespace {

namespace fs = std::filesystem;

class MainFormTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so the application object exists before any form is
    // built.
    static void SetUpTestSuite() { test::EnsureApplication(); }

    MainFormOptions Options() const {
        MainFormOptions o;
        o.roots = sandbox_.Roots();
        o.game = sandbox_.Game();
        o.defaultsArchive = test::ReadBytes(ORVELIN_DEFAULTS_ZIP);
        o.headless = true;
        return o;
    }
    // sendEvent delivers the close request synchronously, so isAccepted() already holds the form's
    // answer when it returns.
    static bool Closes(TMainForm& form) {
        QCloseEvent event;
        QApplication::sendEvent(&form, &event);
        return event.isAccepted();
    }
    static bool WaitForActivation(TMainForm& form) {
        QElapsedTimer timer;
        timer.start();
        while (!form.isActiveWindow() && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        return form.isActiveWindow();
    }

    test::Sandbox sandbox_;
};

TEST_F(MainFormTest, CreationRunsTheStartUp) {
    TMainForm form(Options());
    ASSERT_TRUE(form.Started());
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(kSampleDataTitle));  // the carried data, not the player's
    EXPECT_EQ(form.size(), QSize(1153, 864));
    EXPECT_EQ(form.Folders().GameFolder, sandbox_.Game());
    EXPECT_EQ(form.Folders().XmlFolder, sandbox_ / "root" / "XMLN" / "XML");
    for (const char* name : dataset::kDataFiles)
        EXPECT_TRUE(fs::is_regular_file(form.Folders().XmlFolder / name)) << name;
    EXPECT_TRUE(fs::is_regular_file(form.Folders().IconFolder / "icon_dlc_sunken_treasure.png"));
    EXPECT_TRUE(dataset::DataFromDefaults(form.Folders().XmlFolder));
    // With headless set, construction alone leaves the form hidden.
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MainFormTest, ClosesOnlyAfterTheFirstActivation) {
    TMainForm form(Options());
    ASSERT_TRUE(form.Started());
    EXPECT_FALSE(form.CloseAllowed());
    EXPECT_FALSE(Closes(form));  // refused without a word
    EXPECT_TRUE(form.FirstStart());

    form.show();
    form.activateWindow();
    // The checks below depend on the first activation having happened; it flips both CloseAllowed
    // and FirstStart.
    ASSERT_TRUE(WaitForActivation(form));
    EXPECT_TRUE(form.CloseAllowed());
    EXPECT_FALSE(form.FirstStart());
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MainFormTest, RunningPreparationKeepsTheWindowOpen) {
    TMainForm form(Options());
    // The switch decides in both directions even though this form was never shown or activated.
    form.SetCloseAllowed(false);
    EXPECT_FALSE(Closes(form));
    form.SetCloseAllowed(true);
    EXPECT_TRUE(Closes(form));
}

TEST_F(MainFormTest, SecondCopyStartsNoWindow) {
#ifdef _WIN32
    GTEST_SKIP() << "there the lock is one mutex for the whole system, which this process's earlier windows "
                    "hold; ProgramTest.SecondCopyEndsWithTheMessage starts a second copy instead";
#endif
    // The lock is taken on the same runtime folder the form's options name, so the form finds it
    // held.
    const test::LockHeldElsewhere other(sandbox_.Roots().runtimeDir);
    ASSERT_EQ(other.Result(), platform::LockResult::Acquired);
    TMainForm form(Options());
    EXPECT_FALSE(form.Started());
    // No XMLN folder under the root shows the start-up stopped before unpacking the defaults.
    EXPECT_FALSE(fs::exists(sandbox_ / "root" / "XMLN"));
}

TEST_F(MainFormTest, ControlsAreAddedAndFoundByName) {
    TMainForm form(Options());
    auto* button = form.AddControl<QPushButton>("ExtraBtn", QRect(831, 900, 300, 35));
    EXPECT_EQ(form.Control<QPushButton>("ExtraBtn"), button);
    EXPECT_EQ(button->geometry(), QRect(831, 900, 300, 35));
    // An unknown name yields nullptr rather than an error.
    EXPECT_EQ(form.Control("Missing"), nullptr);
}

}  // namespace
}  // namespace orv::app
