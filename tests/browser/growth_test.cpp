// No text is cut: labels grow for texts longer than their laid-out size, and everything placed
// after or below them moves along. With the fixed measurer a character is 7 pixels wide and a
// line 17 pixels high.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace orv::browser {
namespace {

class LabelGrowth : public test::PanelTest {
protected:
    RefreshResult ShowItem(const test::ShortItem& item, const std::string& values, const std::string& standard = "",
                           const std::vector<std::string>& extraAssets = {},
                           const std::vector<std::pair<std::string, std::string>>& moreTexts = {}) {
        std::vector<std::string> assets{test::Asset(item.guid, values, standard)};
        assets.insert(assets.end(), extraAssets.begin(), extraAssets.end());
        auto texts = test::DefaultTexts();
        texts.insert(texts.end(), moreTexts.begin(), moreTexts.end());
        Load(test::ShortList({item}), test::AssetList(assets), test::GermanPool(texts));
        return Select(item.guid);
    }
    int Right(const char* name) const { return C(name).left + C(name).width; }
};

// A right-aligned label keeps its right edge, a centred one its centre, a left-aligned one its
// left edge; the next refresh starts from the laid-out size again.
TEST_F(LabelGrowth, SingleLineLabelsGrowToTheirTextAndBackAgain) {
    test::ShortItem item;
    item.guid = "12345678901234567890";  // 140 pixels on a label of 128
    const std::string destroyed =
        "<Item><HasAction>1</HasAction><TradePrice>4000000000000</TradePrice></Item>"
        "<ItemAction><IsDestroyedAfterCooldown>1</IsDestroyedAfterCooldown></ItemAction>";
    ASSERT_TRUE(ShowItem(item, destroyed).complete);
    EXPECT_EQ(C("SelectedGUIDLabel").width, 140);
    EXPECT_EQ(C("SelectedGUIDLabel").left, 13 - 6);
    EXPECT_EQ(C("Sellprice").caption, "1.000.000.000.000");
    EXPECT_EQ(C("Sellprice").width, 119);
    EXPECT_EQ(Right("Sellprice"), 266 + 77);
    EXPECT_EQ(C("ActionDestroyed").width, 189);  // "Wird nach Gebrauch zerstört"
    EXPECT_EQ(C("ActionDestroyed").left, 190);
    EXPECT_EQ(C("ActionDestroyed").height, 21);

    ASSERT_TRUE(ShowItem(test::ShortItem{}, "<Item><TradePrice>80000</TradePrice></Item>").complete);
    EXPECT_EQ(C("SelectedGUIDLabel").width, 128);
    EXPECT_EQ(C("SelectedGUIDLabel").left, 13);
    EXPECT_EQ(C("Sellprice").width, 77);
    EXPECT_EQ(C("Sellprice").left, 266);
}

// A single-line label with a line break grows in height, and the lines below move down.
TEST_F(LabelGrowth, ASingleLineLabelOfTwoLinesMovesTheNextLineDown) {
    const std::string buff = test::Asset(
        "900", "<Buff><PossibleFluffTexts><Item><FluffText>5002</FluffText></Item></PossibleFluffTexts></Buff>",
        "<InfoDescription>5000</InfoDescription>");
    ASSERT_TRUE(ShowItem(test::ShortItem{},
                         "<Item><HasAction>1</HasAction></Item><ItemAction><ActiveBuff>900</ActiveBuff>"
                         "<ActionDuration>1000</ActionDuration></ItemAction>",
                         "", {buff}, {{"5002", "Die Alte Welt<br/>und die Neue"}})
                    .complete);
    EXPECT_EQ(C("TreasureRegionLabel").caption, "Die Alte Welt\nund die Neue");
    EXPECT_EQ(C("TreasureRegionLabel").top, 172);
    EXPECT_EQ(C("TreasureRegionLabel").height, 34);  // two lines instead of 21 pixels
    EXPECT_EQ(C("ActionDurationLabel").top, 172 + 26 + 13);
}

// The morale texts keep their 180 × 21 pixels while they fit; a longer one grows downwards and
// the next line moves down by as much.
TEST_F(LabelGrowth, WrappedLabelOfFixedSizeGrowsDownwards) {
    const std::string buffValues =
        "<AttackerUpgrade><MoraleDamage><Item><MinDamageFactor>1</MinDamageFactor></Item>"
        "</MoraleDamage></AttackerUpgrade><KontorUpgrade><HappinessIgnoresMorale>1"
        "</HappinessIgnoresMorale></KontorUpgrade>";
    const std::string item =
        "<Item><HasAction>1</HasAction></Item><ItemAction><ActiveBuff>900</ActiveBuff></ItemAction>";
    for (const auto& [text, height] : std::vector<std::pair<std::string, int>>{
             {"Kurz und kühn.", 21},
             // Four lines of at most 25 characters.
             {"Verursacht bei gegnerischen Schiffen zusätzlichen Moralschaden.", 68}}) {
        ASSERT_TRUE(ShowItem(test::ShortItem{}, item, "", {test::Asset("900", buffValues)},
                             {{"21586", text}, {"20326", "Stählern."}})
                        .complete);
        EXPECT_EQ(C("MoralDamage").top, 140) << text;
        EXPECT_EQ(C("MoralDamage").width, 180) << text;
        EXPECT_EQ(C("MoralDamage").height, height) << text;
        EXPECT_EQ(C("HappinessIgnoresMoraleImage").top, 140 + height + 4) << text;
        EXPECT_EQ(C("HappinessIgnoresMorale").height, 21) << text;
    }
}

// A name of three lines needs 51 of its 46 pixels: the header below it moves down by 5.
TEST_F(LabelGrowth, ALongItemNameMovesTheHeaderDown) {
    test::ShortItem item;
    item.name = std::string(100, 'x').replace(37, 1, " ").replace(74, 1, " ");  // 38 characters a line
    ASSERT_TRUE(ShowItem(item, "").complete);
    EXPECT_EQ(C("ItemName").width, 270);
    EXPECT_EQ(C("ItemName").height, 51);
    EXPECT_EQ(C("Delimiter0").top, 71);
    EXPECT_EQ(C("Rarity").top, 76);
    EXPECT_EQ(C("Delimiter1").top, 117);
    EXPECT_EQ(NextTop(), 125);
}

// A product name of four lines (68 of 48 pixels) pushes the rows below it and the box's end.
TEST_F(LabelGrowth, CostRowsMakeRoomForALongProductName) {
    test::ShortItem item;
    item.products = {{std::string(17, 'a') + " " + std::string(16, 'b') + " " + std::string(17, 'c') + " d", "10", "x"},
                     {"Holz", "5", "y"}};
    ASSERT_TRUE(ShowItem(item, "").complete);
    EXPECT_EQ(C("ProductLAB_0").height, 68);
    EXPECT_EQ(C("ProductLAB_0").width, 120);
    EXPECT_EQ(C("ProductPIC1").top, 45 + 52 + 20);
    EXPECT_EQ(C("ProductLAB_1").top, 45 + 52 + 20);
    EXPECT_EQ(C("ProductLAB_1").height, 48);
    EXPECT_EQ(C(kProductListBox).height, 45 + 2 * 52 + 20);
}

}  // namespace
}  // namespace orv::browser
