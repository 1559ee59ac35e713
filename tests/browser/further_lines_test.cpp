// The lines of the effects beyond the panel's fixed set: every kind reads as its German lines,
// what no row knows falls to the generic line, and nothing of the engine's own data shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "browser/effect_table.h"
#include "browser/item_facts.h"
#include "browser/panel_export.h"
#include "fixture.h"

namespace orv::browser {
namespace {

class BrowserFurtherLines : public test::PanelTest {
protected:
    // The panel's lines between the header and the crafting costs of the test item.
    std::vector<std::string> EffectLines() const {
        std::vector<std::string> lines = ExportLines(browser.Panel());
        std::erase_if(lines, [](const std::string& l) {
            return l == "Gewöhnlich" || l == "Hier ausgerüstet : Bergungsschiff" || l == "Umwandlungskosten";
        });
        return lines;
    }
};

struct Case {
    std::string values;
    std::vector<std::string> lines;
    std::vector<std::string> extraAssets = {};
};

std::string Buff(const std::string& values) { return test::Asset("9000", values); }

std::string Pool(const std::string& guid, const std::vector<std::string>& links) {
    std::string items;
    for (const std::string& link : links) items += "<Item><ItemLink>" + link + "</ItemLink><Weight>1</Weight></Item>";
    return test::Asset(guid, "<RewardPool><ItemsPool>" + items + "</ItemsPool></RewardPool>");
}

constexpr const char* kAction = "<Item><HasAction>1</HasAction></Item><ItemAction><ActiveBuff>9000</ActiveBuff>";

TEST_F(BrowserFurtherLines, EveryKindReadsAsItsLines) {
    const std::vector<Case> cases{
        {"<FactoryUpgrade><AddedFertility>1010</AddedFertility><AddedFertility>1011</AddedFertility></FactoryUpgrade>",
         {"Zusätzliche Fruchtbarkeit", "Getreide und Hopfen"}},
        {"<FactoryUpgrade><ReplaceInputs><Item><OldInput>1010</OldInput><NewInput>1011</NewInput></Item>"
         "<Item><OldInput>1012</OldInput><NewInput>112700</NewInput></Item></ReplaceInputs></FactoryUpgrade>",
         {"Ersetzt Rohstoff", "Getreide → Hopfen", "Malz → Fisch"}},
        {"<FactoryUpgrade><NeededAreaPercentUpgrade><Value>-20</Value><Percental>1</Percental>"
         "</NeededAreaPercentUpgrade></FactoryUpgrade>",
         {"Benötigte Fläche -20%"}},
        {"<HeaterUpgrade><HeatRangeUpgrade><Value>20</Value><Percental>1</Percental></HeatRangeUpgrade></HeaterUpgrade>",
         {"Hitzereichweite +20%"}},
        {"<ElectricUpgrade><ProvideElectricity>1</ProvideElectricity></ElectricUpgrade>", {"Liefert Elektrizität"}},
        // A flag that is off, and a value of nought, change nothing.
        {"<ElectricUpgrade><ProvideElectricity>0</ProvideElectricity></ElectricUpgrade>"
         "<HeaterUpgrade><HeatRangeUpgrade><Value>0</Value></HeatRangeUpgrade></HeaterUpgrade>",
         {}},
        {"<InfluenceSourceUpgrade><InfluenceAmounUpgrade><Value>10</Value></InfluenceAmounUpgrade>"
         "</InfluenceSourceUpgrade>",
         {"Einfluss +10"}},
        {"<ResidenceUpgrade><NeedProvideNeedUpgrade><Item><ProvidedNeed>120032</ProvidedNeed>"
         "<SubstituteNeed>120033</SubstituteNeed></Item></NeedProvideNeedUpgrade></ResidenceUpgrade>",
         {"Ersatz für Bedürfnis", "Kaffee → Schokolade"}},
        {"<BuildingUpgrade><ReplacingWorkforce>1012</ReplacingWorkforce></BuildingUpgrade>",
         {"Arbeitskraft ersetzt durch", "Malz"}},
        {"<BuildingUpgrade><PublicServiceNoSatisfactionDistance><Value>35</Value><Percental>1</Percental>"
         "</PublicServiceNoSatisfactionDistance></BuildingUpgrade>",
         {"Maximale Reichweite +35%"}},
        {"<BuildingUpgrade><ResolverUnitMovementSpeedUpgrade><Value>25</Value><Percental>1</Percental>"
         "</ResolverUnitMovementSpeedUpgrade></BuildingUpgrade>",
         {"Einheitentempo +25%"}},
        {"<IncidentInfectableUpgrade><IncidentArcticIllnessIncreaseUpgrade><Value>-3</Value>"
         "</IncidentArcticIllnessIncreaseUpgrade></IncidentInfectableUpgrade>",
         {"Arktische Krankheitsgefahr -30%"}},
        {"<IncidentInfluencerUpgrade><DistanceUpgrade><Value>-20</Value><Percental>1</Percental></DistanceUpgrade>"
         "</IncidentInfluencerUpgrade>",
         {"Unglückseinfluss: Reichweite -20%"}},
        {"<IrrigationUpgrade><PipeCapacityUpgrade><Value>20</Value></PipeCapacityUpgrade></IrrigationUpgrade>",
         {"Kanalkapazität +20"}},
        {"<ModuleOwnerUpgrade><ModuleLimitPercent>-10</ModuleLimitPercent></ModuleOwnerUpgrade>",
         {"Anzahl der Module -10%"}},
        // The goods of a pool, a pool inside it resolved, each good once.
        {"<PassiveTradeGoodGenUpgrade><GenProbability>25</GenProbability><GenPool>7000</GenPool>"
         "</PassiveTradeGoodGenUpgrade>",
         {"Passiver Handel 25%", "Chance auf Getreide, Hopfen und Malz"},
         {Pool("7000", {"1010", "7001"}), Pool("7001", {"1011", "1012", "1010"})}},
        {"<PierUpgrade><PierSpeedUpgrade><Value>30</Value><Percental>1</Percental></PierSpeedUpgrade></PierUpgrade>",
         {"Ladegeschwindigkeit am Pier +30%"}},
        {"<VisitorHarborUpgrade><SpawnProbabilityFactor><Value>10</Value><Percental>1</Percental>"
         "</SpawnProbabilityFactor></VisitorHarborUpgrade>",
         {"Besucherhafen: Ankunftswahrscheinlichkeit +10%"}},
        {"<ShipyardUpgrade><ConstructionTimeUpgrade><Value>-15</Value><Percental>1</Percental>"
         "</ConstructionTimeUpgrade></ShipyardUpgrade>",
         {"Werft: Bauzeit -15%"}},
        {"<RepairCraneUpgrade><HealPerMinuteUpgrade><Value>50</Value><Percental>1</Percental></HealPerMinuteUpgrade>"
         "</RepairCraneUpgrade>",
         {"Reparaturkran: Reparaturrate +50%"}},
        {"<ProjectileUpgrade><ProjectileSpeedUpgrade><Value>20</Value><Percental>1</Percental>"
         "</ProjectileSpeedUpgrade></ProjectileUpgrade>",
         {"Geschosse: Geschwindigkeit +20%"}},
        {"<PowerplantUpgrade><IndustrializationRangeUpgrade><Value>10</Value></IndustrializationRangeUpgrade>"
         "</PowerplantUpgrade>",
         {"Kraftwerk: Reichweite +10"}},
        // A duration beside the status effect is no name.
        {"<AttackerUpgrade><AddStatusEffects><Item><StatusEffect>5000</StatusEffect><Duration>20000</Duration></Item>"
         "</AddStatusEffects><UseProjectile>5001</UseProjectile></AttackerUpgrade>",
         {"Statuseffekte", "Alte Handelsroute", "Geschoss", "Die Alte Welt"}},
        // Kinds the buff renderer knows, on the item itself.
        {"<IncidentInfectableUpgrade><IncidentRiotIncreaseUpgrade><Value>5</Value></IncidentRiotIncreaseUpgrade>"
         "</IncidentInfectableUpgrade><AttackerUpgrade><ReloadTimeUpgrade><Value>-20</Value><Percental>1</Percental>"
         "</ReloadTimeUpgrade></AttackerUpgrade><TradeShipUpgrade><ActiveTradePriceInPercent>90"
         "</ActiveTradePriceInPercent></TradeShipUpgrade><VehicleUpgrade><ActivateWhiteFlag>1</ActivateWhiteFlag>"
         "</VehicleUpgrade>",
         {"Aufstandsgefahr +50%", "Nachladedauer -20%", "Handelspreise -10%", "Friedensmodus"}},
        // Where and how the action acts, after its own lines.
        {std::string(kAction) +
             "<ActionDuration>3600000</ActionDuration><ActionScope>SelfRadius</ActionScope><ActionTarget>5001"
             "</ActionTarget><ActionDistance>8.5</ActionDistance><RepairSpeed><Value>25</Value><Percental>1"
             "</Percental></RepairSpeed><Charges>3</Charges><StopMovementOnInteraction>1</StopMovementOnInteraction>"
             "</ItemAction>",
         {"Dauer 01:00:00", "Wirkungsbereich", "Umkreis", "Ziel der Aktion", "Die Alte Welt",
          "Reichweite der Aktion 8,5", "Reparaturgeschwindigkeit +25%", "Ladungen 3"},
         {Buff("")}},
        // The buff's own further effects, and a kind that only the item's fixed lines know.
        {std::string(kAction) + "</ItemAction>",
         {"Hitzereichweite +20%", "Einkommen pro Haus +10%"},
         {Buff(
             "<HeaterUpgrade><HeatRangeUpgrade><Value>20</Value><Percental>1</Percental></HeatRangeUpgrade>"
             "</HeaterUpgrade><ResidenceUpgrade><TaxModifierInPercent>10</TaxModifierInPercent></ResidenceUpgrade>")}},
        // The item's facts, the expedition's base morale last.
        {"<Item><ItemSet>5000</ItemSet><OnlyEquippableOnce>1</OnlyEquippableOnce><ExclusiveGroup>DivingBell"
         "</ExclusiveGroup></Item><Locked><DLCDependency>5001</DLCDependency></Locked><ExpeditionAttribute>"
         "<BaseMorale>10</BaseMorale></ExpeditionAttribute>",
         {"Item-Set", "Alte Handelsroute", "Nur einmal ausrüstbar", "Exklusive Gruppe", "Taucherglocken",
          "Benötigt DLC", "Die Alte Welt", "Expeditionsmoral +10"}},
        // A fixed line keeps its element: no further line repeats it.
        {"<FactoryUpgrade><ProductivityUpgrade><Value>25</Value><Percental>1</Percental></ProductivityUpgrade>"
         "</FactoryUpgrade>",
         {"Produktivität +25%"}},
    };
    for (const Case& c : cases) {
        const RefreshResult result = Show(c.values, c.extraAssets);
        ASSERT_TRUE(result.complete) << c.values;
        EXPECT_EQ(EffectLines(), c.lines) << c.values;
        EXPECT_TRUE(result.generic.empty()) << c.values;
    }
}

// What no row knows: its name in words and its value in the usual form; a GUID reads as its
// German text, and as itself when the pool has none. The refresh names every such element.
TEST_F(BrowserFurtherLines, TheGenericLineShowsWhatNoRowKnows) {
    const std::vector<Case> cases{
        {"<WeatherUpgrade><StormResistanceUpgrade><Value>25</Value><Percental>1</Percental></StormResistanceUpgrade>"
         "</WeatherUpgrade>",
         {"Storm Resistance Upgrade +25%"}},
        {"<WeatherUpgrade><ShelterBuilding>193856</ShelterBuilding></WeatherUpgrade>",
         {"Shelter Building", "Alle Produktionsgebäude"}},
        {"<WeatherUpgrade><ShelterBuilding>987654</ShelterBuilding></WeatherUpgrade>", {"Shelter Building", "987654"}},
        {"<WeatherUpgrade><Shelters><Item><Building>193856</Building><Amount>2.5</Amount></Item></Shelters>"
         "</WeatherUpgrade>",
         {"Shelters", "Building: Alle Produktionsgebäude, Amount: 2,5"}},
        // A known block's child without a row of its own.
        {"<FactoryUpgrade><InputAmountUpgrade><Value>-1</Value></InputAmountUpgrade></FactoryUpgrade>",
         {"Input Amount Upgrade -1"}},
    };
    for (const Case& c : cases) {
        const RefreshResult result = Show(c.values);
        ASSERT_TRUE(result.complete) << c.values;
        EXPECT_EQ(EffectLines(), c.lines) << c.values;
        ASSERT_EQ(result.generic.size(), 1u) << c.values;
        EXPECT_TRUE(result.generic[0].starts_with("112548: Values/")) << result.generic[0];
    }
    EXPECT_EQ(
        Show("<FactoryUpgrade><InputAmountUpgrade><Value>-1</Value></InputAmountUpgrade></FactoryUpgrade>").generic,
        std::vector<std::string>{"112548: Values/FactoryUpgrade/InputAmountUpgrade"});
}

TEST_F(BrowserFurtherLines, WhatOnlyTheEngineReadsIsNoLine) {
    const RefreshResult result = Show(
        "<VehicleUpgrade><FlotsamSpawnUpgrade>5</FlotsamSpawnUpgrade><ActivateSound>200</ActivateSound>"
        "</VehicleUpgrade>");
    EXPECT_TRUE(EffectLines().empty());
    EXPECT_TRUE(result.generic.empty());
    EXPECT_EQ(CoverageOf(EffectOwner::Item, "VehicleUpgrade", "FlotsamSpawnUpgrade"), Coverage::NotAnEffect);
    EXPECT_EQ(CoverageOf(EffectOwner::Item, "ItemAction", "StopMovementOnInteraction"), Coverage::NotAnEffect);
    // A kind that the buff renderer shows is the item's further line, and the other way round.
    EXPECT_EQ(CoverageOf(EffectOwner::Buff, "IncidentInfectableUpgrade", "IncidentRiotIncreaseUpgrade"),
              Coverage::FixedLine);
    EXPECT_EQ(CoverageOf(EffectOwner::Item, "IncidentInfectableUpgrade", "IncidentRiotIncreaseUpgrade"),
              Coverage::FurtherLine);
    EXPECT_EQ(CoverageOf(EffectOwner::Buff, "ResidenceUpgrade", "TaxModifierInPercent"), Coverage::FurtherLine);
}

// The goods' icons stand before a replaced input; a good without an icon leaves its place to
// the text. Each caption is an effect the filter offers; the item's facts are not.
TEST_F(BrowserFurtherLines, ReplacedInputsShowTheGoodsIconsAndCaptionsAreFilterWords) {
    const std::string products = test::AssetList(
        {test::Asset("1010", "", "<IconFilename>data/ui/2kimages/main/3dicons/icon_grain.png</IconFilename>"),
         test::Asset("1011", "")});
    const std::string item = test::Asset(
        test::kItem,
        "<FactoryUpgrade><ReplaceInputs><Item><OldInput>1010</OldInput><NewInput>1011</NewInput></Item>"
        "</ReplaceInputs></FactoryUpgrade><HeaterUpgrade><HeatRangeUpgrade><Value>5</Value></HeatRangeUpgrade>"
        "</HeaterUpgrade><Locked><DLCDependency>5001</DLCDependency></Locked>");
    browser.Docs().Adopt(xml::Document::Parse(test::ShortList({test::ShortItem{}})),
                         xml::Document::Parse(test::AssetList({item})),
                         xml::Document::Parse(test::GermanPool(test::DefaultTexts())), xml::Document::Parse(products));
    ASSERT_TRUE(Select(test::kItem).complete);
    const std::string stem = FurtherLineStem(EffectOwner::Item, "FactoryUpgrade", "ReplaceInputs");
    const Control& from = C(stem + "From0");
    EXPECT_TRUE(from.visible);
    EXPECT_EQ(from.picture, "icon_grain");
    EXPECT_FALSE(Visible(stem + "To0"));
    EXPECT_EQ(C(stem + "Pair0").left, from.left + 24 + 10);
    EXPECT_EQ(C(stem + "Pair0").caption, "Getreide → Hopfen");

    const std::vector<std::string> effects = EffectCaptions(browser.Panel());
    EXPECT_EQ(effects, (std::vector<std::string>{"Ersetzt Rohstoff", "Hitzereichweite"}));
}

// The lines take their places below each other, a caption grown for its text included.
TEST_F(BrowserFurtherLines, LinesStackBelowTheFixedOnes) {
    ASSERT_TRUE(Show("<FactoryUpgrade><ProductivityUpgrade><Value>25</Value></ProductivityUpgrade></FactoryUpgrade>"
                     "<HeaterUpgrade><HeatRangeUpgrade><Value>20</Value><Percental>1</Percental></HeatRangeUpgrade>"
                     "</HeaterUpgrade><ElectricUpgrade><ProvideElectricity>1</ProvideElectricity></ElectricUpgrade>")
                    .complete);
    EXPECT_EQ(C("Productivity").top, 120);
    const std::string heat = FurtherLineStem(EffectOwner::Item, "HeaterUpgrade", "HeatRangeUpgrade");
    EXPECT_EQ(C(heat).top, 146);
    EXPECT_EQ(C(heat + "Image").left, 156);
    EXPECT_EQ(C(heat + "Label").left, 190);
    EXPECT_EQ(C(heat).left, 374);
    const std::string power = FurtherLineStem(EffectOwner::Item, "ElectricUpgrade", "ProvideElectricity");
    EXPECT_EQ(C(power + "Label").top, 172);
    EXPECT_EQ(NextTop(), 198);
}

}  // namespace
}  // namespace orv::browser
