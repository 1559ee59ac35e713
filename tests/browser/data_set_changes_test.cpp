// An item's panel as comparable lines, and the comparison of two small data sets made by hand:
// every kind of change once, moved cost rows, a caption that changes with its value, and the
// old values the panel of a changed item shows beside the new ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "browser/data_set_changes.h"
#include "browser/loaded_items.h"
#include "browser/old_values.h"
#include "fixture.h"
#include "xml/document.h"

namespace orv::browser {

// Found by argument lookup, so that a failing comparison shows the lines.
static void PrintTo(const ItemLine& l, std::ostream* os) {
    *os << "{" << l.key << ", " << l.control << ", \"" << l.caption << "\", \"" << l.value << "\"}";
}
// Prints a change as control, caption and old value -> new value, for the same failure output as
// the ItemLine printer above.
static void PrintTo(const LineChange& l, std::ostream* os) {
    *os << "{" << l.control << ", \"" << l.caption << "\", \"" << l.oldValue << "\" -> \"" << l.newValue << "\"}";
}

namespace {

using test::ShortItem;

// Uses only the PanelTest fixture's loading, selecting and showing, with no members of its own.
class ItemLinesOfPanel : public test::PanelTest {};

TEST_F(ItemLinesOfPanel, EveryKindOfLine) {
    ShortItem item;
    // Holz appears twice, so the expected lines show a repeated cost name getting a numbered key,
    // while its control is still the amount label of its row index.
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

    // Each line is key, control, caption and value. The expedition rows join with a newline, and
    // the trade price 80000 shows as 20.000.
    const std::vector<ItemLine> expected{
        {"ItemName", "ItemName", "Name", "Geballastete Taucherglocke"},
        {"Rarity", "Rarity", "", "Selten"},
        {"Allocation", "Allocation", "Hier ausgerüstet :", "Bergungsschiff"},
        {"Productivity", "Productivity", "Produktivität", "+25%"},
        {"BenefitMoneyVal", "BenefitMoneyVal", "Zusatzeinkommen", "+8"},
        {"BenefitMoneyText", "BenefitMoneyText", "Zusatzeinkommen",
         "Einwohner erbringen zusätzliches Einkommen aus Fisch"},
        {"Electric", "Electric", "", "liefert Elekrizität"},
        {"ExpeditionAttributes", "ExpeditionAttributes", "Expeditions Bonus", "Navigation 10\nMerkmal : Taucher"},
        {"LateinLabel", "LateinLabel", "", "Taucherglocke"},
        {"InfoDescription", "InfoDescription", "", "Eine schwere Glocke für tiefe Gewässer."},
        {"cost Holz", "ProductAmountLAB_0", "Holz", "10"},
        {"cost Ziegel", "ProductAmountLAB_1", "Ziegel", "3"},
        {"cost Holz #2", "ProductAmountLAB_2", "Holz", "4"},
        {"Sellprice", "Sellprice", "Verkaufspreis", "20.000"},
    };
    // The whole vector is compared, so the order and count of lines matter as well as their
    // contents.
    EXPECT_EQ(LinesOfPanel(browser.Panel()), expected);
}

// The further lines compare as the fixed ones do: a value by its caption, each list row under the
// line's caption, a fact's text under its caption.
TEST_F(ItemLinesOfPanel, FurtherLinesAreCaptionedByTheirHead) {
    ASSERT_TRUE(Show("<FactoryUpgrade><ReplaceInputs><Item><OldInput>1010</OldInput><NewInput>1011</NewInput></Item>"
                     "</ReplaceInputs></FactoryUpgrade><HeaterUpgrade><HeatRangeUpgrade><Value>20</Value><Percental>1"
                     "</Percental></HeatRangeUpgrade></HeaterUpgrade><Locked><DLCDependency>5001</DLCDependency>"
                     "</Locked>")
                    .complete);
    const std::vector<ItemLine> lines = LinesOfPanel(browser.Panel());
    // The first three lines are dropped so only the lines that follow them are compared.
    const std::vector<ItemLine> further(lines.begin() + 3, lines.end());
    EXPECT_EQ(further,
              (std::vector<ItemLine>{
                  {"MoreFactoryUpgradeReplaceInputsPair0", "MoreFactoryUpgradeReplaceInputsPair0", "Ersetzt Rohstoff",
                   "Getreide → Hopfen"},
                  {"MoreHeaterUpgradeHeatRangeUpgrade", "MoreHeaterUpgradeHeatRangeUpgrade", "Hitzereichweite", "+20%"},
                  {"FactDLCDependencyText", "FactDLCDependencyText", "Benötigt DLC", "Die Alte Welt"},
              }));
}

// The echo sounder's headline captions the action's text below it, and is no line of its own.
TEST_F(ItemLinesOfPanel, TheHeadlineCaptionsTheActionText) {
    ShortItem item;
    item.guid = "112552";
    // The pool is empty here, so the headline caption checked below does not come from these test
    // texts.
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
    // The headline control must never appear as a line of its own, whatever its position in the
    // list.
    for (const ItemLine& l : lines) EXPECT_NE(l.control, "ActiondescriptionSingleStrHeadLineLabel");
}

// Two data sets, each as the three documents the panel reads.
class TwoSets : public ::testing::Test {
protected:
    // Parses each generated document under the file name the data set uses and hands all three to
    // Documents::Adopt at once.
    static void Fill(Documents& docs, const std::vector<ShortItem>& list, const std::vector<std::string>& assets,
                     const std::vector<std::pair<std::string, std::string>>& texts) {
        docs.Adopt(xml::Document::Parse(test::ShortList(list), "NPCShortItemAssets.xml"),
                   xml::Document::Parse(test::AssetList(assets), "NPCFullItemAssets.xml"),
                   xml::Document::Parse(test::GermanPool(texts), "GermanPool.xml"));
    }
    // Makes a fresh Documents and fills it with Before or Now, so each fixture member owns its own
    // set.
    static std::unique_ptr<Documents> Set(void (*fill)(Documents&)) {
        auto docs = std::make_unique<Documents>();
        fill(*docs);
        return docs;
    }

