/*
 * Checks the panel header for one item: where the icon, name, rarity, place of use and the two
 * delimiters land around a 128-pixel icon, and how they shift when the icon is smaller or missing.
 * It also checks which rarity word and place icon are chosen, and that effect lines left over from
 * a previously selected item are hidden. Each test selects an item and reads controls back by
 * name, comparing left and top in pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace orv::browser {
namespace {

class BrowserHeader : public test::PanelTest {};

// One expected position in the table below: the control's name with its left and top pixels.
struct Place {
    const char* name;
    int left, top;
};

// At 7 pixels a character "Hier ausgerüstet :" is 126 wide, so its laid-out 112 pixels
// grow and the place of use follows 14 pixels further right than laid out (268).
TEST_F(BrowserHeader, PlacedAroundA128Icon) {
    // ASSERT stops the test here, so the position checks never run on a refresh that did not
    // complete.
    ASSERT_TRUE(Show("<Item><Rarity>Rare</Rarity></Item>").complete);
    EXPECT_EQ(C("AllocationLabel").width, 126);
    // The icon spans 14 to 142, which is where both delimiters start; the texts beside it start 14
    // pixels further on, at 156.
    for (const Place& p : std::vector<Place>{{"ItemImage", 14, 14},
                                             {"ItemName", 156, 24},
                                             {"Delimiter0", 142, 66},
                                             {"Rarity", 156, 71},
                                             {"AllocationLabel", 156, 90},
                                             {"Allocation", 282, 90},
                                             {"Delimiter1", 142, 112},
                                             {"AllocationImage", 14, 162},
                                             {"SelectedGUIDLabel", 13, 148}}) {
        EXPECT_EQ(C(p.name).left, p.left) << p.name;
        EXPECT_EQ(C(p.name).top, p.top) << p.name;
        EXPECT_TRUE(Visible(p.name)) << p.name;
    }
    EXPECT_EQ(C("ItemName").caption, "Geballastete Taucherglocke");
    EXPECT_EQ(C("SelectedGUIDLabel").caption, test::kItem);
    EXPECT_EQ(C("Rarity").caption, "Selten");
    EXPECT_EQ(C("AllocationLabel").caption, "Hier ausgerüstet :");
    EXPECT_EQ(C("Allocation").caption, "Bergungsschiff");
    EXPECT_EQ(C("ItemImage").picture, "icon_diving_bell_3");
    EXPECT_EQ(C("AllocationImage").picture, "icon_ship_diving_vessel");
    // The first line starts below the header.
    EXPECT_EQ(NextTop(), 120);
    // The cost box shares the name's left edge, so it follows the icon as well.
    EXPECT_EQ(C(kProductListBox).left, 156);
}

TEST_F(BrowserHeader, SmallerIconMovesTheHeader) {
    // Half the default 128: everything beside or below the icon moves by 64, as 156 − 64 = 92 for
    // the name, 142 − 64 = 78 for the delimiter and 162 − 64 = 98 for the place icon.
    images.SetSize("icon_diving_bell_3", 64, 64);
    Show("");
    EXPECT_EQ(C("ItemImage").width, 64);
    EXPECT_EQ(C("ItemName").left, 92);
    EXPECT_EQ(C("Delimiter1").left, 78);
    EXPECT_EQ(C("AllocationImage").top, 98);
    EXPECT_EQ(C(kProductListBox).left, 92);
}

TEST_F(BrowserHeader, MissingPicturesLeaveThePicturesEmpty) {
    images.SetMissing("icon_diving_bell_3");
    images.SetMissing("icon_ship_diving_vessel");
    Show("");
    EXPECT_EQ(C("ItemImage").pictureSource, PictureSource::None);
    EXPECT_EQ(C("AllocationImage").pictureSource, PictureSource::None);
    EXPECT_TRUE(Visible("AllocationImage"));
    // Unlike a smaller picture, a missing one does not move the header: the name stays at 156 as
    // with a 128 icon.
    EXPECT_EQ(C("ItemName").left, 156);
}

TEST_F(BrowserHeader, RarityWords) {
    // Rarity words are matched without letter case, an unknown rarity gives an empty caption, and
    // an item without a Rarity element reads as common.
    for (const auto& [values, word] :
         std::vector<std::pair<std::string, std::string>>{{"<Item><Rarity>Legendary</Rarity></Item>", "Legendär"},
                                                          {"<Item><Rarity>LEGENDARY</Rarity></Item>", "Legendär"},
                                                          {"<Item><Rarity>Uncommon</Rarity></Item>", "Ungewöhnlich"},
                                                          {"<Item><Rarity>Quest</Rarity></Item>", ""},
                                                          {"<Item><TradePrice>10</TradePrice></Item>", "Gewöhnlich"}}) {
        Show(values);
        EXPECT_EQ(C("Rarity").caption, word) << values;
    }
}

TEST_F(BrowserHeader, PlaceOfUseIcons) {
    for (const auto& [place, icon] :
         std::vector<std::pair<std::string, std::string>>{{"Handelskammer", "icon_guildhouse"},
                                                          {"Rathaus", "icon_townhall"},
                                                          {"Hafenmeisterei", "icon_harbour_kontor"},
                                                          {"Bergungsschiff", "icon_ship_diving_vessel"},
                                                          {"Kriegsschiff", "icon_ship_battle_cruiser"},
                                                          {"Luftschiff", "icon_airship"},
                                                          {"Schiffe", "icon_shipgroup"},
                                                          {"Lodge", ""}}) {
        test::ShortItem item;
        item.allocation = place;
        // The place of use comes from the short item's allocation, not from the values, so each
        // pass loads its own list and selects the item itself.
        Load(test::ShortList({item}), test::AssetList({test::Asset(test::kItem, "")}), test::GermanPool({}));
        Select(test::kItem);
        // A place without an icon of its own leaves the picture name empty.
        EXPECT_EQ(C("AllocationImage").picture, icon) << place;
    }
}

TEST_F(BrowserHeader, AnItemWithoutEffectsHidesTheLinesOfThePreviousOne) {
    Show("<FactoryUpgrade><ProductivityUpgrade><Value>25</Value></ProductivityUpgrade></FactoryUpgrade>");
    EXPECT_TRUE(Visible("Productivity"));
    // Selecting an item without effects hides the productivity line the first one showed and
    // brings the first line back up to 120, right below the header.
    Show("");
    EXPECT_FALSE(Visible("Productivity"));
    EXPECT_FALSE(Visible("ProductivityLabel"));
    EXPECT_FALSE(Visible("ProductivityImage"));
    EXPECT_EQ(NextTop(), 120);
}

}  // namespace
}  // namespace orv::browser
