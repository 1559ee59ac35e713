#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/item_description.h"
#include "browser/panel_export.h"
#include "fixture.h"

namespace orv::browser {
namespace {

class BrowserPanelText : public test::PanelTest {};

TEST_F(BrowserPanelText, LinesReadHeaderFirstThenRowByRow) {
    test::ShortItem item;
    item.products = {{"Holz", "10", "icon_wood"}};
    Load(test::ShortList({item}),
         test::AssetList({test::Asset(
             test::kItem,
             "<Item><Rarity>Rare</Rarity><TradePrice>80000</TradePrice></Item>"
             "<FactoryUpgrade><ProductivityUpgrade><Value>25</Value></ProductivityUpgrade></FactoryUpgrade>"
             "<ExpeditionAttribute><ExpeditionAttributes><Item><Attribute>Navigation</Attribute>"
             "<Amount>10</Amount></Item><Item><Attribute>Melee</Attribute><Amount>5</Amount></Item>"
             "</ExpeditionAttributes></ExpeditionAttribute>")}),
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
              "- Selten\n- Hier ausgerüstet : Bergungsschiff\n- Produktivität +25%\n"
              "- Umwandlungskosten\n- Verkaufspreis 20.000\n");
    EXPECT_EQ(DescribeItem(browser.Docs(), images, "999999"), std::nullopt);
}

TEST(BrowserMarkdown, ABrokenPanelAndTextsOfSeveralLines) {
    EXPECT_EQ(ItemMarkdown("Name\nzweite Zeile", "1", {"Eine\nZeile", "Zwei"}, "Wert unlesbar"),
              "## Name<br>zweite Zeile (1)\n\n- Eine<br>Zeile\n- Zwei\n- **Fehler:** Wert unlesbar\n");
    EXPECT_EQ(ItemMarkdown("Leer", "2", {}, ""), "## Leer (2)\n\n");
}

}  // namespace
}  // namespace orv::browser
