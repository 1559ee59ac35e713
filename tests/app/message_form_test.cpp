// The message box: its layout around the message, its results, and the activation of the
// main window when it closes.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/message_form.h"
#include "app/message_layout.h"
#include "window_fixture.h"

namespace orv::app {
namespace {

TEST(MessageLayoutTest, ThreeLinesWithTheLongestAt400Pixels) {
    // A text block 400 pixels wide and three 17-pixel lines high, with a 64x64 image, on a
    // 1920x1080 screen.
    const QSize text(400, 3 * 17);
    const MessageLayout l = LayOutMessage(text, QSize(64, 64), QRect(0, 0, 1920, 1080));
    // The label starts at (105, 60) and is 30 wider than the text: 400 + 30 = 430.
    EXPECT_EQ(l.label, QRect(105, 60, 430, 51));
    // The label's right edge is 105 + 430 = 535, and 7 more gives 542.
    EXPECT_EQ(l.window.width(), 542);
    EXPECT_EQ(l.window.height(), 60 + 51 + 30 + 48);
    // The buttons stand 40 below the text at 60 + 51 + 40 = 151; the OK button starts at 535 - 160
    // = 375.
    EXPECT_EQ(l.abortButton, QRect(16, 151, 160, 30));
    EXPECT_EQ(l.okButton, QRect(375, 151, 160, 30));
    EXPECT_EQ(l.okButton.right(), l.label.right());  // right edges line up
    EXPECT_EQ(l.window.width() - (l.label.x() + l.label.width()), 7);
    EXPECT_EQ(l.window.height() - (l.okButton.y() + 30), 8);  // buttons end 8 above the bottom
    EXPECT_EQ(l.lineTop, 143);
    // The image is centred vertically: 189 / 2 - 32 = 62.
    EXPECT_EQ(l.imageTop, 189 / 2 - 32);
    EXPECT_EQ(l.window.topLeft(), QPoint((1920 - 542) / 2, (1080 - 189) / 2));
}

// Each case uses the same 542x189 window as above. For 1000x600 that gives ((1000-542)/2,
// (600-189)/2) = (229, 205). For 400x150 it gives (142/2, 39/2) = (71, 19). On the screen at x
// 1920 the centre is shifted by the screen's origin.
TEST(MessageLayoutTest, PlacementOnTheScreen) {
    const struct {
        QRect screen;
        QPoint expected;
    } cases[] = {
        {{0, 0, 1000, 600}, {229, 205}},        // in the middle
        {{0, 0, 400, 150}, {71, 19}},           // larger than the screen: at half the excess
        {{1920, 100, 1000, 600}, {2149, 305}},  // a second screen
    };
    for (const auto& c : cases) {
        const MessageLayout l = LayOutMessage(QSize(400, 51), QSize(64, 64), c.screen);
        EXPECT_EQ(l.window.topLeft(), c.expected) << c.screen.x() << "," << c.screen.width();
    }
}

TEST(MessageLayoutTest, AShortLineKeepsTheButtonsFull) {
    const MessageLayout l = LayOutMessage(QSize(20, 17), QSize(64, 64), QRect(0, 0, 800, 600));
    EXPECT_EQ(l.abortButton.width(), 160);
    EXPECT_EQ(l.okButton.width(), 160);
    // A 20-pixel text gives a label ending at 105 + 50 = 155, so OK starts at -5 and keeps its 160
    // width rather than shrinking.
    EXPECT_EQ(l.okButton.x(), 105 + 50 - 160);  // overlaps the abort button
}

class MessageFormTest : public test::WindowTest {
protected:
    void SetUp() override {
        form_ = Start();
        box_ = std::make_unique<TMessageForm>(form_.get(), form_->HelpImages());
        // The box is registered with the main form, which the activation test below relies on.
        form_->SetMessageForm(box_.get());
    }
    void Fill(const QString& message) {
        box_->SetHeading("Hinweis");
        box_->SetSymbol("Achtung");
        box_->SetMessage(message);
        box_->SetButtons("Start", "Abbrechen");
    }
    // Shows the box modally and presses the button once it stands.
    int ExecuteAndPress(const char* button) {
        // A zero-delay timer fires only once Execute's modal loop runs, so the click reaches the
        // shown box and ends Execute with that button's result.
        QTimer::singleShot(0, box_.get(), [this, button] { box_->Control<QPushButton>(button)->click(); });
        return box_->Execute();
    }

