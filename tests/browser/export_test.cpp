#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/item_description.h"
#include "browser/panel_export.h"
#include "fixture.h"

namespace orv::browser {
namespace {

class BrowserPanelText : public test::PanelTest {};

// A rare item with a price, one effect and two expedition attributes: a line in every block.
constexpr const char* kRareProductiveItem =
    "<Item><Rarity>Rare</Rarity><TradePrice>80000</TradePrice></Item>"
    "<FactoryUpgrade><ProductivityUpgrade><Value>25</Value></ProductivityUpgrade></FactoryUpgrade>"
    "<ExpeditionAttribute><ExpeditionAttributes><Item><Attribute>Navigation</Attribute>"
    "<Amount>10</Amount></Item><Item><Attribute>Melee</Attribute><Amount>5</Amount></Item>"
    "</ExpeditionAttributes></ExpeditionAttribute>";

TEST_F(BrowserPanelText, LinesReadHeaderFirstThenRowByRow) {
    test::ShortItem item;
    item.products = {{"Holz", "10", "icon_wood"}};
    Load(test::ShortList({item}),
         test::AssetList({test::Asset(
             test::kItem,
             kRareProductiveItem)}),
         test::GermanPool(test::DefaultTexts()));
    Select(test::kItem);
    const std::vector<std::string> expected{"Geballastete Taucherglocke",
                                            "Selten",
                                            "Hier ausgerüstet : Bergungsschiff",
                                            test::kItem,
                                            "Produktivität +25%",
                                            "Expeditions Bonus",
                                            "Navigation 10",
                                            "Kampfkraft 5",
                                            "Umwandlungskosten",
                                            "Holz 10",
                                            "Verkaufspreis 20.000"};
    EXPECT_EQ(PanelLines(browser.Panel()), expected);
}

// What the window puts on the clipboard: the text `describe` prints and the export's section.
TEST_F(BrowserPanelText, AnItemIsDescribedAsTheCommandLineDescribesAndExportsIt) {
    Load(test::ShortList({test::ShortItem{}}),
         test::AssetList({test::Asset(test::kItem,
                                      "<Item><Rarity>Rare</Rarity><TradePrice>80000</TradePrice></Item>"
                                      "<FactoryUpgrade><ProductivityUpgrade><Value>25</Value>"
                                      "</ProductivityUpgrade></FactoryUpgrade>")}),
         test::GermanPool(test::DefaultTexts()));
    Select(test::kItem);
    const std::optional<ItemDescription> d = DescribeItem(browser.Docs(), images, test::kItem);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->text, PanelText(browser.Panel()));
    EXPECT_EQ(d->markdown,
              "## Geballastete Taucherglocke (112548)\n\n"
              "- Selten\n- Hier ausgerüstet : Bergungsschiff\n\n"
              "### Wirkung\n\n- Produktivität +25%\n\n"
              "### Verkaufspreis\n\n20.000\n");
    EXPECT_EQ(DescribeItem(browser.Docs(), images, "999999"), std::nullopt);
}

// Every block of the panel becomes a section under the heading the panel gives it; the effect
// lines of every renderer share one, and the header's rows stay under the item's own heading.
TEST_F(BrowserPanelText, TheMarkdownKeepsThePanelsSections) {
    test::ShortItem item;
    item.products = {{"Holz", "10", "icon_wood"}, {"Stahl", "5", "icon_steel"}};
    Load(test::ShortList({item}),
         test::AssetList({test::Asset(
             test::kItem,
             kRareProductiveItem,
             "<InfoDescription>4001</InfoDescription>")}),
         test::GermanPool(test::DefaultTexts()));
    Select(test::kItem);
    std::vector<std::pair<std::string, std::vector<std::string>>> seen;
    for (const PanelSection& s : ExportSections(browser.Panel())) seen.emplace_back(s.heading, s.lines);
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected{
        {"", {"Selten", "Hier ausgerüstet : Bergungsschiff"}},
        {"Wirkung", {"Produktivität +25%"}},
        {"Expeditions Bonus", {"Navigation 10", "Kampfkraft 5"}},
        {"Beschreibung", {"Taucherglocke", "Eine schwere Glocke für tiefe Gewässer."}},
        {"Umwandlungskosten", {"Holz 10", "Stahl 5"}},
        {"Verkaufspreis", {"20.000"}},
    };
    EXPECT_EQ(seen, expected);
}

TEST(BrowserMarkdown, SectionsABrokenPanelAndTextsOfSeveralLines) {
    const std::vector<PanelSection> sections{{"", {"Selten"}, false},
                                             {"Wirkung", {"Eine\nZeile", "Zwei"}, false},
                                             {"Beschreibung", {"Kopf", "Text"}, true}};
    EXPECT_EQ(ItemMarkdown("Name\nzweite Zeile", "1", sections, "Wert unlesbar"),
              "## Name<br>zweite Zeile (1)\n\n- Selten\n\n### Wirkung\n\n- Eine<br>Zeile\n- Zwei\n\n"
              "### Beschreibung\n\nKopf\n\nText\n\n**Fehler:** Wert unlesbar\n");
    EXPECT_EQ(ItemMarkdown("Leer", "2", {}, ""), "## Leer (2)\n");
}

}  // namespace
}  // namespace orv::browser