    // Costs default to none and the region to kModerate, so most listings below only need a guid
    // and a name.
    static ShortItem Listed(std::string guid, std::string name, std::vector<std::vector<std::string>> costs = {},
                            std::string region = kModerate) {
        ShortItem item;
        item.guid = std::move(guid);
        item.name = std::move(name);
        item.products = std::move(costs);
        item.location = std::move(region);
        return item;
    }

    // The fixed trade price of 4000 gives items 10 and 20 the same sell price in both sets. That
    // is why Sellprice never shows up as changed.
    static std::string Productivity(const char* value) {
        return std::string("<Item><TradePrice>4000</TradePrice></Item><FactoryUpgrade><ProductivityUpgrade><Value>") +
               value + "</Value></ProductivityUpgrade></FactoryUpgrade>";
    }
    static std::string Attractiveness(const char* value) {
        return std::string("<CultureUpgrade><AttractivenessUpgrade><Value>") + value +
               "</Value></AttractivenessUpgrade></CultureUpgrade>";
    }
    static std::string Described(const char* text) {
        return std::string("<InfoDescription>") + text + "</InfoDescription>";
    }

    // 10: productivity and costs change; 20: unchanged; 30: gone; 40: joins the Old World;
    // 50: attractiveness turns negative; 60: new; 70: its description's text changes.
    static std::vector<std::pair<std::string, std::string>> Texts(const char* description) {
        // Adds text 7000, the text item 70's description refers to, so only the pool's text
        // differs between the sets and the asset stays the same.
        auto texts = test::DefaultTexts();
        texts.emplace_back("7000", description);
        return texts;
    }
    static void Before(Documents& docs) {
        // In this set item 40 is listed only in the Arctic, and item 30 exists only here.
        Fill(docs,
             {Listed("10", "Zahnrad", {{"Holz", "10", "i"}, {"Stahl", "5", "i"}}),
              Listed("20", "Anker", {{"Holz", "1", "i"}}), Listed("30", "Kompass"), Listed("50", "Statue"),
              Listed("70", "Fernrohr"), Listed("40", "Ofen", {}, kArctic)},
             {test::Asset("10", Productivity("25")), test::Asset("20", Productivity("5")), test::Asset("30", ""),
              test::Asset("40", ""), test::Asset("50", Attractiveness("5")), test::Asset("70", "", Described("7000"))},
             Texts("Ein kurzer Text."));
    }
    static void Now(Documents& docs) {
        // Here item 40 is listed twice, once in the default region and once in the Arctic; that is
        // the Region change the tests expect. Item 60 exists only here.
        Fill(
            docs,
            {Listed("10", "Zahnrad", {{"Stahl", "5", "i"}, {"Ziegel", "3", "i"}}),
             Listed("20", "Anker", {{"Holz", "1", "i"}}), Listed("40", "Ofen"), Listed("50", "Statue"),
             Listed("60", "Laterne"), Listed("70", "Fernrohr"), Listed("40", "Ofen", {}, kArctic)},
            {test::Asset("10", Productivity("30")), test::Asset("20", Productivity("5")), test::Asset("40", ""),
             test::Asset("50", Attractiveness("-5")), test::Asset("60", ""), test::Asset("70", "", Described("7000"))},
            Texts("Ein viel längerer Text, der nun über mehrere Zeilen der Beschreibung reicht und alles verschiebt."));
    }
    // Both sets are built anew for every test, before any test body runs.
    std::unique_ptr<Documents> before = Set(Before);
    std::unique_ptr<Documents> now = Set(Now);
};

// Joins guid and name, so a listed item is checked by both.
std::vector<std::string> GuidsOf(const std::vector<ItemRef>& items) {
    std::vector<std::string> guids;
    for (const ItemRef& i : items) guids.push_back(i.guid + " " + i.name);
    return guids;
}

TEST_F(TwoSets, ListEveryChangeAndNothingElse) {
    const DataSetChanges changes = CompareDataSets(*before, *now);
    EXPECT_EQ(GuidsOf(changes.added), std::vector<std::string>{"60 Laterne"});
    EXPECT_EQ(GuidsOf(changes.removed), std::vector<std::string>{"30 Kompass"});
    // Items 10, 40, 50 and 70 changed, in that order; the unchanged item 20 is not listed.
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
    EXPECT_EQ(changes.changed[2].lines,
              (std::vector<LineChange>{{"Attractiveness", "Negative Attraktivität", "Attraktivität +5%", "-5%"}}));

    // The longer text pushes every line below it down: only the text counts as changed.
    EXPECT_EQ(changes.changed[3].item.guid, "70");
    // Every line below the longer text moved down, yet only the text itself is reported.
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
    // A guid found in neither set is reported as Unchanged, not as an error.
    EXPECT_EQ(changes.StatusOf("4711"), ItemStatus::Unchanged);
    ASSERT_NE(changes.Changed("10"), nullptr);
    // Changed gives a pointer only for changed items: none for the unchanged item 20 or the added
    // item 60.
    EXPECT_EQ(changes.Changed("20"), nullptr);
    EXPECT_EQ(changes.Changed("60"), nullptr);

    const ChangedItem& tens = *changes.Changed("10");
    EXPECT_EQ(tens.OldValue("Productivity"), "+25%");
    EXPECT_EQ(tens.OldValue("ProductAmountLAB_1"), "");  // Ziegel is new
    // Row 0 shows Stahl now, unchanged: the Holz that stood there before is no old value of it.
    EXPECT_EQ(tens.OldValue("ProductAmountLAB_0"), std::nullopt);
    // A line that did not change, such as the equal sell price, has no old value at all, which
    // differs from the empty old value of a new cost.
    EXPECT_EQ(tens.OldValue("Sellprice"), std::nullopt);
}

// Comparing a set with itself, both ways, gives no added, removed or changed items and records no
// status at all.
TEST_F(TwoSets, ASetComparedWithItselfHasNoChanges) {
    for (const Documents* set : {before.get(), now.get()}) {
        const DataSetChanges changes = CompareDataSets(*set, *set);
        EXPECT_TRUE(changes.Empty());
        EXPECT_TRUE(changes.status.empty());
    }
}

TEST_F(TwoSets, TheOtherWayRound) {
    // With the sets swapped, added and removed trade places and every line change swaps its old
    // and new values.
    const DataSetChanges changes = CompareDataSets(*now, *before);
    EXPECT_EQ(GuidsOf(changes.added), std::vector<std::string>{"30 Kompass"});
    EXPECT_EQ(GuidsOf(changes.removed), std::vector<std::string>{"60 Laterne"});
    ASSERT_EQ(changes.changed.size(), 4u);
    EXPECT_EQ(changes.changed[0].lines, (std::vector<LineChange>{{"Productivity", "Produktivität", "+30%", "+25%"},
                                                                 {"ProductAmountLAB_0", "Holz", "", "10"},
                                                                 {"ProductAmountLAB_1", "Ziegel", "3", ""}}));
}

// An item listed in both regions: a fact for each place, its lines once, its panel drawn once.
TEST_F(TwoSets, OnePassGivesTheFactsAndTheLines) {
    const FixedImageSource images;
    // Gives one fact per listing, in list order, so item 40 appears twice: once in the default
    // region and once in the Arctic.
    const LoadedItems loaded = ReadLoadedItems(*now, images);
    std::vector<std::string> facts;
    for (const ItemFacts& f : loaded.facts) facts.push_back(f.guid + " " + f.region + " " + f.name);
    EXPECT_EQ(facts, (std::vector<std::string>{"10 Moderate Zahnrad", "20 Moderate Anker", "40 Moderate Ofen",
                                               "50 Moderate Statue", "60 Moderate Laterne", "70 Moderate Fernrohr",
                                               "40 Arctic Ofen"}));
    // Both listings of item 40 share the same text.
    EXPECT_EQ(loaded.facts[6].text, loaded.facts[2].text);
    const std::vector<ItemLines> lines = BuildItemLines(*now);
    // Lines are kept once per guid, six for seven listings, and must equal what BuildItemLines
    // gives on its own.
    ASSERT_EQ(loaded.lines.size(), 6u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(loaded.lines[i].guid, lines[i].guid);
        EXPECT_EQ(loaded.lines[i].lines, lines[i].lines) << lines[i].guid;
    }
    // The Ofen's lines end with its Region, which names both places it is listed in.
    EXPECT_EQ(loaded.lines[2].lines.back(), (ItemLine{"Region", "Region", "Region", "Alte Welt und Arktis"}));
}

// The current set's panels, drawn once with the changes and once without.
class OldValuesOnThePanel : public TwoSets {
protected:
    // Both browsers load the current set, but only browser gets the changes; plain is the layout
    // without old values that positions are compared to.
    void SetUp() override {
        Now(browser.Docs());
        Now(plain.Docs());
        browser.SetChanges(&changes);
    }
    // Selects the same item in both browsers and stops the test if either refresh does not
    // complete.
    void Show(const char* guid) {
        for (Browser* b : {&browser, &plain}) {
            b->SetSelectedGuid(guid);
            ASSERT_TRUE(b->RefreshDetailPanel().complete) << guid;
        }
    }
    const Control& C(std::string_view name) const { return browser.Panel().Get(name); }
    const Control& Plain(std::string_view name) const { return plain.Panel().Get(name); }

