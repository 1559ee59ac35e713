// Items the sample game does not have, added to copies of the default data files: an item
// whose buff has no value line of any kind, and an item whose buff is not in the item store.
// They go through the real loading path with the real text pool and icons.
#include <gtest/gtest.h>

#include <fstream>

#include "prepared_data.h"

namespace orv::integration {
namespace {

// Two items and their buffs: the first buff is added with an empty Buff element; the second GUID
// is given no asset by the fixture.
constexpr const char* kWithEmptyBuff = "990001";
constexpr const char* kEmptyBuff = "990101";
constexpr const char* kWithMissingBuff = "990002";
constexpr const char* kMissingBuff = "990199";

// An item with its own lines of every kind that a buff may replace, hide or keep, and an action.
std::string FixtureItem(const std::string& guid, const std::string& buff) {
    // A full item asset whose every upgrade has a value, so each test can see which of the item's
    // own lines a buff hides and which survive.
    return "\t<Asset><Template>GuildhouseItem</Template><Values>"
           "<Standard><GUID>" +
           guid +
           "</GUID></Standard>"
           "<Item><Rarity>Epic</Rarity><HasAction>1</HasAction><TradePrice>4000</TradePrice></Item>"
           "<FactoryUpgrade><ProductivityUpgrade><Value>25</Value></ProductivityUpgrade></FactoryUpgrade>"
           "<BuildingUpgrade><WorkforceAmountUpgrade><Value>-10</Value></WorkforceAmountUpgrade>"
           "<MaintenanceUpgrade><Value>-20</Value></MaintenanceUpgrade></BuildingUpgrade>"
           "<IncidentInfectableUpgrade><IncidentFireIncreaseUpgrade><Value>5</Value></IncidentFireIncreaseUpgrade>"
           "<IncidentExplosionIncreaseUpgrade><Value>5</Value></IncidentExplosionIncreaseUpgrade>"
           "</IncidentInfectableUpgrade>"
           "<ResidenceUpgrade><AdditionalHappiness>3</AdditionalHappiness></ResidenceUpgrade>"
           "<VehicleUpgrade><ForwardSpeedUpgrade><Value>10</Value></ForwardSpeedUpgrade></VehicleUpgrade>"
           "<AttackerUpgrade><BaseDamageUpgrade><Value>15</Value></BaseDamageUpgrade>"
           "<AttackSpeedUpgrade>20</AttackSpeedUpgrade></AttackerUpgrade>"
           "<ItemAction><ActionDuration>3600000</ActionDuration><ActionCooldown>60000</ActionCooldown>"
           "<IsDestroyedAfterCooldown>1</IsDestroyedAfterCooldown><ActiveBuff>" +
           buff +
           "</ActiveBuff></ItemAction>"
           "</Values><Location>Moderate</Location></Asset>\r\n";
}

// The matching short-list entry carries the name, icon and buff link; its single product, Schrott
// with amount 3, is what ProductLAB_0 is expected to show.
std::string ShortItem(const std::string& guid, const std::string& buff) {
    return "\t<Item GUID=\"" + guid +
           "\" Name=\"Testgegenstand\" Icon=\"icon_diving_bell_3\" Allocation=\"Handelskammer\" "
           "Location=\"Moderate\" Buff=\"" +
           buff +
           "\">\r\n"
           "\t\t<Product Typ=\"Schrott\" Amount=\"3\" ICON=\"icon_diving_bell_3\"/>\r\n\t</Item>\r\n";
}

// rfind finds the last closing tag, so the text goes inside the root element; ASSERT_NE only
// returns from this helper, and the file is then left unchanged.
void InsertBefore(const fs::path& file, const std::string& closingTag, const std::string& text) {
    std::string bytes = ReadBytes(file);
    const std::size_t at = bytes.rfind(closingTag);
    ASSERT_NE(at, std::string::npos) << file;
    bytes.insert(at, text);
    // Truncating rewrites the file with the inserted text instead of appending to it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class BuffFixture : public ::testing::Test {
protected:
    // Only the copies in the scratch folder are edited; the default data stays as the build left
    // it.
    static void SetUpTestSuite() {
        scratch_ = new ScratchFolder("orvelin-buff-fixture");
        const fs::path xml = scratch_->Path() / "XML";
        fs::copy(DefaultsXml(), xml, fs::copy_options::recursive);
        // The buff asset with the empty Buff element goes into the full item list next to its
        // item; kMissingBuff gets no asset anywhere.
        InsertBefore(xml / "NPCFullItemAssets.xml", "</AssetList>",
                     FixtureItem(kWithEmptyBuff, kEmptyBuff) + FixtureItem(kWithMissingBuff, kMissingBuff) +
                         "\t<Asset><Template>GuildhouseBuff</Template><Values><Standard><GUID>" + kEmptyBuff +
                         "</GUID></Standard><Buff/></Values></Asset>\r\n");
        InsertBefore(xml / "NPCShortItemAssets.xml", "</Itemlist>",
                     ShortItem(kWithEmptyBuff, kEmptyBuff) + ShortItem(kWithMissingBuff, kMissingBuff));
        // The panel is built only after both files are edited, because it loads the folder when it
        // is constructed.
        panel_ = new PanelOver(xml, DefaultsIcons());
    }
    static void TearDownTestSuite() {
        // The panel is released before the scratch folder whose files it loaded is removed.
        delete panel_;
        delete scratch_;
    }

    static ScratchFolder* scratch_;
    static PanelOver* panel_;
};
ScratchFolder* BuffFixture::scratch_ = nullptr;
PanelOver* BuffFixture::panel_ = nullptr;

// Both added items, one with a buff that has no values and one with an unknown buff, must load
// without any message.
TEST_F(BuffFixture, LoadsWithoutComplaint) { EXPECT_TRUE(panel_->loadMessages.empty()); }

// A buff that was read but lacks a value line kind removes the item's lines of the shared kinds
// that the buff would replace, and keeps the item's attack and maintenance lines.
TEST_F(BuffFixture, BuffWithoutValueLinesHidesSomeItemLinesAndKeepsOthers) {
    const browser::RefreshResult result = panel_->Show(kWithEmptyBuff);
    ASSERT_TRUE(result.complete) << result.message;
    for (const char* hidden : {"Productivity", "WorkforceAmount", "IncidentExplosionIncrease", "IncidentFireIncrease",
                               "AddHappiness", "ShipForwardSpeed"}) {
        // A hidden line must take its label with it, or a caption without a value would remain.
        EXPECT_FALSE(panel_->Visible(hidden)) << hidden;
        EXPECT_FALSE(panel_->Visible(std::string(hidden) + "Label")) << hidden;
    }
    EXPECT_TRUE(panel_->Visible("BaseDamage"));
    // The item's own values are shown as signed percentages: BaseDamage 15 becomes "+15%",
    // Maintenance -20 becomes "-20%".
    EXPECT_EQ(panel_->C("BaseDamage").caption, "+15%");
    EXPECT_TRUE(panel_->Visible("AttackSpeed"));
    EXPECT_EQ(panel_->C("AttackSpeed").caption, "+20%");
    EXPECT_TRUE(panel_->Visible("Maintenance"));
    EXPECT_EQ(panel_->C("Maintenance").caption, "-20%");
    EXPECT_TRUE(panel_->Visible("ActionDuration"));
    EXPECT_TRUE(panel_->Visible("ActionDestroyed"));
}

// A buff the store lacks: no buff line at all; the item's building lines stay, the ship speed
// line goes, and the action's times are drawn after the item's lines.
TEST_F(BuffFixture, MissingBuffDrawsNoBuffLineButTheTimeLines) {
    const browser::RefreshResult result = panel_->Show(kWithMissingBuff);
    ASSERT_TRUE(result.complete) << result.message;
    // Lines that only a buff could fill; with no buff found, none of them may be shown.
    for (const char* buffOnly : {"BuffDivingBellScrapAmount",
                                 "BuffRarityWeight",
                                 "BuffAllocationTyp",
                                 "BuffResolverSpeed",
                                 "IncidentRiotIncrease",
                                 "IncidentIllnessIncrease",
                                 "AttackMoral",
                                 "WhiteFlag",
                                 "PirateFlag",
                                 "ReloadTime",
                                 "MoralDamage",
                                 "HappinessIgnoresMorale",
                                 "BuffAttractiveness",
                                 "ResidentsUpgrade",
                                 "SelfHeal",
                                 "TreasureLabel",
                                 "MaxHitpoints",
                                 "BuffAttackRange",
                                 "LOS",
                                 "SteamShipDamagefactor",
                                 "SailShipDamageFactor",
                                 "BuildingDamageFactor",
                                 "SelfHealPaused",
                                 "BuffShipTradePrice",
                                 "Seed",
                                 "ChargesText",
                                 "BuffGoodConsumptionText",
                                 "AdditionalProducts",
                                 "ActionDescriptionSingleLabel"})
        EXPECT_FALSE(panel_->Visible(buffOnly)) << buffOnly;
    for (const char* kept : {"Productivity", "WorkforceAmount", "IncidentExplosionIncrease", "IncidentFireIncrease",
                             "AddHappiness", "BaseDamage", "AttackSpeed", "Maintenance"})
        EXPECT_TRUE(panel_->Visible(kept)) << kept;
    // The item's ProductivityUpgrade value of 25 is expected as "+25%".
    EXPECT_EQ(panel_->C("Productivity").caption, "+25%");
    EXPECT_FALSE(panel_->Visible("ShipForwardSpeed"));

    // The action times are milliseconds shown as hours, minutes and seconds: 3600000 gives
    // 01:00:00 and 60000 gives 00:01:00.
    EXPECT_EQ(panel_->C("ActionDuration").caption, "01:00:00");
    EXPECT_EQ(panel_->C("ActionCoolDown").caption, "00:01:00");
    EXPECT_TRUE(panel_->Visible("ActionDestroyed"));
    // The time lines come after the last item line and follow one another 28 units apart.
    EXPECT_GT(panel_->C("ActionDurationLabel").top, panel_->C("AttackSpeed").top);
    EXPECT_EQ(panel_->C("ActionCoolDownLabel").top, panel_->C("ActionDurationLabel").top + 28);
    EXPECT_EQ(panel_->C("ActionDestroyed").top, panel_->C("ActionCoolDownLabel").top + 28);
    // The closing blocks read the item again.
    EXPECT_EQ(panel_->C("Sellprice").caption, "1.000");
    EXPECT_EQ(panel_->C("ProductLAB_0").caption, "Schrott");
}

}  // namespace
}  // namespace orv::integration
