// Items side by side: the rows any item has, the empty cells of those it lacks, the best value of
// each row (a lower upkeep or cost sum counting as the better one), and the choices refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error.h"
#include "browser/item_comparison.h"
#include "browser/item_facts.h"
#include "fixture.h"

namespace orv::browser {
namespace {

using Guids = std::vector<std::string>;
using Best = std::vector<std::size_t>;

// Asset values for one bell: the Item element with its rarity and trade price, followed by the
// effect fragments. The shown sell price is a quarter of the trade price, as 4000 gives 1.000 and
// 12000 gives 3.000.
std::string Values(const std::string& rarity, int tradePrice, const std::string& effects) {
    return "<Item><Rarity>" + rarity + "</Rarity><TradePrice>" + std::to_string(tradePrice) + "</TradePrice></Item>" +
           effects;
}
// A productivity effect; the comparison shows a value of 25 as +25%.
std::string Productivity(int value) {
    return "<FactoryUpgrade><ProductivityUpgrade><Value>" + std::to_string(value) +
           "</Value></ProductivityUpgrade></FactoryUpgrade>";
}
// An upkeep change; negative values lower the upkeep, and the lowest one counts as the best.
std::string Upkeep(int value) {
    return "<BuildingUpgrade><MaintenanceUpgrade><Value>" + std::to_string(value) +
           "</Value></MaintenanceUpgrade></BuildingUpgrade>";
}
std::string Attractiveness(int value) {
    return "<CultureUpgrade><AttractivenessUpgrade><Value>" + std::to_string(value) +
           "</Value></AttractivenessUpgrade></CultureUpgrade>";
}
// A fixed +10% fire risk, given to the second bell only, which creates the Brandgefahr row.
const std::string kFire =
    "<IncidentInfectableUpgrade><IncidentFireIncreaseUpgrade><Value>10</Value></IncidentFireIncreaseUpgrade>"
    "</IncidentInfectableUpgrade>";

// Three bells: productivity ties between the first two, the second has the lowest upkeep, only
// the second risks fire, the first and third are equally attractive; the first costs least in
// all, the third sells best.
class ItemComparisonTest : public test::PanelTest {
protected:
    // Built in SetUp from the loaded documents; CompareItems needs it together with those same
    // documents.
    ItemQuery query;