    // The old values shown, as "control: text", sorted.
    static std::vector<std::string> OldValues(const PanelModel& panel) {
        std::vector<std::string> shown;
        // Old values are recognised by their Previous font, and sorting keeps the comparison
        // independent of control order.
        for (const Control* c : panel.VisibleControls())
            if (c->font == FontRole::Previous) shown.push_back(c->name + ": " + c->caption);
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    // Rectangles whose edges only touch do not overlap: a at left 0 with width 10 and b at left 10
    // fail the test b.left < a.left + a.width, since 10 < 10 is false.
    static bool Overlap(const Control& a, const Control& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    }

    FixedMeasurer measure;
    FixedImageSource images;
    // The two browsers share one measurer and one image source, so their layouts differ only by
    // the changes.
    Browser browser{measure, images}, plain{measure, images};
    // Initialised after the base's before and now, which it reads.
    DataSetChanges changes = CompareDataSets(*before, *now);
};

TEST_F(OldValuesOnThePanel, UnderTheValueBesideTheCostAndGoneLinesAtTheEnd) {
    Show("10");
    EXPECT_EQ(OldValues(browser.Panel()),
              (std::vector<std::string>{"OldLinesText: Entfallen: Holz 10", "OldProductAmountLAB_1: neu",
                                        "OldProductivity: vorher: +25%"}));
    // Under the value, right-aligned with it, as wide as its row.
    const Control& value = C("Productivity");
    const Control& old = C("OldProductivity");
    EXPECT_EQ(value.top, Plain("Productivity").top);
    // The old value sits directly under its value, right edges aligned, and starts at the label's
    // left, so it spans the whole row.
    EXPECT_EQ(old.top, value.top + value.height);
    EXPECT_EQ(old.left + old.width, value.left + value.width);
    EXPECT_EQ(old.left, C("ProductivityLabel").left);
    EXPECT_EQ(old.align, HAlign::Right);
    EXPECT_EQ(old.height, FixedMeasurer::kLineHeight);
    // What stands below moves down by the old value's height; the header does not move.
    EXPECT_EQ(C(kProductListBox).top, Plain(kProductListBox).top + old.height);
    EXPECT_EQ(C("Sellprice").top, Plain("Sellprice").top + old.height);
    EXPECT_EQ(C("Rarity").top, Plain("Rarity").top);
    // Beside the new cost's amount, in the cost row.
    const Control& amount = C("ProductAmountLAB_1");
    const Control& oldAmount = C("OldProductAmountLAB_1");
    // The old amount belongs to the cost box, so its position is relative to the box, at the
    // amount's top and 6 to its right.
    EXPECT_EQ(oldAmount.parent, kProductListBox);
    EXPECT_EQ(oldAmount.top, amount.top);
    EXPECT_EQ(oldAmount.left, amount.left + amount.width + 6);
    // The gone cost closes the panel, below everything else.
    int bottom = 0;
    for (const Control* c : browser.Panel().VisibleControls())
        if (c->parent == kItemPanel && c->name != kOldLinesLabel) bottom = std::max(bottom, c->top + c->height);
    EXPECT_EQ(C(kOldLinesLabel).top, bottom + 6);
    EXPECT_EQ(C(kOldLinesLabel).left, C("ProductivityImage").left);  // the lines' left edge
    // No old value covers anything of the panel.
    for (const Control* a : browser.Panel().VisibleControls())
        for (const Control* b : browser.Panel().VisibleControls())
            if (a->font == FontRole::Previous && a != b && a->parent == b->parent) {
                EXPECT_FALSE(Overlap(*a, *b)) << a->name << " covers " << b->name;
            }
}

TEST_F(OldValuesOnThePanel, EveryKindOfChange) {
    const struct {
        const char* guid;
        std::vector<std::string> old;
    } cases[] = {
        {"20", {}},
        {"60", {}},  // new as a whole: the tile says so
        {"40", {"OldLinesText: Region vorher: Arktis"}},
        {"50", {"OldAttractiveness: vorher: Attraktivität +5%"}},
        {"70", {"OldInfoDescription: vorher: Ein kurzer Text."}},
    };
    for (const auto& c : cases) {
        Show(c.guid);
        EXPECT_EQ(OldValues(browser.Panel()), c.old) << c.guid;
    }
    // A text's old text wraps within the text's own width.
    EXPECT_EQ(C("OldInfoDescription").left, C("InfoDescription").left);
    EXPECT_EQ(C("OldInfoDescription").width, C("InfoDescription").width);
    EXPECT_EQ(C("OldInfoDescription").top, C("InfoDescription").top + C("InfoDescription").height);
}

TEST_F(OldValuesOnThePanel, EachRefreshShowsThemAnew) {
    // Where every shown control stands, by name.
    const auto places = [this] {
        std::map<std::string, std::tuple<std::string, int, int, int, int>> at;
        for (const Control* c : browser.Panel().VisibleControls())
            at[c->name] = {c->parent, c->left, c->top, c->width, c->height};
        return at;
    };
    Show("10");
    const auto first = places();
    Show("20");
    // Switching to an unchanged item removes every old value and puts the cost box back where the
    // plain panel has it.
    EXPECT_TRUE(OldValues(browser.Panel()).empty());
    EXPECT_EQ(C(kProductListBox).top, Plain(kProductListBox).top);
    Show("10");
    // Showing item 10 again gives exactly the first layout, so nothing is left over or shifted
    // twice.
    EXPECT_EQ(places(), first);
    // Without changes set, the same item is drawn like the plain panel.
    browser.SetChanges(nullptr);
    Show("10");
    EXPECT_TRUE(OldValues(browser.Panel()).empty());
    EXPECT_EQ(C(kProductListBox).top, Plain(kProductListBox).top);
}

TEST(GuidOrder, NumbersByValue) {
    std::vector<std::string> guids{"112548", "99", "1000000", "100", "112547"};
    std::sort(guids.begin(), guids.end(), [](const std::string& a, const std::string& b) { return GuidLess(a, b); });
    // Guids sort by numeric value. Plain string order would put 1000000 before 100 and 99 last.
    EXPECT_EQ(guids, (std::vector<std::string>{"99", "100", "112547", "112548", "1000000"}));
}

}  // namespace
}  // namespace orv::browser
