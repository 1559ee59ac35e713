// Every item of the default data in the real window: each label holds its whole text in its
// font, and the panel scrolls exactly as far as its lowest control, with a bar only for the
// items whose content reaches below the panel.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>

#include "app/game_folder_dialog.h"
#include "app/panel_view.h"
#include "browser/documents.h"
#include "translation/program_language.h"
#include "window_fixture.h"

namespace orv::app {
namespace {

constexpr int kPanelHeight = 800;
constexpr int kPanelWidth = 462;

// Whole lines of `font` that `height` pixels hold: the first takes the font's height, each
// further one its line spacing.
int LinesHeld(const QFontMetrics& metrics, int height) {
    return height < metrics.height() ? 0 : 1 + (height - metrics.height()) / metrics.lineSpacing();
}

// What is cut of a label's text, or nothing: the text drawn as the label draws it (wrapped
// at its width or not) is wider than the label, or has more lines than its height holds.
std::string CutOf(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const int flags = Qt::AlignLeft | Qt::AlignTop | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRect area(0, 0, label.width(), std::numeric_limits<int>::max() / 2);
    const QRect needed = metrics.boundingRect(area, flags, label.text());
    const int lines = 1 + (needed.height() - metrics.height()) / metrics.lineSpacing();
    const int held = LinesHeld(metrics, label.height());
    std::ostringstream cut;
    if (needed.width() > label.width()) cut << needed.width() << " wide in " << label.width() << "; ";
    if (lines > held) cut << lines << " lines in " << held << " (" << label.height() << " px); ";
    return cut.str();
}

bool ShowsText(const QLabel& label, const QWidget* content) {
    return label.isVisibleTo(content) && !label.text().isEmpty();
}

class PanelFitTest : public test::WindowTest {
protected:
    void SetUp() override {
        form_ = Start();  // the default data
        Activate(*form_);
    }

    // Shows every item of both regions in turn; returns how many were shown.
    int ForEveryItem(const std::function<void(const std::string& guid)>& look) {
        int shown = 0;
        for (const char* region : {browser::kModerate, browser::kArctic}) {
            for (const browser::ItemTile& tile : form_->Browser().BuildItemList(region)) {
                const std::string guid = tile.name.substr(4);
                if (!Show(guid)) {
                    ADD_FAILURE() << "item " << guid << " not shown";
                    continue;
                }
                look(guid);
                ++shown;
            }
        }
        return shown;
    }

    // Shows an item as a tile's click does, and lets the scroll box place its bar (it does so
    // when the window next gets its turn, as it would before painting).
    bool Show(const std::string& guid) {
        const bool shown = form_->ShowItem(guid);
        QApplication::processEvents();
        return shown;
    }

    QWidget* Content() const { return form_->Panel().Content(); }
    QScrollBar* Bar() const { return form_->Panel().ScrollBox()->verticalScrollBar(); }

    // The lowest bottom edge of what the panel shows, in the content's coordinates.
    int LowestShown() const {
        int lowest = 0;
        for (const QWidget* w : Content()->findChildren<QWidget*>())
            if (w->isVisibleTo(Content())) lowest = std::max(lowest, w->mapTo(Content(), QPoint(0, w->height())).y());
        return lowest;
    }

    std::unique_ptr<TMainForm> form_;
};

// The same panels in each language the default data holds.
class PanelFitInEachLanguage : public PanelFitTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        PanelFitTest::SetUp();
        form_->ChooseLanguage(GetParam());
        ASSERT_EQ(form_->Language(), GetParam());
    }
    void TearDown() override {
        // The program's language belongs to the process: the next test starts German.
        LoadQtTranslations(translation::UseProgramLanguage("de"));
    }
};