    void SetUp() override {
        test::ShortItem rare;
        rare.products = {{"Holz", "10", "icon_wood"}, {"Ziegel", "5", "icon_bricks"}};
        const test::ShortItem epic{.guid = "112549",
                                   .name = "Moonpool-Taucherglocke",
                                   .icon = "icon_diving_bell_2",
                                   .products = {{"Holz", "20", "icon_wood"}}};
        const test::ShortItem legendary{.guid = "112550",
                                        .name = "Pressluft | Taucherglocke",
                                        .icon = "icon_diving_bell_1",
                                        .products = {{"Stahl", "1000", "icon_steel"}, {"Holz", "5", "icon_wood"}}};
        // Cost sums: 10 + 5 = 15 for the first bell, 20 for the second, and 1000 + 5 = 1005 for
        // the third, which the tables show as 1.005.
        Load(test::ShortList({rare, epic, legendary}),
             test::AssetList({
                 test::Asset(rare.guid, Values("Rare", 4000, Productivity(25) + Upkeep(-10) + Attractiveness(5))),
                 test::Asset(epic.guid, Values("Epic", 2000, Productivity(25) + Upkeep(-25) + kFire)),
                 test::Asset(legendary.guid, Values("Legendary", 12000, Productivity(10) + Attractiveness(5))),
             }),
             test::GermanPool(test::DefaultTexts()));
        // Must come after Load, because the facts are read from the documents just loaded.
        query = ItemQuery(BuildItemFacts(browser.Docs(), images));
    }
    ItemComparison Compare(const Guids& guids) const { return CompareItems(browser.Docs(), query, guids); }
};

// The compared parts of a ComparisonRow with a defaulted ==, so a whole list of rows can be
// checked in one EXPECT_EQ; best holds the indices of the columns marked best.
struct Row {
    ComparisonRowKind kind;
    std::string caption;
    std::vector<std::string> values;
    Best best;
    bool operator==(const Row&) const = default;
};
// GoogleTest finds this through argument-dependent lookup, so a failing comparison prints rows
// readably; the kind is printed as its number.
void PrintTo(const Row& r, std::ostream* os) {
    *os << static_cast<int>(r.kind) << " " << r.caption << ": " << ::testing::PrintToString(r.values) << " best "
        << ::testing::PrintToString(r.best);
}

// Copies kind, caption, values and best of each row, keeping their order.
std::vector<Row> Rows(const ItemComparison& c) {
    std::vector<Row> rows;
    for (const ComparisonRow& r : c.rows) rows.push_back({r.kind, r.caption, r.values, r.best});
    return rows;
}

using K = ComparisonRowKind;

TEST_F(ItemComparisonTest, TwoItemsSideBySideWithEmptyCellsForWhatOneLacks) {
    // The columns follow the order of the guids given, not the order of the item list.
    const ItemComparison c = Compare({"112549", test::kItem});
    ASSERT_EQ(c.items.size(), 2u);
    EXPECT_EQ(c.items[0].guid, "112549");
    EXPECT_EQ(c.items[0].name, "Moonpool-Taucherglocke");
    EXPECT_EQ(c.items[0].icon, "icon_diving_bell_2");
    EXPECT_EQ(c.items[0].rarity, "Episch");
    EXPECT_EQ(c.items[1].rarity, "Selten");
    // The place is the same text the item query shows for this item, and it must not be empty.
    EXPECT_EQ(c.items[1].place, query.Find(test::kItem)->shownPlace);
    EXPECT_FALSE(c.items[1].place.empty());
    // The first item's rows in its panel order, then the one only the second has.
    EXPECT_EQ(Rows(c), (std::vector<Row>{
                           {K::Effect, "Produktivität", {"+25%", "+25%"}, {}},
                           {K::Effect, "Unterhaltskosten", {"-25%", "-10%"}, {0}},
                           {K::Effect, "Brandgefahr", {"+10%", ""}, {}},
                           {K::Effect, "Attraktivität", {"", "+5%"}, {}},
                           {K::Cost, "Kosten: Holz", {"20", "10"}, {}},
                           {K::Cost, "Kosten: Ziegel", {"", "5"}, {}},
                           {K::CostSum, "Kosten gesamt", {"20", "15"}, {1}},
                           {K::Price, "Verkaufspreis", {"500", "1.000"}, {1}},
                       }));
}

// Rows of single costs get no mark here; only the sum, where the lowest wins, and the price, where
// the highest wins, are marked.
TEST_F(ItemComparisonTest, ThreeItemsMarkTheBestOfEachRowAndEveryTie) {
    const ItemComparison c = Compare({test::kItem, "112549", "112550"});
    EXPECT_EQ(Rows(c), (std::vector<Row>{
                           // A tie for the best marks both; a lower upkeep is the better one.
                           {K::Effect, "Produktivität", {"+25%", "+25%", "+10%"}, {0, 1}},
                           {K::Effect, "Unterhaltskosten", {"-10%", "-25%", ""}, {1}},
                           // Equal wherever there is a value: nobody is better.
                           {K::Effect, "Attraktivität", {"+5%", "", "+5%"}, {}},
                           {K::Effect, "Brandgefahr", {"", "+10%", ""}, {}},
                           {K::Cost, "Kosten: Holz", {"10", "20", "5"}, {}},
                           {K::Cost, "Kosten: Ziegel", {"5", "", ""}, {}},
                           {K::Cost, "Kosten: Stahl", {"", "", "1000"}, {}},
                           {K::CostSum, "Kosten gesamt", {"15", "20", "1.005"}, {0}},
                           {K::Price, "Verkaufspreis", {"1.000", "500", "3.000"}, {2}},
                       }));
    // A name containing a pipe, which the Markdown table must escape.
    EXPECT_EQ(c.items[2].name, "Pressluft | Taucherglocke");
    EXPECT_EQ(c.items[2].rarity, "Legendär");
}

// Best cells are bold, a pipe in a name is escaped, and the corner cell and missing values stay
// empty; a row with a single value, like the upkeep here, gets no bold.
TEST_F(ItemComparisonTest, MarkdownTable) {
    EXPECT_EQ(ComparisonMarkdown(Compare({"112550", test::kItem})),
              "|  | Pressluft \\| Taucherglocke | Geballastete Taucherglocke |\n"
              "| --- | --- | --- |\n"
              "| Produktivität | +10% | **+25%** |\n"
              "| Attraktivität | +5% | +5% |\n"
              "| Unterhaltskosten |  | -10% |\n"
              "| Kosten: Stahl | 1000 |  |\n"
              "| Kosten: Holz | 5 | 10 |\n"
              "| Kosten: Ziegel |  | 5 |\n"
              "| Kosten gesamt | 1.005 | **15** |\n"
              "| Verkaufspreis | **3.000** | 1.000 |\n");
}

// Counts outside two or three are refused before duplicates: the list of four names the first item
// twice but reports the count, not the duplicate.
TEST_F(ItemComparisonTest, RefusedChoicesSayWhy) {
    const struct {
        Guids guids;
        std::string message;
    } cases[] = {
        {{test::kItem}, "Verglichen werden zwei oder drei Items, nicht 1."},
        {{}, "Verglichen werden zwei oder drei Items, nicht 0."},
        {{test::kItem, "112549", "112550", test::kItem}, "Verglichen werden zwei oder drei Items, nicht 4."},
        {{test::kItem, "112549", test::kItem}, "Das Item 112548 ist zweimal genannt."},
        {{test::kItem, "999"}, "Der Gegenstand 999 ist in den Daten nicht vorhanden."},
    };
    // A choice that does not throw is a failure; one that throws must throw an Error of the
    // comparison kind with exactly the expected message.
    for (const auto& c : cases) {
        try {
            Compare(c.guids);
            ADD_FAILURE() << ::testing::PrintToString(c.guids);
        } catch (const Error& e) {
            EXPECT_EQ(e.Kind(), kComparisonError);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace orv::browser
