/*
 * Checks how the item panel lays out the lines of a diving bell upgrade: the rarity chance
 * sentence with its label, the allocation line with its icon, and the scrap amount. Each test
 * passes upgrade XML to Show, then reads controls by name through C, Visible and NextTop, all
 * inherited from PanelTest. Positions build on one another: the first line starts at top 120, and
 * each shown line moves NextTop down by its height plus a gap.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "fixture.h"

namespace orv::browser {
namespace {

// Adds nothing to PanelTest, so every Show, C, Visible and NextTop call here is the fixture's own.
class BrowserShipLines : public test::PanelTest {};

// Wraps only the tier elements, so each case writes just its tiers; an empty argument gives an
// upgrade with no tiers at all.
std::string RarityWeight(const std::string& tiers) {
    return "<DivingBellUpgrade><RarityWeightUpgrade>" + tiers + "</RarityWeightUpgrade></DivingBellUpgrade>";
}

TEST_F(BrowserShipLines, RarityWeightSentences) {
    const std::string w = "<AdditionalWeight>5</AdditionalWeight>";
    // One tier takes the singular "Stufe", two take "Stufen … und …"; tiers are named in Rare,
    // Epic, Legendary order, so Rare with Legendary skips Epic.
    for (const auto& [tiers, sentence] : std::vector<std::pair<std::string, std::string>>{
             {"<Rare>" + w + "</Rare>", "Erhöhte Chance, Items der Stufe Selten zu finden."},
             {"<Rare>" + w + "</Rare><Epic>" + w + "</Epic>",
              "Erhöhte Chance, Items der Stufen Selten und Episch zu finden."},
             {"<Epic>" + w + "</Epic><Legendary>" + w + "</Legendary>",
              "Erhöhte Chance, Items der Stufen Episch und Legendär zu finden."},
             {"<Legendary>" + w + "</Legendary>", "Erhöhte Chance, Items der Stufe Legendär zu finden."},
             {"<Rare>" + w + "</Rare><Legendary>" + w + "</Legendary>",
              "Erhöhte Chance, Items der Stufen Selten und Legendär zu finden."}}) {
        // The same panel is shown again on every round, so each expectation also proves that the
        // previous round's values were replaced.
        Show(RarityWeight(tiers));
        EXPECT_EQ(C("RarityWeight").caption, sentence);
        EXPECT_EQ(C("RarityWeightLabel").caption, "Taucherglocke für Raritäten");
        EXPECT_EQ(C("RarityWeightLabel").top, 120);
        EXPECT_EQ(C("RarityWeightLabel").left, 190);
        // The text sits 24 below its label (120 + 24 = 144).
        EXPECT_EQ(C("RarityWeight").top, 144);
        // The next line starts after a 4 pixel gap: with the 34 pixel height seen in
        // DivingBellLinesComeInTheirOrder, that is 144 + 34 + 4 = 182.
        EXPECT_EQ(NextTop(), 144 + C("RarityWeight").height + 4);
    }
}

TEST_F(BrowserShipLines, RarityWeightWithoutTiersShowsNothingOfTheItemBefore) {
    // A tier element without an AdditionalWeight is still enough to show the line.
    Show(RarityWeight("<Rare/>"));
    EXPECT_TRUE(Visible("RarityWeight"));
    Show(RarityWeight(""));
    // The empty upgrade must hide both controls left visible by the Show before, and NextTop falls
    // back to where the line would have started.
    EXPECT_FALSE(Visible("RarityWeight"));
    EXPECT_FALSE(Visible("RarityWeightLabel"));
    EXPECT_EQ(NextTop(), 120);
}

// The one-line label is 250 wide as laid out; the sentences of 36 characters need 252 pixels
// at 7 pixels a character, and the label grows to them.
TEST_F(BrowserShipLines, AllocationWeightLastChildDecides) {
    // The last child decides the word and icon: Zoo gives Tiere, Museum gives Artefakte, and
    // GuildHouse gives Maschinen with icon_options, even after Zoo. "Erhöhte Chancen, Tiere zu
    // finden" has 32 characters, or 224 pixels, so it keeps the 250 of the layout.
    for (const auto& [children, word, icon, width] :
         std::vector<std::tuple<std::string, std::string, std::string, int>>{
             {"<Zoo/>", "Tiere", "icon_zoo_2d", 250},
             {"<Museum/>", "Artefakte", "icon_museum_2d", 252},
             {"<GuildHouse/>", "Maschinen", "icon_options", 252},
             {"<Zoo/><GuildHouse/><TownHall/><Tradeship/>", "Maschinen", "icon_options", 252},
             {"<GuildHouse/><Zoo/>", "Tiere", "icon_zoo_2d", 250}}) {
        Show("<DivingBellUpgrade><AllocationWeightUpgrade>" + children +
             "</AllocationWeightUpgrade></DivingBellUpgrade>");
        EXPECT_EQ(C("AllocationTyp").caption, "Erhöhte Chancen, " + word + " zu finden");
        EXPECT_EQ(C("AllocationTypImage").picture, icon);
        EXPECT_EQ(C("AllocationTypImage").pictureWidth, 24);
        EXPECT_EQ(C("AllocationTyp").left, 190);
        EXPECT_EQ(C("AllocationTyp").width, width);
        // The line stays one line tall whatever its width, so the next line always begins at 145.
        EXPECT_EQ(NextTop(), 145);
    }
    // An upgrade with no child hides the line and its picture after the visible rounds above.
    Show("<DivingBellUpgrade><AllocationWeightUpgrade/></DivingBellUpgrade>");
    EXPECT_FALSE(Visible("AllocationTyp"));
    EXPECT_FALSE(Visible("AllocationTypImage"));
}

TEST_F(BrowserShipLines, DivingBellLinesComeInTheirOrder) {
    // The XML gives the lines in the reverse of their shown order, so the test proves that the
    // panel orders them itself.
    Show(
        "<DivingBellUpgrade><ScrapAmountLevelUpgrade><Value>3</Value></ScrapAmountLevelUpgrade>"
        "<AllocationWeightUpgrade><Zoo/></AllocationWeightUpgrade>"
        "<RarityWeightUpgrade><Rare/></RarityWeightUpgrade></DivingBellUpgrade>");
    EXPECT_EQ(C("RarityWeightLabel").top, 120);
    EXPECT_EQ(C("RarityWeight").height, 34);
    // Allocation follows the rarity block: label top 120, label 24, text 34, gap 4, which gives
    // 182.
    EXPECT_EQ(C("AllocationTyp").top, 120 + 24 + 34 + 4);
    // The scrap line sits 25 below the allocation line's top.
    EXPECT_EQ(C("DivingBellScrapAmount").top, 182 + 25);
    // The Scrap format multiplies the value by ten, so 3 is shown as +30%.
    EXPECT_EQ(C("DivingBellScrapAmount").caption, "+30%");
    EXPECT_EQ(C("DivingBellScrapAmount").width, 180);
}

}  // namespace
}  // namespace orv::browser
