// An item's panel as comparable lines, and the comparison of two small data sets made by hand:
// every kind of change once, moved cost rows, a caption that changes with its value, and the
// old values the window will show beside the new ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "browser/data_set_changes.h"
#include "fixture.h"
#include "xml/document.h"

namespace orv::browser {

// Found by argument lookup, so that a failing comparison shows the lines.
static void PrintTo(const ItemLine& l, std::ostream* os) {
    *os << "{" << l.key << ", " << l.control << ", \"" << l.caption << "\", \"" << l.value << "\"}";
}
static void PrintTo(const LineChange& l, std::ostream* os) {
    *os << "{" << l.control << ", \"" << l.caption << "\", \"" << l.oldValue << "\" -> \"" << l.newValue << "\"}";
}

namespace {

using test::ShortItem;

class ItemLinesOfPanel : public test::PanelTest {};

TEST_F(ItemLinesOfPanel, EveryKindOfLine) {
    ShortItem item;
    item.products = {{"Holz", "10", "icon_wood"}, {"Ziegel", "3", "icon_bricks"}, {"Holz", "4", "icon_wood"}};
    const std::string values =
        "<Item><Rarity>Rare</Rarity><TradePrice>80000</TradePrice></Item>"
        "<FactoryUpgrade><ProductivityUpgrade><Value>25</Value></ProductivityUpgrade></FactoryUpgrade>"
        "<PopulationUpgrade><InputBenefitModifier><Item><Product>112700</Product><AdditionalMoney>8</AdditionalMoney>"
        "</Item></InputBenefitModifier></PopulationUpgrade>"
        "<IndustrializableUpgrade><ProvideIndustrialization>1</ProvideIndustrialization></IndustrializableUpgrade>"
        "<ExpeditionAttribute><ExpeditionAttributes><Item><Attribute>Navigation</Attribute><Amount>10</Amount></Item>"
        "<Item><Attribute>PerkDiver</Attribute><Amount>1</Amount></Item></ExpeditionAttributes></ExpeditionAttribute>";
    Load(test::ShortList({item}),
         test::AssetList({test::Asset(test::kItem, values, "<InfoDescription>4001</InfoDescription>")}),
         test::GermanPool(test::DefaultTexts()));
    ASSERT_TRUE(Select(test::kItem).complete);

    const std::vector<ItemLine> expected{
        {"ItemName", "ItemName", "", "Geballastete Taucherglocke"},
        {"Rarity", "Rarity", "", "Selten"},
        {"Allocation", "Allocation", "Hier ausgerüstet :", "Bergungsschiff"},
        {"Productivity", "Productivity", "Produktivität", "+25%"},
        {"BenefitMoneyVal", "BenefitMoneyVal", "Zusatzeinkommen", "+8"},
        {"BenefitMoneyText", "BenefitMoneyText", "Zusatzeinkommen", "Einwohner erbringen zusätzliches Einkommen aus Fisch"},
        {"Electric", "Electric", "", "liefert Elekrizität"},
        {"ExpeditionAttributes", "ExpeditionAttributes", "Expeditions Bonus", "Navigation 10\nMerkmal : Taucher"},
        {"LateinLabel", "LateinLabel", "", "Taucherglocke"},
        {"InfoDescription", "InfoDescription", "", "Eine schwere Glocke für tiefe Gewässer."},
        {"cost Holz", "ProductAmountLAB_0", "Holz", "10"},
        {"cost Ziegel", "ProductAmountLAB_1", "Ziegel", "3"},
        {"cost Holz #2", "ProductAmountLAB_2", "Holz", "4"},
        {"Sellprice", "Sellprice", "Verkaufspreis", "20.000"},
    };
    EXPECT_EQ(LinesOfPanel(browser.Panel()), expected);
}

// The echo sounder's headline captions the action's text below it, and is no line of its own.
TEST_F(ItemLinesOfPanel, TheHeadlineCaptionsTheActionText) {
    ShortItem item;
    item.guid = "112552";
    Load(test::ShortList({item}),
         test::AssetList({"<Asset><BaseAssetGUID>112551</BaseAssetGUID><Values><Standard><GUID>112552</GUID></Standard>"
                          "<ItemAction><ActiveBuff>113413</ActiveBuff></ItemAction><SpecialAction/></Values></Asset>"}),
         test::GermanPool({}));
    ASSERT_TRUE(Select("112552").complete);
    const std::vector<ItemLine> lines = LinesOfPanel(browser.Panel());
    const auto text = std::find_if(lines.begin(), lines.end(),
                                   [](const ItemLine& l) { return l.control == "ActionDescriptionSingleLabel"; });
    ASSERT_NE(text, lines.end());
    EXPECT_EQ(text->caption, "Echolot");
    EXPECT_EQ(text->value, C("ActionDescriptionSingleLabel").caption);
    for (const ItemLine& l : lines) EXPECT_NE(l.control, "ActiondescriptionSingleStrHeadLineLabel");
}

// Two data sets, each as the three documents the panel reads.
class TwoSets : public ::testing::Test {
protected:
    static std::unique_ptr<Documents> Set(const std::vector<ShortItem>& list, const std::vector<std::string>& assets,
                                          std::vector<std::pair<std::string, std::string>> texts = test::DefaultTexts()) {
        auto docs = std::make_unique<Documents>();
        docs->Adopt(xml::Document::Parse(test::ShortList(list), "NPCShortItemAssets.xml"),
                    xml::Document::Parse(test::AssetList(assets), "NPCFullItemAssets.xml"),
                    xml::Document::Parse(test::GermanPool(texts), "GermanPool.xml"));
        return docs;
    }

