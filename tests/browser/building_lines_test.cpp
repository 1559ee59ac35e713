/*
 * Tests the item's own effect lines on the detail panel, covering buildings, residents, ships and
 * attack. It checks each line's caption, position and step, the sentence-style lines built from
 * product lists, and what a bad value does to the refresh. Each test calls Show with Values
 * children and reads controls through C, Visible and NextTop. The last test builds a panel without
 * one control and calls RefreshDetailPanel directly to see the error it raises.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "browser/detail/panel_layout.h"
#include "browser/detail_panel.h"
#include "browser/render_context.h"
#include "fixture.h"

namespace orv::browser {
namespace {

class BrowserBuildingLines : public test::PanelTest {};

struct ValueCase {
    std::string values;
    std::string control;
    std::string value;
    int step;
};

// The item's own value lines (buildings, residents, ships, attack): value, place and step.
TEST_F(BrowserBuildingLines, ValueLines) {
    // Raw values are sometimes scaled or flipped. Explosion 3 and fire 5 read +30% and +50%, while
    // fire 10 stays +10%. ScrapAmountLevel 2 reads +20%. IgnoreWeight and IgnoreDamage change
    // sign, so 100 reads -100%.
    const std::vector<ValueCase> cases{
        {"<BuildingUpgrade><WorkforceAmountUpgrade><Value>-50</Value></WorkforceAmountUpgrade></BuildingUpgrade>",
         "WorkforceAmount", "-50%", 26},
        {"<ResidenceUpgrade><WorkforceModifierInPercent>15</WorkforceModifierInPercent></ResidenceUpgrade>",
         "WorkforceModifier", "+15%", 24},
        {"<FactoryUpgrade><ProductivityUpgrade><Value>25</Value><Percental>1</Percental></ProductivityUpgrade></FactoryUpgrade>",
         "Productivity", "+25%", 26},
        {"<FactoryUpgrade><ProductivityUpgrade><Value>-15</Value></ProductivityUpgrade></FactoryUpgrade>",
         "Productivity", "-15%", 26},
        {"<BuildingUpgrade><MaintenanceUpgrade><Value>-50</Value></MaintenanceUpgrade></BuildingUpgrade>",
         "Maintenance", "-50%", 26},
        {"<IncidentInfectableUpgrade><IncidentExplosionIncreaseUpgrade><Value>3</Value></IncidentExplosionIncreaseUpgrade></IncidentInfectableUpgrade>",
         "IncidentExplosionIncrease", "+30%", 26},
        {"<IncidentInfectableUpgrade><IncidentFireIncreaseUpgrade><Value>5</Value></IncidentFireIncreaseUpgrade></IncidentInfectableUpgrade>",
         "IncidentFireIncrease", "+50%", 26},
        {"<IncidentInfectableUpgrade><IncidentFireIncreaseUpgrade><Value>10</Value></IncidentFireIncreaseUpgrade></IncidentInfectableUpgrade>",
         "IncidentFireIncrease", "+10%", 26},
        {"<IncidentInfectableUpgrade><IncidentFireIncreaseUpgrade><Value>-5</Value></IncidentFireIncreaseUpgrade></IncidentInfectableUpgrade>",
         "IncidentFireIncrease", "-50%", 26},
        {"<ResidenceUpgrade><TaxModifierInPercent>15</TaxModifierInPercent></ResidenceUpgrade>", "ResidenceTaxUpgrade",
         "+15%", 24},
        {"<BuildingUpgrade><ResolverUnitDecreaseUpgrade><Value>20</Value></ResolverUnitDecreaseUpgrade></BuildingUpgrade>",
         "ResolverDecrease", "+20%", 24},
        {"<ResidenceUpgrade><AdditionalHappiness>7</AdditionalHappiness></ResidenceUpgrade>", "AddHappiness", "+7", 24},
        {"<BuildingUpgrade><ResolverUnitCountUpgrade><Value>1</Value></ResolverUnitCountUpgrade></BuildingUpgrade>",
         "ResolverUnitCount", "+1", 24},
        {"<BuildingUpgrade><ResolverUnitCountUpgrade><Value>-1</Value></ResolverUnitCountUpgrade></BuildingUpgrade>",
         "ResolverUnitCount", "-1", 24},
        {"<BuildingUpgrade><PublicServiceFullSatisfactionDistance><Value>35</Value></PublicServiceFullSatisfactionDistance></BuildingUpgrade>",
         "PublicServiceDistance", "+35%", 24},
        {"<DivingBellUpgrade><ScrapAmountLevelUpgrade><Value>2</Value></ScrapAmountLevelUpgrade></DivingBellUpgrade>",
         "DivingBellScrapAmount", "+20%", 26},
        {"<VehicleUpgrade><ForwardSpeedUpgrade><Value>10</Value></ForwardSpeedUpgrade></VehicleUpgrade>",
         "ShipForwardSpeed", "+10%", 26},
        {"<VehicleUpgrade><IgnoreWeightFactorUpgrade><Value>100</Value></IgnoreWeightFactorUpgrade></VehicleUpgrade>",
         "TradeWeigthFactor", "-100%", 26},
        {"<VehicleUpgrade><MaintainanceUpgrade><Value>-25</Value></MaintainanceUpgrade></VehicleUpgrade>",
         "ShipMaintenance", "-25%", 26},
        {"<VehicleUpgrade><IgnoreDamageFactorUpgrade><Value>100</Value></IgnoreDamageFactorUpgrade></VehicleUpgrade>",
         "ShipIgnoreDamage", "-100%", 26},
        // A negative slowdown is a rise, not a double minus.
        {"<VehicleUpgrade><IgnoreWeightFactorUpgrade><Value>-20</Value></IgnoreWeightFactorUpgrade></VehicleUpgrade>",
         "TradeWeigthFactor", "+20%", 26},
        {"<VehicleUpgrade><IgnoreDamageFactorUpgrade><Value>-35</Value></IgnoreDamageFactorUpgrade></VehicleUpgrade>",
         "ShipIgnoreDamage", "+35%", 26},
        {"<AttackerUpgrade><BaseDamageUpgrade><Value>10</Value></BaseDamageUpgrade></AttackerUpgrade>", "BaseDamage",
         "+10%", 24},
        {"<AttackerUpgrade><AttackSpeedUpgrade>20</AttackSpeedUpgrade></AttackerUpgrade>", "AttackSpeed", "+20%", 24},
        // A number wrapped in Value beside a Percental is read from the Value.
        {"<AttackerUpgrade><AttackSpeedUpgrade><Value>20</Value><Percental>1</Percental></AttackSpeedUpgrade></AttackerUpgrade>",
         "AttackSpeed", "+20%", 24},
    };
    for (const ValueCase& c : cases) {
        ASSERT_TRUE(Show(c.values).complete) << c.values;
        // Each line is three controls: the value under the control's own name, plus Label and
        // Image, all on the same row.
        const std::string label = c.control + "Label", image = c.control + "Image";
        EXPECT_EQ(C(c.control).caption, c.value) << c.control;
        for (const std::string& name : {c.control, label, image}) {
            EXPECT_TRUE(Visible(name)) << name;
            EXPECT_EQ(C(name).top, 120) << name;
        }
        EXPECT_EQ(C(image).left, 156);
        EXPECT_EQ(C(label).left, 190);
        // The value follows its caption; the captions longer than 180 pixels at 7 pixels a
        // character ("Explosionswahrscheinlichkeit" and "Arbeitskräfte erforderlich") push it
        // to the right as far as they have grown.
        EXPECT_GE(C(label).width, 180);
        // For example, a 196-pixel caption (28 characters at 7 pixels) moves the value from 374 to
        // 390.
        EXPECT_EQ(C(c.control).left, 374 + C(label).width - 180) << c.control;
        EXPECT_EQ(NextTop(), 120 + c.step) << c.control;
    }
}

TEST_F(BrowserBuildingLines, ValueLinesFollowOneAnother) {
    // Productivity comes first in the data but is drawn second: the order comes from the panel,
    // not from the data. Both lines step 26 pixels.
    Show(
        "<FactoryUpgrade><ProductivityUpgrade><Value>25</Value></ProductivityUpgrade></FactoryUpgrade>"
        "<BuildingUpgrade><WorkforceAmountUpgrade><Value>-50</Value></WorkforceAmountUpgrade></BuildingUpgrade>");
    EXPECT_EQ(C("WorkforceAmount").top, 120);
    EXPECT_EQ(C("Productivity").top, 146);
    EXPECT_EQ(NextTop(), 172);
}

TEST_F(BrowserBuildingLines, Attractiveness) {
    // Attractiveness steps 26 pixels, so the next line starts at 146. The next two Shows flip the
    // caption with Percental and with the sign of the value.
    Show("<CultureUpgrade><AttractivenessUpgrade><Value>5</Value></AttractivenessUpgrade></CultureUpgrade>");
    EXPECT_EQ(C("Attractiveness").caption, "+5%");
    EXPECT_EQ(C("AttractivenessLabel").caption, "Attraktivität");
    EXPECT_EQ(NextTop(), 146);
    Show(
        "<CultureUpgrade><AttractivenessUpgrade><Value>5</Value><Percental>1</Percental></AttractivenessUpgrade></CultureUpgrade>");
    EXPECT_EQ(C("Attractiveness").caption, "+5");
    Show("<CultureUpgrade><AttractivenessUpgrade><Value>-10</Value></AttractivenessUpgrade></CultureUpgrade>");
    EXPECT_EQ(C("Attractiveness").caption, "-10%");
    EXPECT_EQ(C("AttractivenessLabel").caption, "Negative Attraktivität");
}

TEST_F(BrowserBuildingLines, EffectTargetsNameEveryTarget) {
    // The target names are joined after the prefix with ", ". The line starts at the image column
    // (156) and is 275 pixels wide.
    Show(
        "<ItemEffect><EffectTargets><Item><GUID>193856</GUID></Item><Item><GUID>1010346</GUID></Item></EffectTargets></ItemEffect>");
    const Control& line = C("EffectedTargets");
    EXPECT_TRUE(line.visible);
    EXPECT_EQ(line.caption, "Beeinflußt Alle Produktionsgebäude, Bauernhöfe");
    EXPECT_EQ(line.top, 120);
    EXPECT_EQ(line.left, 156);
    EXPECT_EQ(line.width, 275);
    EXPECT_EQ(line.height, 34);  // two lines of at most 39 characters
    // A wrapped line adds 6 pixels below its 34-pixel height.
    EXPECT_EQ(NextTop(), 120 + 34 + 6);
}

TEST_F(BrowserBuildingLines, AdditionalOutput) {
    // Only the first product has an Amount; the second is named all the same.
    Show(
        "<FactoryUpgrade><AdditionalOutput><Item><Product>1010</Product><Amount>1</Amount></Item>"
        "<Item><Product>1011</Product></Item></AdditionalOutput></FactoryUpgrade>");
    EXPECT_EQ(C("AdditionalProducts").caption, "Produziert gelegentlich extra Getreide, Hopfen");
    EXPECT_EQ(C("AdditionalProductsLabel").caption, "Zusatzwaren");
    EXPECT_EQ(C("AdditionalProductsLabel").top, 120);
    EXPECT_EQ(C("AdditionalProducts").top, 144);
    EXPECT_EQ(NextTop(), 144 + 34 + 4);
}

TEST_F(BrowserBuildingLines, InputBenefitWithOneProductShowsOnlyTheMoneyBlock) {
    // One product with only AdditionalMoney shows the money block alone. The supply and happiness
    // blocks stay hidden.
    Show(
        "<PopulationUpgrade><InputBenefitModifier><Item><Product>112700</Product><AdditionalMoney>8</AdditionalMoney>"
        "</Item></InputBenefitModifier></PopulationUpgrade>");
    EXPECT_TRUE(Visible("BenefitMoneyText"));
    EXPECT_EQ(C("BenefitMoneyVal").caption, "+8");
    EXPECT_TRUE(Visible("BenefitMoneyVal"));
    EXPECT_EQ(C("BenefitMoneyText").caption, "Einwohner erbringen zusätzliches Einkommen aus Fisch");
    EXPECT_EQ(C("BenefitMoneyLabel").top, 120);
    EXPECT_EQ(C("BenefitMoneyVal").left, 374);
    // The text sits 22 pixels below its label.
    EXPECT_EQ(C("BenefitMoneyText").top, 142);
    EXPECT_FALSE(Visible("BenefitSupplyText"));
    EXPECT_FALSE(Visible("BenefitHappinessText"));
    EXPECT_FALSE(Visible("BenefitHappinessVal"));
}

TEST_F(BrowserBuildingLines, InputBenefitWithThreeProductsJoinsTheNames) {
    std::string items;
    for (const auto& [product, money] :
         std::vector<std::pair<std::string, std::string>>{{"1010", "3"}, {"1011", "4"}, {"1012", "5"}})
        items += "<Item><Product>" + product + "</Product><AdditionalHappiness>" + money +
                 "</AdditionalHappiness><AdditionalMoney>" + money + "</AdditionalMoney></Item>";
    Show("<PopulationUpgrade><InputBenefitModifier>" + items + "</InputBenefitModifier></PopulationUpgrade>");
    EXPECT_EQ(C("BenefitMoneyText").caption,
              "Einwohner erbringen zusätzliches Einkommen aus Getreide, Hopfen und Malz");
    EXPECT_EQ(C("BenefitHappinessText").caption,
              "Einwohner gewinnen zusätzliche Zufriedenheit durch Getreide, Hopfen und Malz");
    // Both values show the first product's number (3), not a sum or one value per product.
    EXPECT_EQ(C("BenefitMoneyVal").caption, "+3");
    EXPECT_EQ(C("BenefitHappinessVal").caption, "+3");
    EXPECT_GT(C("BenefitHappinessLabel").top, C("BenefitMoneyText").top);
}

TEST_F(BrowserBuildingLines, InputBenefitSupplyAndAbsentValues) {
    // A supply amount gives the supply sentence. The negative money is dropped, so only one block
    // shows.
    Show(
        "<PopulationUpgrade><InputBenefitModifier><Item><Product>112700</Product><AdditionalSupply>1</AdditionalSupply>"
        "<AdditionalMoney>-5</AdditionalMoney></Item></InputBenefitModifier></PopulationUpgrade>");
    EXPECT_EQ(C("BenefitSupplyText").caption, "Wohnhäuser erhalten zusätzliche Einwohner durch Fisch");
    EXPECT_EQ(C("BenefitSupplyText").top, 142);
    // The two-line supply text ends at 142 + 34, and 6 pixels of spacing follow.
    EXPECT_EQ(NextTop(), 142 + 34 + 6);
    EXPECT_FALSE(Visible("BenefitMoneyText"));  // a value that sorts before "0" counts as absent
    EXPECT_FALSE(Visible("BenefitHappinessText"));
}

TEST_F(BrowserBuildingLines, GoodConsumption) {
    const std::string one = "<Item><ProvidedNeed>120032</ProvidedNeed><AmountInPercent>-30</AmountInPercent></Item>";
    // The item's own consumption value keeps its sign (-30%), unlike the buff's unsigned value.
    Show("<ResidenceUpgrade><GoodConsumptionUpgrade>" + one + "</GoodConsumptionUpgrade></ResidenceUpgrade>");
    EXPECT_EQ(C("GoodConsumptionText").caption, "Einwohner verbrauchen -30% weniger Kaffee");
    EXPECT_EQ(C("GoodConsumptionLabel").caption, "Bedürfniss Malus");
    EXPECT_EQ(C("GoodConsumption").caption, "-30%");
    EXPECT_TRUE(Visible("GoodConsumption"));
    EXPECT_EQ(C("GoodConsumptionText").top, 146);

    Show(
        "<ResidenceUpgrade><GoodConsumptionUpgrade><Item><ProvidedNeed>120032</ProvidedNeed></Item>"
        "<Item><ProvidedNeed>120033</ProvidedNeed><AmountInPercent>-100</AmountInPercent></Item>"
        "</GoodConsumptionUpgrade></ResidenceUpgrade>");
    EXPECT_EQ(C("GoodConsumptionText").caption, "Einwohner sind versorgt mit Kaffee und Schokolade");
    EXPECT_EQ(C("GoodConsumptionLabel").caption, "Bedürfniss Bonus");
    EXPECT_FALSE(Visible("GoodConsumption"));
    EXPECT_TRUE(Visible("GoodConsumptionText"));
}

TEST_F(BrowserBuildingLines, ElectricityWhateverItsValue) {
    // ProvideIndustrialization 0 still gives the line; only the element's presence counts.
    Show("<IndustrializableUpgrade><ProvideIndustrialization>0</ProvideIndustrialization></IndustrializableUpgrade>");
    EXPECT_EQ(C("Electric").caption, "liefert Elekrizität");
    EXPECT_TRUE(Visible("ElectricImage"));
    EXPECT_EQ(C("Electric").left, 190);
    // The width of "liefert Elekrizität", 19 characters at 7 pixels each.
    EXPECT_EQ(C("Electric").width, 7 * 19);
    EXPECT_EQ(NextTop(), 146);
}

TEST_F(BrowserBuildingLines, NonIntegerIncidentStopsThePanelWithOneMessage) {
    // Productivity comes before the bad fire value and is drawn. The fire line and everything
    // after it, such as Sellprice and the product list, are not. The error is kept as the
    // browser's LastError as well as in the result.
    const RefreshResult result = Show(
        "<FactoryUpgrade><ProductivityUpgrade><Value>25</Value></ProductivityUpgrade></FactoryUpgrade>"
        "<IncidentInfectableUpgrade><IncidentFireIncreaseUpgrade><Value>viel</Value></IncidentFireIncreaseUpgrade>"
        "</IncidentInfectableUpgrade><Item><TradePrice>80000</TradePrice></Item>");
    EXPECT_FALSE(result.complete);
    EXPECT_NE(result.message.find("\"viel\" ist keine gültige ganze Zahl"), std::string::npos) << result.message;
    EXPECT_EQ(browser.LastError(), result.message);
    EXPECT_TRUE(Visible("ItemName"));
    EXPECT_TRUE(Visible("Productivity"));
    EXPECT_FALSE(Visible("IncidentFireIncrease"));
    EXPECT_FALSE(Visible("Sellprice"));
    EXPECT_FALSE(Visible(kProductListBox));
}

// A control the panel lacks is the program's fault, not the data's: the refresh lets it pass
// instead of telling the player that the item's data cannot be shown.
TEST_F(BrowserBuildingLines, AControlThePanelLacksIsNoProblemOfTheData) {
    const std::string productivity =
        "<FactoryUpgrade><ProductivityUpgrade><Value>25</Value></ProductivityUpgrade></FactoryUpgrade>";
    // First proves that this data renders fully with the complete layout, so the later throw can
    // only come from the missing control.
    ASSERT_TRUE(Show(productivity).complete);
    // The same layout without ProductivityLabel, in a fresh panel with a fresh selection and
    // action state, rendered from the browser's loaded documents.
    std::vector<Control> controls = CreateDetailPanelLayout().Controls();
    std::erase_if(controls, [](const Control& c) { return c.name == "ProductivityLabel"; });
    PanelModel panel(std::move(controls));
    Selection selection{test::kItem, {}, {}};
    ActionState action;
    RenderContext context{browser.Docs(), measure, images, panel, selection, action};
    // Unlike bad data, which ends in an incomplete result, the missing control surfaces as
    // std::out_of_range from RefreshDetailPanel.
    EXPECT_THROW(RefreshDetailPanel(context), std::out_of_range);
}

}  // namespace
}  // namespace orv::browser
