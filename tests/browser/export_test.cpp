#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/panel_export.h"
#include "fixture.h"

namespace orv::browser {
namespace {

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

}  // namespace
}  // namespace orv::browser