    std::unique_ptr<TMainForm> form_;
    std::unique_ptr<TMessageForm> box_;
};

TEST_F(MessageFormTest, LaysItselfOutAroundEachMessage) {
    // Lines are separated by '\r'; the long and then the short message check that the box lays
    // itself out again, and can shrink.
    for (const QString& message : {QString("Erste Zeile\rzweite, etwas längere Zeile\rdritte"), QString("kurz")}) {
        Fill(message);
        box_->show();
        auto* label = box_->Control<QLabel>("MsgBoxLabel");
        // The '\r' separators are turned into '\n' so that QFontMetrics measures the same lines as
        // the label.
        const QSize text = QFontMetrics(label->font()).size(0, QString(message).replace('\r', '\n'));
        EXPECT_EQ(label->geometry(), QRect(105, 60, text.width() + 30, text.height()));
        // 112 is the label's left offset of 105 plus the right margin of 7.
        EXPECT_EQ(box_->width(), label->width() + 112);
        EXPECT_EQ(box_->height(), 60 + text.height() + 30 + 48);
        EXPECT_EQ(box_->Control("AbortBtn")->geometry(), QRect(16, 60 + text.height() + 40, 160, 30));
        EXPECT_EQ(box_->Control("OKBtn")->geometry().right(), label->geometry().right());
        EXPECT_TRUE(box_->Control("MsgBoxQuest")->isHidden());
        EXPECT_EQ(box_->Control("RemarkImage")->size(), QSize(64, 64));
        EXPECT_FALSE(box_->Control<QLabel>("RemarkImage")->pixmap().isNull());
        EXPECT_EQ(box_->Control<QPushButton>("OKBtn")->text(), "Start");
        EXPECT_EQ(box_->Control<QLabel>("HeaderLabel")->text(), "Hinweis");
        box_->hide();
    }
}

TEST_F(MessageFormTest, AnUnknownSymbolLeavesThePictureEmpty) {
    box_->SetSymbol("Unbekannt");
    EXPECT_TRUE(box_->Control<QLabel>("RemarkImage")->pixmap().isNull());
}

TEST_F(MessageFormTest, ResultsOfTheTwoButtons) {
    Fill("Weiter?");
    EXPECT_EQ(ExecuteAndPress("OKBtn"), TMessageForm::kOk);
    EXPECT_EQ(ExecuteAndPress("AbortBtn"), TMessageForm::kAbort);
}

TEST_F(MessageFormTest, ClosingActivatesTheMainWindowAgain) {
    test::WriteData(form_->Folders().XmlFolder, form_->Folders().IconFolder,
                    {{"112548", "Bergungskompass"}, {"112550", "Werkmeisters Zollstock"}});
    Activate(*form_);
    test::Click(Tile(*form_, "112550"), QPoint(20, 20));
    ASSERT_EQ(form_->Browser().SelectedGuid(), "112550");
    // The data changed meanwhile: the activation reads it again.
    test::WriteData(form_->Folders().XmlFolder, form_->Folders().IconFolder,
                    {{"112548", "Neuer Kompass"}, {"112550", "Werkmeisters Zollstock"}});
    Fill("Weiter?");
    ExecuteAndPress("AbortBtn");
    // Lets the activation that follows the box's closing run before the checks.
    test::Settle();
    // After the data is read again, the selection stands on 112548 and its new name is shown.
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112548");
    EXPECT_EQ(Caption(*form_, "ItemName"), "Neuer Kompass");
    EXPECT_TRUE(form_->isActiveWindow());
}

}  // namespace
}  // namespace orv::app
