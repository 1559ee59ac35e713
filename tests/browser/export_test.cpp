#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/item_description.h"
#include "browser/panel_export.h"
#include "fixture.h"

namespace orv::browser {
namespace {

TEST(BrowserJson, EscapesQuotesBackslashesAndControlCharacters) {
    EXPECT_EQ(JsonEscape("Hier ausgerüstet :"), "Hier ausgerüstet :");
    EXPECT_EQ(JsonEscape("a\"b\\c"), "a\\\"b\\\\c");
    EXPECT_EQ(JsonEscape("Zeile\nZeile\r\t"), "Zeile\\nZeile\\r\\t");
    EXPECT_EQ(JsonEscape(std::string("\x01", 1)), "\\u0001");
    EXPECT_EQ(JsonString("x"), "\"x\"");
}

class BrowserPanelText : public test::PanelTest {};

TEST_F(BrowserPanelText, LinesReadHeaderFirstThenRowByRow) {
    test::ShortItem item;
    item.products = {{"Holz", "10", "icon_wood"}};
    Load(test::ShortList({item}),
         test::AssetList({test::Asset(test::kItem,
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
         test::AssetList({test::Asset(test::kItem, "<Item><Rarity>Rare</Rarity><TradePrice>80000</TradePrice></Item>"
                                                   "<FactoryUpgrade><ProductivityUpgrade><Value>25</Value>"
                                                   "</ProductivityUpgrade></FactoryUpgrade>")}),
         test::GermanPool(test::DefaultTexts()));
    Select(test::kItem);
    const std::optional<ItemDescription> d = DescribeItem(browser.Docs(), images, test::kItem);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->text, PanelText(browser.Panel()));
    EXPECT_EQ(d->markdown, "## Geballastete Taucherglocke (112548)\n\n"
                           "- Selten\n- Hier ausgerüstet : Bergungsschiff\n- Produktivität +25%\n"
                           "- Umwandlungskosten\n- Verkaufspreis 20.000\n");
    EXPECT_EQ(DescribeItem(browser.Docs(), images, "999999"), std::nullopt);
}

TEST(BrowserMarkdown, ABrokenPanelAndTextsOfSeveralLines) {
    EXPECT_EQ(ItemMarkdown("Name\nzweite Zeile", "1", {"Eine\nZeile", "Zwei"}, "Wert unlesbar"),
              "## Name<br>zweite Zeile (1)\n\n- Eine<br>Zeile\n- Zwei\n- **Fehler:** Wert unlesbar\n");
    EXPECT_EQ(ItemMarkdown("Leer", "2", {}, ""), "## Leer (2)\n\n");
}

TEST_F(BrowserPanelText, JsonListsVisibleControlsSortedByPlace) {
    test::ShortItem item;
    item.products = {{"Holz\\Eiche", "10", "icon_wood"}};
    Load(test::ShortList({item}), test::AssetList({test::Asset(test::kItem, "")}), test::GermanPool({}));
    Select(test::kItem);
    const std::string json = PanelJson(test::kItem, browser.Panel());
    EXPECT_EQ(json.rfind("{\"guid\": \"112548\", \"controls\": [\n", 0), 0u) << json;
    EXPECT_NE(json.find("{\"name\": \"ItemImage\", \"parent\": \"ItemPanel\", \"caption\": \"\", \"picture\": "
                        "\"icon_diving_bell_3\", \"left\": 14, \"top\": 14, \"width\": 128, \"height\": 128}"),
              std::string::npos);
    EXPECT_NE(json.find("{\"name\": \"ProductLAB_0\", \"parent\": \"ProductListBox\", \"caption\": "
                        "\"Holz\\\\Eiche\", \"picture\": null, \"left\": 68, \"top\": 45"),
              std::string::npos);
    EXPECT_NE(json.find("\"name\": \"Delimiter0\", \"parent\": \"ItemPanel\", \"caption\": \"\", \"picture\": null"),
              std::string::npos);
    EXPECT_EQ(json.find("Productivity"), std::string::npos);  // hidden controls are left out
    // Sorted by top: the image (14) before the name (24) before the cost row (45).
    EXPECT_LT(json.find("\"ItemImage\""), json.find("\"ItemName\""));
    EXPECT_LT(json.find("\"ItemName\""), json.find("\"ProductLAB_0\""));
    EXPECT_EQ(json.substr(json.size() - 3), "\n]}");
}

}  // namespace
}  // namespace orv::browser
