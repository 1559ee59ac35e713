// What the window does beyond browsing: closing, keeping its place, the developer buttons.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include "app/developer_buttons.h"
#include "app/instance_call.h"
#include "app/window_place.h"
#include "platform/program_record.h"
#include "window_fixture.h"

namespace orv::app {
namespace {

namespace fs = std::filesystem;

// Fixture for window tests that also need the per-user program record, where the window's kept
// place is stored under a [Window] section.
class WindowBehaviourTest : public test::WindowTest {
protected:
    // Built from the same sandbox roots that Options() hands to the window, so it names the record
    // LoadWindowPlace is checked against below.
    fs::path Record() const { return platform::ProgramRecord::ForUser(sandbox_.Roots()).File(); }
};

// A click before Activate() must leave the window open; only once Activate() has waited for
// FirstStart() to turn false does the same click close it.
TEST_F(WindowBehaviourTest, CloseButtonEndsAfterTheFirstActivation) {
    auto form = Start();
    form->show();
    form->Control<QPushButton>("CloseBtn")->click();
    EXPECT_TRUE(form->isVisible()) << "closed before the first activation";
    Activate(*form);
    form->Control<QPushButton>("CloseBtn")->click();
    EXPECT_FALSE(form->isVisible());
}

// rememberPlace_ is copied into the options by Options(), so it must be set before Start().
TEST_F(WindowBehaviourTest, KeepsItsPlaceBetweenRuns) {
    rememberPlace_ = true;
    const QRect place(40, 60, 1400, 820);
    {
        // The form lives in its own block, so it is destroyed before the record is read back.
        auto form = Start();
        Activate(*form);
        form->setGeometry(place);
        test::Settle();
        ASSERT_TRUE(form->close());
    }
    const std::string record = test::ReadBytes(Record());
    EXPECT_NE(record.find("[Window]"), std::string::npos) << record;
    // Writing the [Window] section must not drop the game location already in the record.
    EXPECT_FALSE(platform::ProgramRecord::ForUser(sandbox_.Roots()).Read(platform::kGameLocation).empty());  // kept
    ASSERT_EQ(LoadWindowPlace(Record()), place);

    // The next run: this process still holds the first run's single-instance lock.
    MainFormOptions next = Options();
    // A new runtime folder lets the second window start while the first run's lock is still held
    // by this process.
    next.roots.runtimeDir = sandbox_ / "run2";
    TMainForm again(next);
    ASSERT_TRUE(again.Started());
    Activate(again);
    EXPECT_EQ(again.geometry(), place);
}

// A place far off screen (-9000, -9000) still opens the window at x ≥ 0 with the kept width of
// 1153; a non-numeric Left makes the whole place unreadable.
TEST_F(WindowBehaviourTest, AForgottenOrUnusablePlaceCentresTheWindow) {
    rememberPlace_ = true;
    test::WriteBytes(Record(), "[Window]\nLeft=-9000\nTop=-9000\nWidth=1153\nHeight=864\n");
    auto form = Start();
    Activate(*form);
    EXPECT_GE(form->x(), 0);
    EXPECT_EQ(form->width(), 1153);

    test::WriteBytes(Record(), "[Window]\nLeft=abc\n");
    EXPECT_FALSE(LoadWindowPlace(Record()).has_value());
}

TEST_F(WindowBehaviourTest, AFailedDeveloperStepIsReportedAndClosesTheWindow) {
    auto form = Start();
    Activate(*form);
    // No assets.xml in the org folder: the crafter profile step reports it and asks the window to close.
    form->Control<QPushButton>("CreateAssetListOldVessaBtn")->click();
    // Messages reach messages_ through the showMessage callback set in Options(), not a dialog.
    ASSERT_FALSE(messages_.empty());
    EXPECT_EQ(messages_.back().caption, QString::fromUtf8(kProgramTitle));
    EXPECT_EQ(messages_.back().symbol, MessageSymbol::Error);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowBehaviourTest, DuringAPreparationRunTheReportLeavesTheWindowOpen) {
    auto form = Start();
    Activate(*form);
    // With closing disallowed, the same failing step still reports, but the window stays visible;
    // closing is allowed again before the form goes away.
    form->SetCloseAllowed(false);
    form->Control<QPushButton>("CreateAssetListOldVessaBtn")->click();
    EXPECT_FALSE(messages_.empty());
    EXPECT_TRUE(form->isVisible());
    form->SetCloseAllowed(true);
}

// A second start calls through the file beside the instance lock; the running copy answers.
TEST(InstanceCallTest, ASecondStartReachesTheRunningCopy) {
    // A plain TEST has no fixture, so it must create the application itself.
    test::EnsureApplication();
    const test::Sandbox sandbox;
    const std::filesystem::path runtime = sandbox / "run";
    std::filesystem::create_directories(runtime);
    int answered = 0;
    // The listener in `runtime` stands for the running copy; each answer bumps `answered`.
    InstanceCall running(runtime, [&answered] { ++answered; });
    InstanceCall::Call(runtime);
    // Answers arrive through the event loop, so events are pumped in 20 ms slices until the count
    // moves or 5 s pass.
    QElapsedTimer timer;
    timer.start();
    while (answered == 0 && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(answered, 1);
    // A second call proves the listener keeps answering after its first answer.
    InstanceCall::Call(runtime);  // and again
    timer.restart();
    while (answered == 1 && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(answered, 2);
}

}  // namespace
}  // namespace orv::app
