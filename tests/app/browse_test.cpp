// Browsing: the tiles of a region, clicks on the list, the region buttons, the detail panel
// header and its messages, keys and the wheel.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "app/panel_view.h"
#include "app/tile_grid.h"
#include "window_fixture.h"

namespace orv::app {
namespace {

using test::Item;

// One percental productivity effect of 20, which the panel shows as "+20%".
constexpr const char* kProductivity =
    "<FactoryUpgrade><ProductivityUpgrade><Value>20</Value><Percental>1</Percental></ProductivityUpgrade>"
    "</FactoryUpgrade>";

// Seven Old World items (the first with one effect line) and three Arctic ones.
std::vector<Item> DataSet() {
    // Braced items fill guid, name, location, rarity and values in that order; icon and allocation
    // keep their defaults, so every item has icon_test and Bergungsschiff. 112551's rarity is
    // upper case, and 112558's trade price "12x" is no number.
    return {
        {"112548", "Bergungskompass", "Moderate", "Rare", kProductivity},
        {"112550", "Werkmeisters Zollstock", "Moderate", "Uncommon"},
        {"112552", "Dritter", "Moderate"},
        {"112553", "Vierter", "Moderate"},
        {"112554", "Fünfter", "Moderate"},
        {"112555", "Sechster", "Moderate"},
        {"112556", "Siebter", "Moderate"},
        {"112551", "Polarlaterne", "Arctic", "LEGENDARY"},
        {"112557", "Eisbrecher", "Arctic"},
        {"112558", "Schlitten", "Arctic", "Epic", "<Item><TradePrice>12x</TradePrice></Item>"},
    };
}

// The icons are filled with one colour, so the centre pixel stands for the whole picture.
QColor MiddleColour(const QLabel* picture) {
    const QImage image = picture->pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The square a tile draws its 64-pixel icon in: its top left corner.
QRect IconSquare(const QWidget* tile) { return QRect(tile->pos(), QSize(64, 64)); }

// The names of the tiles the list shows, in the order shown.
QStringList TileNames(TMainForm& form) {
    // Besides collecting the names, checks that every tile the grid reports as shown is not
    // hidden.
    QStringList names;
    for (const QLabel* tile : form.Tiles().ShownTiles()) {
        EXPECT_FALSE(tile->isHidden()) << tile->objectName().toStdString();
        names << tile->objectName();
    }
    return names;
}

class BrowseTest : public test::WindowTest {
protected:
    // After activation the first Old World item is selected: the tests below expect 112548 without
    // choosing it.
    void SetUp() override {
        form_ = Start(DataSet());
        Activate(*form_);
    }
    // Sets the selection directly and redraws the panel, with no click or key involved.
    void Select(const char* guid) {
        form_->Browser().SetSelectedGuid(guid);
        form_->RefreshDetailPanel();
    }
    QWidget* Panel(const char* name) const { return form_->Panel().Widget(name); }

    std::unique_ptr<TMainForm> form_;
};

TEST_F(BrowseTest, SevenItemsFillTheFirstRowAndStartTheSecond) {
    EXPECT_EQ(TileNames(*form_), QStringList({"Item112548", "Item112550", "Item112552", "Item112553", "Item112554",
                                              "Item112555", "Item112556"}));
    // Tiles are 70 wide with a 2-pixel gap, so the lefts step by 72 from 8; six fit a row, and the
    // seventh wraps to (8, 72).
    const int lefts[] = {8, 80, 152, 224, 296, 368};
    const char* guids[] = {"112548", "112550", "112552", "112553", "112554", "112555"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Tile(*form_, guids[i])->geometry(), QRect(lefts[i], 0, 70, 70)) << guids[i];
    auto* seventh = qobject_cast<QLabel*>(Tile(*form_, "112556"));
    EXPECT_EQ(seventh->geometry(), QRect(8, 72, 70, 70));
    EXPECT_EQ(seventh->toolTip(), "Siebter");
    // The pixmap keeps its 64-pixel logical size whatever the screen's scale factor.
    EXPECT_EQ(seventh->pixmap().deviceIndependentSize(), QSizeF(64, 64));
    EXPECT_EQ(seventh->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_FALSE(seventh->hasScaledContents());
    EXPECT_EQ(MiddleColour(seventh), test::kItemColour);
}

TEST_F(BrowseTest, ClickOnTheBackgroundKeepsTheSelection) {
    QWidget* content = form_->Control<QScrollArea>("ItemScrollBox")->widget();
    // The first tile covers x 8 to 77 and the second starts at 80, so x 79 hits the gap, not a
    // tile.
    test::Click(content, QPoint(79, 35));  // the two pixels between the first two tiles
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112548");
    // The second row ends at y 141, so (200, 600) in the viewport lies below every tile.
    test::Click(form_->Control<QScrollArea>("ItemScrollBox")->viewport(), QPoint(200, 600));
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112548");
    EXPECT_EQ(Caption(*form_, "SelectedGUIDLabel"), "112548");
}

TEST_F(BrowseTest, ClickOnATileShowsItsItem) {
    test::Click(Tile(*form_, "112550"), QPoint(30, 30));
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112550");
    EXPECT_EQ(Caption(*form_, "ItemName"), "Werkmeisters Zollstock");
    EXPECT_EQ(Caption(*form_, "SelectedGUIDLabel"), "112550");
    EXPECT_EQ(Caption(*form_, "Rarity"), QStringLiteral("Ungewöhnlich"));
    EXPECT_TRUE(Panel("ProductivityImage")->isHidden());  // the previous item's line is gone
    const QFrame* frame = form_->Tiles().SelectionFrame();
    EXPECT_TRUE(frame->isVisibleTo(form_.get()));
    // The frame sits on the 64-pixel icon square at the tile's top left corner, not on the whole
    // 70-pixel tile.
    EXPECT_EQ(frame->geometry(), IconSquare(Tile(*form_, "112550")));
    EXPECT_TRUE(messages_.empty());
}

// The panel shows an item the list shows: a region that lacks the panel's item shows its first.
TEST_F(BrowseTest, RegionButtonsRebuildTheListAndThePanelFollowsIt) {
    auto* location = form_->Control<QLabel>("LocationImage");
    EXPECT_EQ(location->size(), QSize(176, 176));
    EXPECT_EQ(MiddleColour(location), test::kOldWorldColour);

    form_->Control<QPushButton>("LocationArcticBtn")->click();
    // Only the three Arctic items remain, in data order.
    EXPECT_EQ(TileNames(*form_), QStringList({"Item112551", "Item112557", "Item112558"}));
    EXPECT_EQ(MiddleColour(location), test::kArcticColour);
    EXPECT_TRUE(form_->Control<QPushButton>("LocationArcticBtn")->isChecked());
    EXPECT_FALSE(form_->Control<QPushButton>("LocationOldWorldBtn")->isChecked());
    // 112548 is not in the Arctic list, so the panel moves to that list's first item.
    EXPECT_EQ(Caption(*form_, "SelectedGUIDLabel"), "112551");  // the Arctic list's first
    EXPECT_TRUE(form_->Tiles().SelectionFrame()->isVisibleTo(form_.get()));

    form_->Control<QPushButton>("LocationArcticBtn")->click();  // pressed again: the same list
    EXPECT_EQ(TileNames(*form_).size(), 3);

    form_->Control<QPushButton>("LocationOldWorldBtn")->click();
    EXPECT_EQ(TileNames(*form_).size(), 7);
    EXPECT_EQ(MiddleColour(location), test::kOldWorldColour);
    // The Arctic item shown last is not in the Old World list either, so the first Old World tile
    // is selected again.
    EXPECT_EQ("Item" + Caption(*form_, "SelectedGUIDLabel"), TileNames(*form_).front());
}

TEST_F(BrowseTest, HeaderOfAnItemWithA128PixelIcon) {
    EXPECT_EQ(Panel("ItemImage")->geometry(), QRect(14, 14, 128, 128));
    EXPECT_EQ(Place(Panel("ItemName")), QPoint(156, 24));
    EXPECT_EQ(Place(Panel("Delimiter0")), QPoint(142, 66));
    EXPECT_EQ(Place(Panel("Rarity")), QPoint(156, 71));
    EXPECT_EQ(Place(Panel("Allocation")), QPoint(268, 90));
    EXPECT_EQ(Place(Panel("Delimiter1")), QPoint(142, 112));
    EXPECT_EQ(Place(Panel("AllocationImage")), QPoint(14, 162));
    // The first effect line: icon, caption and value on the row at 120.
    EXPECT_EQ(Place(Panel("ProductivityImage")), QPoint(156, 120));
    // The caption starts 34 pixels right of the effect icon, on the same row.
    EXPECT_EQ(Place(Panel("ProductivityLabel")), QPoint(190, 120));
    EXPECT_EQ(Caption(*form_, "Productivity"), "+20%");
    for (const char* name : {"ItemImage", "ItemName", "Rarity", "Allocation", "AllocationLabel", "Delimiter0",
                             "Delimiter1", "SelectedGUIDLabel", "ProductivityImage", "ProductivityLabel"})
        EXPECT_TRUE(Panel(name)->isVisibleTo(form_.get())) << name;
    // The control is looked up by that name on the form, not on the panel.
    EXPECT_TRUE(form_->Control("larchmere")->isVisibleTo(form_.get()));
    EXPECT_FALSE(qobject_cast<QLabel*>(Panel("ProductivityImage"))->pixmap().isNull());
    EXPECT_EQ(Caption(*form_, "Allocation"), "Bergungsschiff");
}

// A rarity in upper case and a missing one still get a German word; no rarity reads as common.
TEST_F(BrowseTest, RarityWords) {
    const struct {
        const char* guid;
        QString word;
    } cases[] = {
        {"112548", "Selten"}, {"112551", QStringLiteral("Legendär")}, {"112557", QStringLiteral("Gewöhnlich")}};
    for (const auto& c : cases) {
        Select(c.guid);
        EXPECT_EQ(Caption(*form_, "Rarity"), c.word) << c.guid;
    }
}

TEST_F(BrowseTest, AValueThatIsNoNumberIsToldOnceAndTheWindowGoesOn) {
    // 112558's trade price "12x" is the value that is no number.
    Select("112558");
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.contains("112558")) << messages_[0].text.toStdString();
    EXPECT_EQ(Caption(*form_, "SelectedGUIDLabel"), "112558");  // the header was drawn
    test::Click(Tile(*form_, "112550"), QPoint(10, 10));
    EXPECT_EQ(Caption(*form_, "ItemName"), "Werkmeisters Zollstock");
    // Showing another item adds no second message.
    EXPECT_EQ(messages_.size(), 1u);
}

// Keys go to the scroll box, which moves the selection by one tile sideways or one row of six up
// and down.
TEST_F(BrowseTest, ArrowKeysMoveTheSelectionAndShowTheItem) {
    QWidget* box = form_->Control("ItemScrollBox");
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112550");
    EXPECT_EQ(form_->Tiles().SelectionFrame()->geometry(), IconSquare(Tile(*form_, "112550")));
    QTest::keyClick(box, Qt::Key_Left);
    // Left returns to 112548; Down then goes to the same column of the second row, 112556.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112556");
    QTest::keyClick(box, Qt::Key_Down);  // no row below: the frame stays
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112556");
    EXPECT_EQ(Caption(*form_, "ItemName"), "Siebter");
    // Up from the second row goes back to the first tile of the first row.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112548");
}

// The name keeps its laid-out width; a name of more lines than its 46 pixels hold grows
// downwards, and the header below it moves down with it.
TEST_F(BrowseTest, TheItemNameKeepsItsWidthAndGrowsForMoreLines) {
    auto* name = qobject_cast<QLabel*>(Panel("ItemName"));
    EXPECT_EQ(name->size(), QSize(270, 46));  // a short name: as laid out
    const int delimiterTop = Panel("Delimiter0")->y();
    // The name cannot fit one line in 270 pixels, so it must wrap.
    Item long_{"112548", "Ein sehr langer Name, der gewiss nicht in eine einzige Zeile des Kopfes passt", "Moderate",
               "Rare"};
    long_.values = kProductivity;
    // The form is filled again with only this item and then activated, so the panel is laid out
    // for the long name.
    ReplaceData(*form_, {long_});
    form_->FormActivate();
    EXPECT_EQ(name->font().family(), test::kWindowFamily);
    EXPECT_TRUE(name->wordWrap());
    EXPECT_EQ(name->width(), 270);
    EXPECT_GT(name->height(), 46);
    EXPECT_EQ(name->height(), name->heightForWidth(270));
    // Everything below moves by the name's extra height: a name of 92 pixels moves Delimiter0 46
    // pixels down.
    EXPECT_EQ(Panel("Delimiter0")->y(), delimiterTop + name->height() - 46);
}

TEST_F(BrowseTest, TheSelectionFrameIsCentredOnTheIcon) {
    const QWidget* content = form_->Control<QScrollArea>("ItemScrollBox")->widget();
    // The first row touches the content's top edge, so a frame larger than the icon must still fit
    // there.
    for (const char* guid : {"112548", "112556"}) {  // the first row, where the list's edge is, and the second
        SCOPED_TRACE(guid);
        test::Click(Tile(*form_, guid), QPoint(30, 30));
        const QRect frame = form_->Tiles().SelectionFrame()->geometry();
        // The frame may be larger than the icon square; only their centres have to match.
        EXPECT_EQ(frame.center(), IconSquare(Tile(*form_, guid)).center());
        EXPECT_TRUE(content->rect().contains(frame));  // drawn whole
    }
}

// WCAG's contrast ratio of two opaque colours.
double Contrast(const QColor& a, const QColor& b) {
    // Relative luminance: each sRGB channel is linearised, below 0.03928 by a straight division,
    // above by the 2.4 power curve, and then weighted by how bright the eye finds it.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The ratio runs from 1 for equal colours to 21 for white on black: (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(BrowseTest, TheItemNameReadsOnThePanel) {
    const QColor text = Panel("ItemName")->palette().color(QPalette::WindowText);
    const QColor panel = form_->Control("ItemPanel")->palette().color(QPalette::Window);
    EXPECT_EQ(text, QColor(255, 251, 240));  // the panel's cream
    // 4.5 is WCAG's AA minimum for normal-sized text.
    EXPECT_GE(Contrast(text, panel), 4.5) << Contrast(text, panel);
}

TEST_F(BrowseTest, AnItemIsShownWithTheListOfItsRegion) {
    // Showing an item of the other region switches the region first and then frames its tile.
    ASSERT_TRUE(form_->ShowItem("112557"));  // an Arctic item
    EXPECT_TRUE(form_->Control<QPushButton>("LocationArcticBtn")->isChecked());
    EXPECT_EQ(Caption(*form_, "SelectedGUIDLabel"), "112557");
    EXPECT_EQ(Caption(*form_, "ItemName"), "Eisbrecher");
    EXPECT_TRUE(form_->Tiles().SelectionFrame()->isVisibleTo(form_.get()));
    EXPECT_EQ(form_->Tiles().SelectionFrame()->geometry(), IconSquare(Tile(*form_, "112557")));

    ASSERT_TRUE(form_->ShowItem("112550"));  // back in the Old World
    EXPECT_TRUE(form_->Control<QPushButton>("LocationOldWorldBtn")->isChecked());
    EXPECT_EQ(Caption(*form_, "ItemName"), "Werkmeisters Zollstock");

    // An unknown GUID returns false and leaves selection, panel and messages as they were.
    EXPECT_FALSE(form_->ShowItem("999999"));  // not in the data: nothing changes
    EXPECT_EQ(Caption(*form_, "SelectedGUIDLabel"), "112550");
    EXPECT_TRUE(messages_.empty());
}

class ScrollingTest : public test::WindowTest {};

TEST_F(ScrollingTest, EachNotchMovesTheListBy24Pixels) {
    std::vector<Item> many;
    // Ninety items, GUIDs 200000 to 200089, each with default icon and region.
    for (int i = 0; i < 90; ++i) many.push_back({std::to_string(200000 + i), "Ding"});
    auto form = Start(many);
    Activate(*form);
    QScrollBar* bar = form->Control<QScrollArea>("ItemScrollBox")->verticalScrollBar();
    // Ninety items at six per row make 15 rows: 14 steps of 72 plus the last tile's 70, 1078
    // pixels.
    EXPECT_EQ(form->Control<QScrollArea>("ItemScrollBox")->widget()->height(), 14 * 72 + 70);
    QWidget* viewport = form->Control<QScrollArea>("ItemScrollBox")->viewport();
    const auto wheel = [&](int angle) {
        const QPointF at(100, 100);
        // The angle delta carries the wheel: 120 is one notch, and a negative value scrolls down.
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    ASSERT_EQ(bar->value(), 0);
    wheel(120);  // upwards at the top: stays
    EXPECT_EQ(bar->value(), 0);
    wheel(-120);
    // One notch down moves the list by 24 pixels.
    EXPECT_EQ(bar->value(), 24);
    wheel(-240);
    // Two notches at once move 48 more: 24 + 48 = 72.
    EXPECT_EQ(bar->value(), 72);
    wheel(-60);  // half a notch waits for the other half
    EXPECT_EQ(bar->value(), 72);
    wheel(-60);
    // The two halves add up to one notch, so the list moves 24 to 96.
    EXPECT_EQ(bar->value(), 96);
    // A hundred more notches would pass the end, so the value stops at the maximum.
    for (int i = 0; i < 100; ++i) wheel(-120);
    EXPECT_EQ(bar->value(), bar->maximum());

    // Over the scroll bar itself a notch moves the list by the same step.
    const QPointF onBar(3, 100);
    QWheelEvent up(onBar, bar->mapToGlobal(onBar), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &up);
    // The notch over the bar moves up by the same 24 pixels as over the list.
    EXPECT_EQ(bar->value(), bar->maximum() - 24);
}

class DocumentProblemTest : public test::WindowTest {};

TEST_F(DocumentProblemTest, ABrokenFileIsToldOnceByName) {
    auto form = Start(DataSet());
    // An unclosed TextExport breaks GermanPool.xml, and ProjectilePool.xml goes missing, both
    // before the window activates.
    test::WriteBytes(form->Folders().XmlFolder / "GermanPool.xml", "<TextExport><Text>");
    std::filesystem::remove(form->Folders().XmlFolder / "ProjectilePool.xml");
    Activate(*form);
    // One message per broken file, in the order German pool then projectile pool.
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_TRUE(messages_[0].text.contains("GermanPool.xml")) << messages_[0].text.toStdString();
    EXPECT_TRUE(messages_[1].text.contains("ProjectilePool.xml")) << messages_[1].text.toStdString();
    EXPECT_EQ(TileNames(*form).size(), 7);  // the window stays usable
    // Activating again reports neither file a second time.
    form->FormActivate();
    EXPECT_EQ(messages_.size(), 2u);
}

}  // namespace
}  // namespace orv::app
