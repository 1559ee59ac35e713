/*
 * Tests how the detail panel shows an item's action: which data gives an item an action, how
 * durations and the destroyed-after-cooldown flag become lines, and how a granted buff is looked
 * up and read. Each test calls the fixture's Show with the item's Values and an optional list of
 * extra assets, then checks the resulting ActionState and the named controls. It also checks when
 * a refresh stops, and that none of this state carries over from one selection to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/item_action_state.h"
#include "fixture.h"

namespace orv::browser {
namespace {

class BrowserItemAction : public test::PanelTest {};

// Wraps the given children in one ItemAction element; a caller that passes an ItemAction of its
// own gets nested ItemAction elements.
std::string Action(const std::string& inner) { return "<ItemAction>" + inner + "</ItemAction>"; }
const std::string kHasAction = "<Item><HasAction>1</HasAction></Item>";

// Every action control that must be hidden once an item has no action, checked one by one in
// NoActionShowsNoneOfTheActionLines.
const std::vector<std::string> kActionLines{"ActionDuration",
                                            "ActionDurationLabel",
                                            "ActionDurationImage",
                                            "ActionCoolDown",
                                            "ActionCoolDownLabel",
                                            "ActionCoolDownImage",
                                            "ActionDestroyed",
                                            "ActionDestroyedImage",
                                            "ChargesText",
                                            "ActionDescriptionSingleLabel",
                                            "ActiondescriptionSingleStrHeadLineLabel"};

// The first loop covers the mixed cases and the second covers kinds that always grant an action.
// Lowercase "sonarping" counts as no action while "SONARPING" does, so the kind match is
// case-sensitive.
TEST_F(BrowserItemAction, WhatGivesAnItemAnAction) {
    struct Case {
        std::string values;
        bool has;
    };
    const std::vector<Case> cases{
        {kHasAction, true},
        {"<Item><HasAction>0</HasAction></Item>" + Action("<ItemAction>PLACE_MINE</ItemAction>"), false},
        {"<SpecialAction><MouseEffect>140112</MouseEffect></SpecialAction>", true},
        {Action("<ItemAction>sonarping</ItemAction>"), false},
        {Action("<StopMovementOnInteraction>0</StopMovementOnInteraction>"), false},
    };
    for (const Case& c : cases) {
        // Every case also gets an ActionDuration, so the duration line is visible exactly when the
        // item counts as having an action.
        Show(c.values + Action("<ActionDuration>1000</ActionDuration>"));
        EXPECT_EQ(browser.Action().hasItemAction, c.has) << c.values;
        EXPECT_EQ(Visible("ActionDuration"), c.has) << c.values;
    }
    for (const char* kind :
         {"HEAL_INCIDENT", "SHIELD", "KAMIKAZE", "NOACTION", "SONARPING", "REPAIR", "DRAG", "BUFF_OTHER"}) {
        Show(Action(std::string("<ItemAction>") + kind + "</ItemAction>"));
        EXPECT_TRUE(browser.Action().hasItemAction) << kind;
    }
}

TEST_F(BrowserItemAction, NoActionShowsNoneOfTheActionLines) {
    // This first Show makes ActionDestroyed visible, so the second Show proves that lines are
    // hidden again, not merely never drawn.
    Show(kHasAction +
         Action("<ActionDuration>3600000</ActionDuration><IsDestroyedAfterCooldown>1</IsDestroyedAfterCooldown>"));
    EXPECT_TRUE(Visible("ActionDestroyed"));
    Show("<Item><HasAction>0</HasAction></Item>" +
         Action("<ItemAction>PLACE_MINE</ItemAction><ActionDuration>1000</ActionDuration>"));
    for (const std::string& name : kActionLines) EXPECT_FALSE(Visible(name)) << name;
    // 120 is where the first line starts, so no line took any room.
    EXPECT_EQ(NextTop(), 120);
}

// Rows are 28 pixels apart: duration label at 120, cooldown at 148, destroyed at 176. NextTop is
// 200, which is 176 plus 24 for the last row. 3600000 ms is 3600 s, shown as 01:00:00, and
// 14400000 ms as 04:00:00.
TEST_F(BrowserItemAction, TimeLines) {
    Show(kHasAction + Action("<ActionDuration>3600000</ActionDuration><ActionCooldown>14400000</ActionCooldown>"
                             "<IsDestroyedAfterCooldown>1</IsDestroyedAfterCooldown>"));
    EXPECT_EQ(C("ActionDuration").caption, "01:00:00");
    EXPECT_EQ(C("ActionDurationLabel").caption, "Dauer");
    EXPECT_EQ(C("ActionDurationLabel").top, 120);
    EXPECT_EQ(C("ActionDurationImage").left, 156);
    EXPECT_EQ(C("ActionDurationLabel").left, 190);
    // The value sits 4 pixels below its label's top.
    EXPECT_EQ(C("ActionDuration").top, 124);
    // "01:00:00" is 56 pixels wide at 7 pixels a character: the 50-pixel value label grows to
    // the left and keeps its right edge at 414.
    EXPECT_EQ(C("ActionDuration").width, 56);
    EXPECT_EQ(C("ActionDuration").left, 358);
    EXPECT_EQ(C("ActionCoolDown").caption, "04:00:00");
    EXPECT_EQ(C("ActionCoolDownLabel").caption, "Aufladung");
    EXPECT_EQ(C("ActionCoolDownLabel").top, 148);
    EXPECT_EQ(C("ActionDestroyed").caption, "Wird nach Gebrauch zerstört");
    EXPECT_EQ(C("ActionDestroyed").top, 176);
    EXPECT_EQ(C("ActionDestroyed").left, 190);
    EXPECT_EQ(NextTop(), 200);
}

// 65536000 ms is 65536 s, one past the 16-bit limit. 18 h is 64800 s, and the remaining 736 s are
// 12 min 16 s, so it reads 18:12:16. 90000000 ms is exactly 25 h, so hours pass 24 and do not
// wrap. 999 ms truncates to 00:00:00.
TEST_F(BrowserItemAction, DurationsAreNotCutAt16Bits) {
    for (const auto& [millis, text] : std::vector<std::pair<std::string, std::string>>{{"999", "00:00:00"},
                                                                                       {"1000", "00:00:01"},
                                                                                       {"65535000", "18:12:15"},
                                                                                       {"65536000", "18:12:16"},
                                                                                       {"90000000", "25:00:00"}}) {
        Show(kHasAction + Action("<ActionDuration>" + millis + "</ActionDuration>"));
        EXPECT_EQ(C("ActionDuration").caption, text) << millis;
        EXPECT_TRUE(Visible("ActionDuration"));
    }
}

// There is no ActionDuration either, so the duration line stays hidden too.
TEST_F(BrowserItemAction, NoDestroyedLineForZero) {
    Show(kHasAction + Action("<IsDestroyedAfterCooldown>0</IsDestroyedAfterCooldown>"));
    EXPECT_FALSE(Visible("ActionDestroyed"));
    EXPECT_FALSE(Visible("ActionDuration"));
}

// Loads a real list and asset instead of using Show, so the item is matched by its own GUID. Its
// action has only an ActiveBuff and an empty SpecialAction.
TEST_F(BrowserItemAction, EchoSounderRecognisedByGuid) {
    test::ShortItem item;
    item.guid = "112552";
    Load(test::ShortList({item}),
         test::AssetList({"<Asset><BaseAssetGUID>112551</BaseAssetGUID><Values><Standard><GUID>112552</GUID></Standard>"
                          "<ItemAction><ActiveBuff>113413</ActiveBuff></ItemAction><SpecialAction/></Values></Asset>"}),
         test::GermanPool({}));
    ASSERT_TRUE(Select("112552").complete);
    EXPECT_EQ(C("ActiondescriptionSingleStrHeadLineLabel").caption, "Echolot");
    // The headline uses the echo image instead of the usual headline image.
    EXPECT_TRUE(Visible("ActiondescriptionSingleStrHeadLineImageEcho"));
    EXPECT_FALSE(Visible("ActiondescriptionSingleStrHeadLineImage"));
    EXPECT_EQ(C("ActiondescriptionSingleStrHeadLineLabel").top, 120);
    EXPECT_EQ(C("ActiondescriptionSingleStrHeadLineLabel").left, 190);
    EXPECT_EQ(
        C("ActionDescriptionSingleLabel").caption,
        "Wenn aktiviert : Echolot mit mittlerer Reichweite, das entferntere versunkene Schätze und Minen anzeigt.");
    EXPECT_EQ(C("ActionDescriptionSingleLabel").top, 146);
    // The line after the description starts 4 pixels below its bottom, whatever height its wrapped
    // text needed.
    EXPECT_EQ(NextTop(), 146 + C("ActionDescriptionSingleLabel").height + 4);
}

// Buff 999999 is in no asset, so it cannot be read. Its GUID is still kept, and every mark stays
// Undetermined. The item's own Productivity line survives, while ShipForwardSpeed and
// AdditionalProducts go, as in the no-buff case.
TEST_F(BrowserItemAction, UnknownBuffLeavesMarksUndeterminedAndReleasesTheBuff) {
    Show(kHasAction +
         "<FactoryUpgrade><ProductivityUpgrade><Value>25</Value></ProductivityUpgrade>"
         "<AdditionalOutput><Item><Product>1010</Product></Item></AdditionalOutput></FactoryUpgrade>"
         "<VehicleUpgrade><ForwardSpeedUpgrade><Value>10</Value></ForwardSpeedUpgrade></VehicleUpgrade>" +
         Action("<ActiveBuff>999999</ActiveBuff><ActionDuration>1000</ActionDuration>"));
    EXPECT_FALSE(browser.Action().buffRead);
    EXPECT_EQ(browser.Action().buffGuid, "999999");
    for (BuffMark mark : browser.Action().marks) EXPECT_EQ(mark, BuffMark::Undetermined);
    EXPECT_TRUE(Visible("Productivity"));
    EXPECT_FALSE(Visible("ShipForwardSpeed"));
    EXPECT_FALSE(Visible("AdditionalProducts"));
    EXPECT_TRUE(Visible("ActionDuration"));
}

// The item and its buff are read side by side: the buff's lines come from the buff, and every
// line of the item, before and after them, from the item, whatever the buff carries of its kind.
TEST_F(BrowserItemAction, ItemAndBuffAreReadSideBySide) {
    // The buff carries its own TradePrice and ActionDuration, which must not replace the item's.
    const std::string buff =
        test::Asset("900",
                    "<Item><TradePrice>4000</TradePrice></Item>"
                    "<ItemAction><ActionDuration>5000</ActionDuration></ItemAction>"
                    "<ResidenceUpgrade><AdditionalHappiness>3</AdditionalHappiness></ResidenceUpgrade>");
    Show("<Item><HasAction>1</HasAction><TradePrice>80000</TradePrice></Item>" +
             Action("<ActiveBuff>900</ActiveBuff><ActionDuration>1000</ActionDuration>"),
         {buff});
    EXPECT_TRUE(browser.Action().buffRead);
    EXPECT_EQ(C("AddHappiness").caption, "+3");
    // 1000 ms comes from the item; the buff's 5000 ms would read 00:00:05.
    EXPECT_EQ(C("ActionDuration").caption, "00:00:01");
    // The item's 80000 divided by four, with a dot for thousands. The buff's 4000 would give
    // 1.000.
    EXPECT_EQ(C("Sellprice").caption, "20.000");
    const xml::Node& item = browser.CurrentSelection().asset;
    ASSERT_TRUE(item);
    // The selection still points at the item, not at the buff asset that was read beside it.
    EXPECT_EQ(item.SelectSingle("Values/Standard/GUID").Text(), test::kItem);
}

TEST_F(BrowserItemAction, NonIntegerDurationStops) {
    // "lang" is not an integer, so the refresh stops. Its message names the path of the bad value,
    // and the product list further down is never drawn.
    const RefreshResult result = Show(kHasAction + Action("<ActionDuration>lang</ActionDuration>"));
    EXPECT_FALSE(result.complete);
    EXPECT_NE(result.message.find("Values/ItemAction/ActionDuration"), std::string::npos);
    EXPECT_FALSE(Visible(kProductListBox));
}

// The buff mixes a Percental without a Value, a full Value and an empty element. This shows all
// three marks, Undetermined, Present and Absent, side by side.
TEST_F(BrowserItemAction, BuffMarks) {
    const std::string buff =
        test::Asset("900",
                    "<AttackerUpgrade><AttackRangeUpgrade><Percental>1</Percental></AttackRangeUpgrade>"
                    "<LineOfSightRangeUpgrade><Value>20</Value></LineOfSightRangeUpgrade></AttackerUpgrade>"
                    "<FactoryUpgrade><ProductivityUpgrade/></FactoryUpgrade>");
    Show(kHasAction + Action("<ActiveBuff>900</ActiveBuff>"), {buff});
    const ActionState& a = browser.Action();
    EXPECT_TRUE(a.buffRead);
    EXPECT_EQ(a.Mark(BuffLine::BuffAttackRange), BuffMark::Undetermined);  // parent without Value
    EXPECT_EQ(a.Mark(BuffLine::LOS), BuffMark::Present);
    EXPECT_EQ(a.Mark(BuffLine::Productivity), BuffMark::Present);
    EXPECT_EQ(a.Mark(BuffLine::WorkforceAmount), BuffMark::Absent);
    EXPECT_EQ(a.Mark(BuffLine::SteamShipDamagefactor), BuffMark::Absent);
    // The LOS value carries no plus sign, unlike the other percentage lines.
    EXPECT_EQ(C("LOS").caption, "20%");
    EXPECT_FALSE(Visible("Productivity"));  // marked, but without a value: not drawn, and hidden
    EXPECT_FALSE(Visible("BuffAttackRange"));
}

TEST_F(BrowserItemAction, StateDoesNotSurviveIntoTheNextSelection) {
    const std::string buff = test::Asset("900", "<ItemAction><Charges>3</Charges></ItemAction>");
    Show(kHasAction + Action("<ActiveBuff>900</ActiveBuff><ActionDuration>1000</ActionDuration>"), {buff});
    EXPECT_TRUE(Visible("ChargesText"));
    // An empty Values string is a selection with no item data at all. The flag, the duration text,
    // the buff and the charges line from the previous selection must all be gone.
    Show("");
    EXPECT_FALSE(browser.Action().hasItemAction);
    EXPECT_TRUE(browser.Action().actionDurationText.empty());
    EXPECT_FALSE(browser.Action().buffRead);
    EXPECT_FALSE(Visible("ChargesText"));
}

}  // namespace
}  // namespace orv::browser
