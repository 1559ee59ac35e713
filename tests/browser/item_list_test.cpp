/*
 * Checks how the item browser turns the short item list into tiles. BuildItemList keeps only the
 * chosen region's items and lays them out on a grid six tiles wide, and PlaceOfTile gives the grid
 * place for a tile's number. GuidOfTile reads a GUID back from a clicked tile's name, and the
 * panel test checks that a click on the background keeps the current selection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/item_list.h"
#include "fixture.h"
#include "xml/document.h"

namespace orv::browser {
namespace {

// Seven moderate items with GUIDs 112550 to 112556, plus an arctic item 116000 inserted at index
// 3, so the moderate tiles must skip it and still come out without a gap.
Documents SevenAndOne() {
    std::vector<test::ShortItem> items;
    for (int i = 0; i < 7; ++i) {
        test::ShortItem item;
        item.guid = std::to_string(112550 + i);
        item.name = "Gegenstand " + std::to_string(i);
        item.icon = "icon_" + std::to_string(i);
        items.push_back(item);
    }
    test::ShortItem arctic;
    arctic.guid = "116000";
    arctic.location = kArctic;
    items.insert(items.begin() + 3, arctic);
    Documents docs;
    docs.Adopt(xml::Document::Parse(test::ShortList(items)), xml::Document(), xml::Document());
    return docs;
}

TEST(BrowserItemList, SevenItemsFillOneRowOfSixAndStartTheNext) {
    const auto tiles = BuildItemList(SevenAndOne(), kModerate);
    ASSERT_EQ(tiles.size(), 7u);
    // Each tile is 70 wide on a step of 72, starting at left 8: tile 5 sits at 8 + 5·72 = 368, and
    // tile 6 wraps to the second row at top 72.
    const std::vector<std::pair<int, int>> places{{8, 0}, {80, 0}, {152, 0}, {224, 0}, {296, 0}, {368, 0}, {8, 72}};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i].left, places[i].first) << i;
        EXPECT_EQ(tiles[i].top, places[i].second) << i;
        EXPECT_EQ(tiles[i].width, 70);
        EXPECT_EQ(tiles[i].height, 70);
    }
    EXPECT_EQ(tiles[0].name, "Item112550");
    EXPECT_EQ(tiles[0].guid, "112550");
    EXPECT_EQ(tiles[0].tooltip, "Gegenstand 0");
    EXPECT_EQ(tiles[0].icon, "icon_0");
}

// A list of only some items places them by their number among the shown ones, by the same rule.
TEST(BrowserItemList, PlaceOfTheNthTile) {
    const struct {
        std::size_t index;
        int left, top;
    } cases[] = {{0, 8, 0}, {1, 80, 0}, {5, 368, 0}, {6, 8, 72}, {13, 80, 144}, {1999, 80, 333 * 72}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceOfTile(c.index).left, c.left) << c.index;
        EXPECT_EQ(PlaceOfTile(c.index).top, c.top) << c.index;
    }
}

TEST(BrowserItemList, RegionsAreSeparateAndRebuildsAreIdentical) {
    const Documents docs = SevenAndOne();
    const auto arctic = BuildItemList(docs, kArctic);
    ASSERT_EQ(arctic.size(), 1u);
    EXPECT_EQ(arctic[0].name, "Item116000");
    EXPECT_EQ(arctic[0].left, 8);
    const auto again = BuildItemList(docs, kModerate);
    EXPECT_EQ(again.size(), 7u);
    EXPECT_EQ(again[6].name, BuildItemList(docs, kModerate)[6].name);
}

TEST(BrowserItemList, TileClickNameRule) {
    EXPECT_EQ(GuidOfTile("ItemScrollBox"), std::nullopt);
    EXPECT_EQ(GuidOfTile("Item112550"), "112550");
    EXPECT_EQ(GuidOfTile("Item 112550 "), "112550");
    // Twenty-four digits follow the prefix; only the first twenty are kept.
    EXPECT_EQ(GuidOfTile("Item123456789012345678901234"), "12345678901234567890");
    EXPECT_EQ(GuidOfTile("Item"), "");
}

class BrowserTileClick : public test::PanelTest {};

TEST_F(BrowserTileClick, BackgroundKeepsTheSelectionATileSelects) {
    Show("");
    EXPECT_FALSE(browser.SelectTile("ItemScrollBox").has_value());
    EXPECT_EQ(browser.SelectedGuid(), test::kItem);
    EXPECT_TRUE(browser.SelectTile("Item112550").has_value());
    EXPECT_EQ(browser.SelectedGuid(), "112550");
    EXPECT_FALSE(Visible("ItemName"));  // a GUID the documents lack leaves the panel empty
}

}  // namespace
}  // namespace orv::browser