// With the labels laid out for the stand-in fonts, a text that is wider or has more lines
// than its label would lose its end.
TEST_P(PanelFitInEachLanguage, NoShownLabelCutsItsText) {
    std::vector<std::string> cut;
    const int items = ForEveryItem([&](const std::string& guid) {
        for (const QLabel* label : Content()->findChildren<QLabel*>()) {
            if (!ShowsText(*label, Content())) continue;
            const std::string what = CutOf(*label);
            if (!what.empty())
                cut.push_back(guid + " " + label->objectName().toStdString() + ": " + what + "\"" +
                              label->text().toStdString() + "\"");
        }
    });
    EXPECT_EQ(items, 93);
    std::ostringstream list;  // every one, where a printed container would stop after 32
    for (const std::string& c : cut) list << c << "\n";
    EXPECT_TRUE(cut.empty()) << cut.size() << " labels cut:\n" << list.str();
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelFitInEachLanguage, ::testing::Values("de", "en"));

TEST_F(PanelFitTest, TheScrollRangeReachesTheLowestControl) {
    std::vector<std::string> scrolling, wrong;
    ForEveryItem([&](const std::string& guid) {
        const int lowest = LowestShown();
        const bool passes = lowest > kPanelHeight;
        if (passes) scrolling.push_back(guid);
        const QWidget* viewport = form_->Panel().ScrollBox()->viewport();
        std::ostringstream fault;
        if (Bar()->isVisibleTo(form_.get()) != passes) fault << "bar shown " << Bar()->isVisibleTo(form_.get()) << "; ";
        if (viewport->height() + Bar()->maximum() < lowest)
            fault << "reaches " << viewport->height() + Bar()->maximum() << " of " << lowest << "; ";
        if (Bar()->value() != 0) fault << "starts at " << Bar()->value() << "; ";
        // Content that fits stands as it always stood: the whole panel, nothing moved.
        if (!passes &&
            (viewport->geometry() != QRect(0, 0, kPanelWidth, kPanelHeight) || Content()->pos() != QPoint(0, 0)))
            fault << "fitting content moved; ";
        if (!fault.str().empty()) wrong.push_back(guid + ": " + fault.str());
    });
    std::ostringstream list;
    for (const std::string& w : wrong) list << w << "\n";
    EXPECT_TRUE(wrong.empty()) << list.str();
    // The items that lost their last rows below the panel's edge scroll now.
    for (const char* guid : {"112388", "112393"})
        EXPECT_NE(std::find(scrolling.begin(), scrolling.end(), guid), scrolling.end()) << guid;
}

TEST_F(PanelFitTest, TheWheelScrollsAPanelThatPassesItsHeightAndANewItemStartsAtTheTop) {
    ASSERT_TRUE(Show("112388"));
    ASSERT_TRUE(Bar()->isVisibleTo(form_.get()));
    ASSERT_GT(Bar()->maximum(), 0);
    // A notch over a line of the panel, or over the crafting costs box, goes up to the panel,
    // which scrolls by the list's step.
    const auto wheel = [](QWidget* over, int angle) {
        const QPointF at(5, 5);
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // As from the window system, which sendEvent is not: it travels on to the parents.
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(over, &event);
    };
    QWidget* line = form_->Panel().Widget("SellPriceLabel");
    QWidget* costRow = Content()->findChild<QWidget*>("ProductLAB_0");
    ASSERT_NE(costRow, nullptr);
    wheel(line, -120);
    EXPECT_EQ(Bar()->value(), std::min(24, Bar()->maximum()));
    wheel(costRow, 120);
    EXPECT_EQ(Bar()->value(), 0);
    for (int i = 0; i < 50; ++i) wheel(costRow, -120);
    EXPECT_EQ(Bar()->value(), Bar()->maximum());
    EXPECT_EQ(Content()->y(), -Bar()->maximum());

    ASSERT_TRUE(Show("112548"));
    EXPECT_EQ(Bar()->value(), 0);
    EXPECT_FALSE(Bar()->isVisibleTo(form_.get()));
    wheel(line, -120);  // nothing to scroll
    EXPECT_EQ(Content()->y(), 0);

    ASSERT_TRUE(Show("112388"));
    EXPECT_EQ(Bar()->value(), 0);
    // The item list's bar: 6 pixels, flat, in the list's colour.
    EXPECT_EQ(Bar()->width(), 6);
    EXPECT_EQ(Bar()->styleSheet(), form_->Control<QScrollArea>("ItemScrollBox")->verticalScrollBar()->styleSheet());
}

}  // namespace
}  // namespace orv::app