    static ShortItem Listed(std::string guid, std::string name, std::vector<std::vector<std::string>> costs = {},
                            std::string region = kModerate) {
        ShortItem item;
        item.guid = std::move(guid);
        item.name = std::move(name);
        item.products = std::move(costs);
        item.location = std::move(region);
        return item;
    }

    static std::string Productivity(const char* value) {
        return std::string("<Item><TradePrice>4000</TradePrice></Item><FactoryUpgrade><ProductivityUpgrade><Value>") +
               value + "</Value></ProductivityUpgrade></FactoryUpgrade>";
    }
    static std::string Attractiveness(const char* value) {
        return std::string("<CultureUpgrade><AttractivenessUpgrade><Value>") + value +
               "</Value></AttractivenessUpgrade></CultureUpgrade>";
    }
    static std::string Described(const char* text) { return std::string("<InfoDescription>") + text + "</InfoDescription>"; }

    // 10: productivity and costs change; 20: unchanged; 30: gone; 40: joins the Old World;
    // 50: attractiveness turns negative; 60: new; 70: its description's text changes.
    static std::vector<std::pair<std::string, std::string>> Texts(const char* description) {
        auto texts = test::DefaultTexts();
        texts.emplace_back("7000", description);
        return texts;
    }
    std::unique_ptr<Documents> before = Set(
        {Listed("10", "Zahnrad", {{"Holz", "10", "i"}, {"Stahl", "5", "i"}}), Listed("20", "Anker", {{"Holz", "1", "i"}}),
         Listed("30", "Kompass"), Listed("50", "Statue"), Listed("70", "Fernrohr"), Listed("40", "Ofen", {}, kArctic)},
        {test::Asset("10", Productivity("25")), test::Asset("20", Productivity("5")), test::Asset("30", ""),
         test::Asset("40", ""), test::Asset("50", Attractiveness("5")), test::Asset("70", "", Described("7000"))},
        Texts("Ein kurzer Text."));
    std::unique_ptr<Documents> now = Set(
        {Listed("10", "Zahnrad", {{"Stahl", "5", "i"}, {"Ziegel", "3", "i"}}), Listed("20", "Anker", {{"Holz", "1", "i"}}),
         Listed("40", "Ofen"), Listed("50", "Statue"), Listed("60", "Laterne"), Listed("70", "Fernrohr"),
         Listed("40", "Ofen", {}, kArctic)},
        {test::Asset("10", Productivity("30")), test::Asset("20", Productivity("5")), test::Asset("40", ""),
         test::Asset("50", Attractiveness("-5")), test::Asset("60", ""), test::Asset("70", "", Described("7000"))},
        Texts("Ein viel längerer Text, der nun über mehrere Zeilen der Beschreibung reicht und alles verschiebt."));
};

std::vector<std::string> GuidsOf(const std::vector<ItemRef>& items) {
    std::vector<std::string> guids;
    for (const ItemRef& i : items) guids.push_back(i.guid + " " + i.name);
    return guids;
}

TEST_F(TwoSets, ListEveryChangeAndNothingElse) {
    const DataSetChanges changes = CompareDataSets(*before, *now);
    EXPECT_EQ(GuidsOf(changes.added), std::vector<std::string>{"60 Laterne"});
    EXPECT_EQ(GuidsOf(changes.removed), std::vector<std::string>{"30 Kompass"});
    ASSERT_EQ(changes.changed.size(), 4u);

    const ChangedItem& tens = changes.changed[0];
    EXPECT_EQ(tens.item.guid, "10");
    EXPECT_EQ(tens.item.name, "Zahnrad");
    // The lost cost stands where it stood; Stahl moved up a row and did not change.
    EXPECT_EQ(tens.lines, (std::vector<LineChange>{{"Productivity", "Produktivität", "+25%", "+30%"},
                                                   {"ProductAmountLAB_0", "Holz", "10", ""},
                                                   {"ProductAmountLAB_1", "Ziegel", "", "3"}}));

    EXPECT_EQ(changes.changed[1].item.guid, "40");
    EXPECT_EQ(changes.changed[1].lines,
              (std::vector<LineChange>{{"Region", "Region", "Arktis", "Alte Welt und Arktis"}}));

    EXPECT_EQ(changes.changed[2].item.guid, "50");
    EXPECT_EQ(changes.changed[2].lines, (std::vector<LineChange>{{"Attractiveness", "Negative Attraktivität",
                                                                  "Attraktivität +5%", "-5%"}}));

    // The longer text pushes every line below it down: only the text counts as changed.
    EXPECT_EQ(changes.changed[3].item.guid, "70");
    ASSERT_EQ(changes.changed[3].lines.size(), 1u);
    EXPECT_EQ(changes.changed[3].lines[0].control, "InfoDescription");
    EXPECT_EQ(changes.changed[3].lines[0].oldValue, "Ein kurzer Text.");
}

TEST_F(TwoSets, StatusAndOldValuesForTheWindow) {
    const DataSetChanges changes = CompareDataSets(*before, *now);
    EXPECT_EQ(changes.StatusOf("60"), ItemStatus::Added);
    EXPECT_EQ(changes.StatusOf("30"), ItemStatus::Removed);
    EXPECT_EQ(changes.StatusOf("10"), ItemStatus::Changed);
    EXPECT_EQ(changes.StatusOf("20"), ItemStatus::Unchanged);
    EXPECT_EQ(changes.StatusOf("4711"), ItemStatus::Unchanged);
    ASSERT_NE(changes.Changed("10"), nullptr);
    EXPECT_EQ(changes.Changed("20"), nullptr);
    EXPECT_EQ(changes.Changed("60"), nullptr);

    const ChangedItem& tens = *changes.Changed("10");
    EXPECT_EQ(tens.OldValue("Productivity"), "+25%");
    EXPECT_EQ(tens.OldValue("ProductAmountLAB_1"), "");  // Ziegel is new
    // Row 0 shows Stahl now, unchanged: the Holz that stood there before is no old value of it.
    EXPECT_EQ(tens.OldValue("ProductAmountLAB_0"), std::nullopt);
    EXPECT_EQ(tens.OldValue("Sellprice"), std::nullopt);
}

TEST_F(TwoSets, ASetComparedWithItselfHasNoChanges) {
    for (const Documents* set : {before.get(), now.get()}) {
        const DataSetChanges changes = CompareDataSets(*set, *set);
        EXPECT_TRUE(changes.Empty());
        EXPECT_TRUE(changes.status.empty());
    }
}

TEST_F(TwoSets, TheOtherWayRound) {
    const DataSetChanges changes = CompareDataSets(*now, *before);
    EXPECT_EQ(GuidsOf(changes.added), std::vector<std::string>{"30 Kompass"});
    EXPECT_EQ(GuidsOf(changes.removed), std::vector<std::string>{"60 Laterne"});
    ASSERT_EQ(changes.changed.size(), 4u);
    EXPECT_EQ(changes.changed[0].lines, (std::vector<LineChange>{{"Productivity", "Produktivität", "+30%", "+25%"},
                                                                 {"ProductAmountLAB_0", "Holz", "", "10"},
                                                                 {"ProductAmountLAB_1", "Ziegel", "3", ""}}));
}

TEST(GuidOrder, NumbersByValue) {
    std::vector<std::string> guids{"112548", "99", "1000000", "100", "112547"};
    std::sort(guids.begin(), guids.end(), [](const std::string& a, const std::string& b) { return GuidLess(a, b); });
    EXPECT_EQ(guids, (std::vector<std::string>{"99", "100", "112547", "112548", "1000000"}));
}

}  // namespace
}  // namespace orv::browser
