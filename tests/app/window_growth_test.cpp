// The window as players resize it: larger, the list takes the width (more tiles to a row) and
// both the list and the panel the height; at the laid-out size everything stands as laid out;
// smaller, the client keeps its layout and the window's frame scrolls. A kept place larger than
// the screen (a higher scale factor since) opens inside the screen.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/developer_buttons.h"
#include "app/focus_ring.h"
#include "app/panel_view.h"
#include "app/tile_grid.h"
#include "app/window_growth.h"
#include "app/window_place.h"
#include "window_fixture.h"

namespace orv::app {
namespace {

class WindowGrowthTest : public test::WindowTest {
protected:
    static QScrollArea* Frame(const TMainForm& form) { return form.findChild<QScrollArea*>("MainFrame"); }
    // Every control a player uses lies whole inside the client, and no step button shows.
    static void ExpectPlayerControlsInside(const TMainForm& form) {
        const QRect client(QPoint(0, 0), form.Client()->size());
        for (const QWidget* w : form.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isHidden()) continue;
            EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
            EXPECT_FALSE(w->objectName().endsWith("Btn") && w->x() == kDeveloperButtonLeft)
                << w->objectName().toStdString();
        }
    }
};

TEST_F(WindowGrowthTest, TheListAndThePanelTakeTheRoomOfALargerWindow) {
    auto form = Start();
    Activate(*form);
    form->resize(1153 + 447, 864 + 236);
    test::Settle();
    EXPECT_EQ(form->Client()->size(), QSize(1600, 1100));
    EXPECT_EQ(form->Control("ItemScrollBox")->geometry(), QRect(219, 13, 442 + 447, 800 + 236));
    EXPECT_EQ(form->Control("ItemPanel")->geometry(), QRect(667 + 447, 13, 462, 800 + 236));
    EXPECT_EQ(form->Control("CloseBtn")->geometry(), QRect(831 + 447, 819 + 236, 300, 35));
    EXPECT_EQ(form->Control("ResetBtn")->geometry(), QRect(24, 819 + 236, 300, 35));
    EXPECT_EQ(form->Control("LocationOldWorldBtn")->geometry(), QRect(24, 196, 176, 35));
    // Six more tiles to a row: the seventh stands in the first row.
    EXPECT_EQ(form->Tiles().Columns(), 12u);
    const std::vector<QLabel*> tiles = form->Tiles().ShownTiles();
    ASSERT_GT(tiles.size(), 7u);
    EXPECT_EQ(tiles[6]->pos(), QPoint(8 + 6 * 72, 0));
    // The panel's scroll box fills the taller panel.
    EXPECT_EQ(form->Panel().ScrollBox()->geometry(), QRect(0, 0, 462, 800 + 236));
    EXPECT_FALSE(Frame(*form)->verticalScrollBar()->isVisible());
    ExpectPlayerControlsInside(*form);

    // Back at the laid-out size, everything stands where the layout puts it.
    form->resize(1153, 864);
    test::Settle();
    for (const char* name : {"ItemScrollBox", "ItemPanel", "CloseBtn", "ResetBtn", "larchmere", "RemarkPanel"})
        EXPECT_EQ(form->Control(name)->geometry(), LaidOutPlace(name)) << name;
    EXPECT_EQ(form->Tiles().Columns(), 6u);
    ExpectPlayerControlsInside(*form);
}

TEST_F(WindowGrowthTest, ASmallerWindowScrollsTheLayoutInsteadOfCuttingIt) {
    auto form = Start();
    Activate(*form);
    form->resize(900, 600);
    test::Settle();
    EXPECT_EQ(form->Client()->size(), QSize(1153, 864));
    EXPECT_EQ(form->Control("CloseBtn")->geometry(), LaidOutPlace("CloseBtn"));
    EXPECT_TRUE(Frame(*form)->verticalScrollBar()->isVisible());
    EXPECT_TRUE(Frame(*form)->horizontalScrollBar()->isVisible());
    EXPECT_GE(Frame(*form)->verticalScrollBar()->maximum() + Frame(*form)->viewport()->height(), 864);
    ExpectPlayerControlsInside(*form);
}

// The place kept at scale 1 is larger than the screen the window opens on now (here the test
// screen, smaller than the layout as a 1920 × 1200 screen is at scale 2): it opens inside it.
TEST_F(WindowGrowthTest, AKeptPlaceLargerThanTheScreenOpensInsideIt) {
    rememberPlace_ = true;
    SaveWindowPlace(sandbox_ / "config" / "Orvelin" / "Orvelin.ini", QRect(-40, 20, 2306, 1730));
    MainFormOptions options = Options();
    options.fitScreen = true;
    TMainForm form(options);
    Activate(form);
    const QRect area = form.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(form.frameGeometry())) << area.width() << "x" << area.height();
    EXPECT_LE(form.minimumWidth(), area.width());
    // What does not fit scrolls; nothing is cut off.
    EXPECT_EQ(form.Client()->size(), QSize(1153, 864));
}

// Tab walks the controls in the order they stand, and every stop shows the ring around it. The
// region buttons are one stop, as a group of choices is: the arrow keys move between them.
TEST_F(WindowGrowthTest, TabWalksTheControlsInOrderWithAVisibleRing) {
    auto form = Start();
    Activate(*form);
    form->activateWindow();
    form->Control("ItemScrollBox")->setFocus(Qt::TabFocusReason);
    const FocusRing* ring = form->findChild<FocusRing*>("FocusRing");
    ASSERT_NE(ring, nullptr);
    const QStringList expected{"ItemPanelScrollBox", "ResetBtn",     "LanguageChoice", "CloseBtn",
                               "LocationOldWorldBtn", "SearchEdit",  "RarityFilter",   "PlaceFilter",
                               "EffectFilter",       "TargetFilter", "SortOrder",      "FavouritesOnlyBtn",
                               "ShowNamesBtn",       "ResetFiltersBtn", "ItemScrollBox"};
    QStringList walked;
    for (int i = 0; i < expected.size(); ++i) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        walked << focus->objectName();
        EXPECT_EQ(ring->Around(), focus) << focus->objectName().toStdString();
        EXPECT_TRUE(ring->geometry().contains(
            focus->geometry().translated(focus->parentWidget()->mapTo(form->Client(), QPoint(0, 0)))))
            << focus->objectName().toStdString();
    }
    EXPECT_EQ(walked, expected);
}

TEST(WindowPlace, FitIntoKeepsAPlaceThatFitsAndPullsInOneThatDoesNot) {
    const QRect area(0, 0, 960, 600);
    EXPECT_EQ(FitInto(QRect(10, 20, 800, 500), area, QSize(0, 30)), QRect(10, 20, 800, 500));
    EXPECT_EQ(FitInto(QRect(0, 0, 2306, 1730), area, QSize(0, 30)), QRect(0, 0, 960, 570));
    EXPECT_EQ(FitInto(QRect(500, 400, 800, 500), area, QSize(0, 30)), QRect(160, 70, 800, 500));
    EXPECT_EQ(FitInto(QRect(-300, -300, 400, 300), area, QSize(0, 0)), QRect(0, 0, 400, 300));
}

}  // namespace
}  // namespace orv::app
