/*
 * Tests the lines drawn from a buff that an item's action grants. Every test goes through
 * ShowBuff, which builds an item with HasAction and ActiveBuff 900 and passes a matching asset 900
 * to Show. The tests cover value lines with their captions and steps, damage factors, and how buff
 * lines replace or remove the item's own lines of the same kind. They also cover the
 * sentence-style lines: diving-bell chances, consumption, fixed sentences, treasure maps and seed
 * beds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace orv::browser {
namespace {

const std::string kHasAction = "<Item><HasAction>1</HasAction></Item>";
// Every buff in this file is GUID 900, so ShowBuff always passes an asset with that GUID.
const std::string kGrantsBuff = "<ItemAction><ActiveBuff>900</ActiveBuff></ItemAction>";

class BrowserBuffLines : public test::PanelTest {
protected:
    // An item whose action grants the buff 900 with these Values children.
    RefreshResult ShowBuff(const std::string& buffValues, const std::string& itemValues = "",
                           const std::string& buffStandard = "") {
        // itemValues go onto the item beside the action, and buffStandard into the buff asset's
        // Standard block.
        return Show(kHasAction + kGrantsBuff + itemValues, {test::Asset("900", buffValues, buffStandard)});
    }
};

struct ValueCase {
    std::string buff;
    std::string control;
    std::string value;
    std::string caption;
    // Distance from this line's top (120) to the next line's top: 24 or 26 pixels, depending on
    // the control.
    int step;
};

TEST_F(BrowserBuffLines, ValueLines) {
    // Some raw values are scaled: ScrapAmountLevel 2 reads +20%, and IncidentFire 5 reads +50%.
    // Trade price 90 reads -10% and 125 reads +25%, the distance from 100. ResidentsUpgrade 25
    // reads +2. Attractiveness with Percental 1 loses its percent sign, while AttackSpeed with
    // Percental 1 keeps it. A negative attractiveness switches the caption to the negative one.
    const std::vector<ValueCase> cases{
        {"<DivingBellUpgrade><ScrapAmountLevelUpgrade><Value>2</Value></ScrapAmountLevelUpgrade></DivingBellUpgrade>",
         "BuffDivingBellScrapAmount", "+20%", "Schrottbergungsmenge", 26},
        {"<BuildingUpgrade><ResolverUnitDecreaseUpgrade><Value>20</Value></ResolverUnitDecreaseUpgrade></BuildingUpgrade>",
         "BuffResolverSpeed", "+20%", "Einheitenbewegungsrate", 24},
        {"<FactoryUpgrade><ProductivityUpgrade><Value>50</Value></ProductivityUpgrade></FactoryUpgrade>",
         "Productivity", "+50%", "Produktivität", 24},
        {"<IncidentInfectableUpgrade><IncidentFireIncreaseUpgrade><Value>5</Value></IncidentFireIncreaseUpgrade></IncidentInfectableUpgrade>",
         "IncidentFireIncrease", "+50%", "Brandgefahr", 24},
        {"<IncidentInfectableUpgrade><IncidentRiotIncreaseUpgrade><Value>15</Value></IncidentRiotIncreaseUpgrade></IncidentInfectableUpgrade>",
         "IncidentRiotIncrease", "+15%", "Aufstandsgefahr", 24},
        {"<IncidentInfectableUpgrade><IncidentIllnessIncreaseUpgrade><Value>-5</Value></IncidentIllnessIncreaseUpgrade></IncidentInfectableUpgrade>",
         "IncidentIllnessIncrease", "-50%", "Krankheitsgefahr", 24},
        {"<ResidenceUpgrade><AdditionalHappiness>5</AdditionalHappiness></ResidenceUpgrade>", "AddHappiness", "+5",
         "Zufriedenheit", 24},
        {"<AttackableUpgrade><MoralePowerUpgrade><Value>10</Value></MoralePowerUpgrade></AttackableUpgrade>",
         "AttackMoral", "+10%", "Moral", 24},
        {"<AttackerUpgrade><BaseDamageUpgrade><Value>25</Value></BaseDamageUpgrade></AttackerUpgrade>", "BaseDamage",
         "+25%", "Schaden pro Schuss", 24},
        {"<AttackerUpgrade><ReloadTimeUpgrade><Value>-20</Value></ReloadTimeUpgrade></AttackerUpgrade>", "ReloadTime",
         "-20%", "Nachladedauer", 24},
        {"<AttackerUpgrade><AttackSpeedUpgrade>30</AttackSpeedUpgrade></AttackerUpgrade>", "AttackSpeed", "+30%",
         "Angriffsgeschwindigkeit", 24},
        {"<AttackerUpgrade><AttackSpeedUpgrade><Value>30</Value><Percental>1</Percental></AttackSpeedUpgrade></AttackerUpgrade>",
         "AttackSpeed", "+30%", "Angriffsgeschwindigkeit", 24},
        {"<DivingBellUpgrade><ScrapAmountLevelUpgrade><Value>1</Value><Percental>0</Percental></ScrapAmountLevelUpgrade></DivingBellUpgrade>",
         "BuffDivingBellScrapAmount", "+10%", "Schrottbergungsmenge", 26},
        {"<CultureUpgrade><AttractivenessUpgrade><Value>-10</Value></AttractivenessUpgrade></CultureUpgrade>",
         "BuffAttractiveness", "-10%", "Negative Attraktivität", 26},
        {"<CultureUpgrade><AttractivenessUpgrade><Value>-10</Value><Percental>1</Percental></AttractivenessUpgrade></CultureUpgrade>",
         "BuffAttractiveness", "-10", "Negative Attraktivität", 26},
        {"<CultureUpgrade><AttractivenessUpgrade><Value>10</Value></AttractivenessUpgrade></CultureUpgrade>",
         "BuffAttractiveness", "+10%", "Attraktivität", 26},
        {"<PopulationUpgrade><ResidentsUpgrade><Value>25</Value></ResidentsUpgrade></PopulationUpgrade>",
         "ResidentsUpgrade", "+2", "Zusätzliche Einwohner", 24},
        {"<AttackableUpgrade><SelfHealUpgrade><Value>5</Value></SelfHealUpgrade></AttackableUpgrade>", "SelfHeal",
         "+5%", "Selbstreparatur", 24},
        {"<AttackableUpgrade><MaxHitpointsUpgrade><Value>100</Value></MaxHitpointsUpgrade></AttackableUpgrade>",
         "MaxHitpoints", "+100", "Trefferpunkte", 26},
        {"<VehicleUpgrade><ForwardSpeedUpgrade><Value>15</Value></ForwardSpeedUpgrade></VehicleUpgrade>",
         "ShipForwardSpeed", "+15%", "Bewegungsgeschwindigkeit", 26},
        {"<VehicleUpgrade><MaintainanceUpgrade><Value>-25</Value></MaintainanceUpgrade></VehicleUpgrade>",
         "Maintenance", "-25%", "Unterhaltskosten", 26},
        {"<AttackerUpgrade><AttackRangeUpgrade><Value>20</Value></AttackRangeUpgrade></AttackerUpgrade>",
         "BuffAttackRange", "+20%", "Angriffsreichweite", 24},
        {"<AttackerUpgrade><LineOfSightRangeUpgrade><Value>20</Value></LineOfSightRangeUpgrade></AttackerUpgrade>",
         "LOS", "20%", "Sichtweite", 26},
        {"<TradeShipUpgrade><ActiveTradePriceInPercent>90</ActiveTradePriceInPercent></TradeShipUpgrade>",
         "BuffShipTradePrice", "-10%", "Handelspreise", 26},
        {"<TradeShipUpgrade><ActiveTradePriceInPercent>125</ActiveTradePriceInPercent></TradeShipUpgrade>",
         "BuffShipTradePrice", "+25%", "Handelspreise", 26},
    };
    for (const ValueCase& c : cases) {
        // ASSERT, not EXPECT: after a stopped refresh the later checks would only repeat the
        // failure.
        ASSERT_TRUE(ShowBuff(c.buff).complete) << c.buff;
        EXPECT_EQ(C(c.control).caption, c.value) << c.control;
        EXPECT_EQ(C(c.control + "Label").caption, c.caption) << c.control;
        EXPECT_TRUE(Visible(c.control)) << c.control;
        EXPECT_EQ(C(c.control + "Label").top, 120) << c.control;
        EXPECT_EQ(C(c.control + "Image").left, 156) << c.control;
        // Every buff caption fits in 180 pixels, so the value always stays at 374, which is the
        // label's left edge 190 plus 180 plus 4.
        EXPECT_EQ(C(c.control).left, 374) << c.control;
        EXPECT_EQ(NextTop(), 120 + c.step) << c.control;
    }
}

TEST_F(BrowserBuffLines, DamageFactors) {
    // Factor 0.5 reads +50% and 1.0 reads +100%. The second factor line is one 24-pixel step below
    // the first, at 144.
    ShowBuff(
        "<AttackerUpgrade><DamageFactor><SteamShip><Factor>0.5</Factor></SteamShip>"
        "<Building><Factor>1.0</Factor></Building></DamageFactor></AttackerUpgrade>");
    EXPECT_EQ(C("SteamShipDamagefactor").caption, "+50%");
    EXPECT_EQ(C("SteamShipDamageFactorLabel").caption, "Schaden an Dampfschiffen");
    EXPECT_TRUE(Visible("SteamShipDamageFactorImage"));
    EXPECT_EQ(C("BuildingDamageFactor").caption, "+100%");
    EXPECT_EQ(C("BuildingDamageFactorLabel").caption, "Schaden an Gebäuden");
    EXPECT_EQ(C("BuildingDamageFactor").top, 144);
    // A ship kind the buff leaves out gets no line.
    EXPECT_FALSE(Visible("SailShipDamageFactor"));
    EXPECT_FALSE(Visible("SailShipDamageFactorLabel"));
    // "halb" is not a decimal, so the refresh stops with the decimal error, not the integer one.
    const RefreshResult bad = ShowBuff(
        "<AttackerUpgrade><DamageFactor><SailShip><Factor>halb</Factor></SailShip>"
        "</DamageFactor></AttackerUpgrade>");
    EXPECT_FALSE(bad.complete);
    EXPECT_NE(bad.message.find("keine gültige Dezimalzahl"), std::string::npos);
}

TEST_F(BrowserBuffLines, BuffLinesMoveOrRemoveTheItemsLinesOfTheSameKind) {
    const std::string itemLines =
        "<FactoryUpgrade><ProductivityUpgrade><Value>25</Value></ProductivityUpgrade></FactoryUpgrade>"
        "<BuildingUpgrade><WorkforceAmountUpgrade><Value>-50</Value></WorkforceAmountUpgrade>"
        "<MaintenanceUpgrade><Value>-10</Value></MaintenanceUpgrade></BuildingUpgrade>"
        "<IncidentInfectableUpgrade><IncidentFireIncreaseUpgrade><Value>5</Value></IncidentFireIncreaseUpgrade>"
        "<IncidentExplosionIncreaseUpgrade><Value>5</Value></IncidentExplosionIncreaseUpgrade></IncidentInfectableUpgrade>"
        "<ResidenceUpgrade><AdditionalHappiness>3</AdditionalHappiness></ResidenceUpgrade>"
        "<VehicleUpgrade><ForwardSpeedUpgrade><Value>10</Value></ForwardSpeedUpgrade></VehicleUpgrade>"
        "<AttackerUpgrade><BaseDamageUpgrade><Value>10</Value></BaseDamageUpgrade><AttackSpeedUpgrade>20</AttackSpeedUpgrade></AttackerUpgrade>";
    // A buff with none of these elements removes some of the item's lines and keeps others.
    ShowBuff("<ResidenceUpgrade><TaxModifierInPercent>1</TaxModifierInPercent></ResidenceUpgrade>", itemLines);
    for (const char* removed : {"Productivity", "WorkforceAmount", "IncidentExplosionIncrease", "IncidentFireIncrease",
                                "AddHappiness", "ShipForwardSpeed"})
        EXPECT_FALSE(Visible(removed)) << removed;
    for (const char* kept : {"BaseDamage", "AttackSpeed", "Maintenance"}) EXPECT_TRUE(Visible(kept)) << kept;
    EXPECT_EQ(C("BaseDamage").caption, "+10%");

    // A buff that has the element moves the line to the buff's place with the buff's value.
    ShowBuff("<FactoryUpgrade><ProductivityUpgrade><Value>50</Value></ProductivityUpgrade></FactoryUpgrade>",
             itemLines);
    EXPECT_EQ(C("Productivity").caption, "+50%");
    EXPECT_GT(C("Productivity").top, C("AttackSpeed").top);  // below the item's last own line
}

TEST_F(BrowserBuffLines, WithoutABuffOnlyTheNamedLinesGo) {
    // No buff here: Productivity stays with the item's own +25%, but ShipForwardSpeed and
    // AdditionalProducts still go.
    Show(kHasAction +
         "<FactoryUpgrade><ProductivityUpgrade><Value>25</Value></ProductivityUpgrade>"
         "<AdditionalOutput><Item><Product>1010</Product></Item></AdditionalOutput></FactoryUpgrade>"
         "<VehicleUpgrade><ForwardSpeedUpgrade><Value>10</Value></ForwardSpeedUpgrade></VehicleUpgrade>");
    EXPECT_TRUE(Visible("Productivity"));
    EXPECT_EQ(C("Productivity").caption, "+25%");
    EXPECT_FALSE(Visible("ShipForwardSpeed"));
    EXPECT_FALSE(Visible("AdditionalProducts"));
    EXPECT_FALSE(Visible("AdditionalProductsLabel"));
}

TEST_F(BrowserBuffLines, ExtraProductsComeBeforeTheFireLine) {
    ShowBuff(
        "<FactoryUpgrade><AdditionalOutput><Item><Product>1010</Product></Item><Item><Product>1011</Product></Item>"
        "</AdditionalOutput></FactoryUpgrade><IncidentInfectableUpgrade><IncidentFireIncreaseUpgrade><Value>5</Value>"
        "</IncidentFireIncreaseUpgrade></IncidentInfectableUpgrade>");
    // The product names are joined with ", ".
    EXPECT_EQ(C("AdditionalProducts").caption, "Produziert gelegentlich extra Getreide, Hopfen");
    EXPECT_EQ(C("AdditionalProductsLabel").top, 120);
    // The fire line starts 4 pixels below the bottom of the products text, however many lines that
    // text wrapped to.
    EXPECT_EQ(C("IncidentFireIncrease").top, 144 + C("AdditionalProducts").height + 4);
    EXPECT_EQ(C("IncidentFireIncrease").caption, "+50%");
}

TEST_F(BrowserBuffLines, DivingBellChances) {
    // Two rarities use the plural wording joined by "und". One rarity uses the singular, as the
    // second ShowBuff checks. The allocation kinds choose both the sentence and its icon.
    ShowBuff(
        "<DivingBellUpgrade><RarityWeightUpgrade><Rare><AdditionalWeight>5</AdditionalWeight></Rare>"
        "<Epic><AdditionalWeight>5</AdditionalWeight></Epic></RarityWeightUpgrade>"
        "<AllocationWeightUpgrade><Zoo><AdditionalWeight>10</AdditionalWeight></Zoo></AllocationWeightUpgrade>"
        "</DivingBellUpgrade>");
    EXPECT_EQ(C("BuffRarityWeight").caption, "Erhöhte Chance, Items der Stufen Selten und Episch zu finden.");
    EXPECT_EQ(C("BuffRarityWeightLabel").caption, "Taucherglocke für Raritäten");
    // The allocation line starts 4 pixels below the rarity text, so it moves with the rarity
    // text's height.
    const int findTop = C("BuffRarityWeight").top + C("BuffRarityWeight").height + 4;
    EXPECT_EQ(C("BuffAllocationTyp").caption, "Erhöhte Chancen, Tiere zu finden");
    EXPECT_EQ(C("BuffAllocationTyp").top, findTop);
    EXPECT_EQ(C("BuffAllocationTyp").left, 190);
    EXPECT_EQ(C("BuffAllocationTypImage").picture, "icon_zoo_2d");
    EXPECT_EQ(C("BuffAllocationTypImage").width, 35);

    ShowBuff(
        "<DivingBellUpgrade><RarityWeightUpgrade><Legendary/></RarityWeightUpgrade>"
        "<AllocationWeightUpgrade><GuildHouse/><TownHall/><Tradeship/></AllocationWeightUpgrade></DivingBellUpgrade>");
    EXPECT_EQ(C("BuffRarityWeight").caption, "Erhöhte Chance, Items der Stufe Legendär zu finden.");
    EXPECT_EQ(C("BuffAllocationTyp").caption, "Erhöhte Chancen, Maschinen zu finden");
    EXPECT_EQ(C("BuffAllocationTypImage").picture, "icon_options");

    ShowBuff("<DivingBellUpgrade><RarityWeightUpgrade><Rare/><Legendary/></RarityWeightUpgrade></DivingBellUpgrade>");
    EXPECT_EQ(C("BuffRarityWeight").caption, "Erhöhte Chance, Items der Stufen Selten und Legendär zu finden.");

    // Elements without children show nothing, and nothing of the selection before.
    ShowBuff("<DivingBellUpgrade><RarityWeightUpgrade/><AllocationWeightUpgrade/></DivingBellUpgrade>");
    EXPECT_FALSE(Visible("BuffRarityWeight"));
    EXPECT_FALSE(Visible("BuffAllocationTyp"));
    EXPECT_FALSE(Visible("BuffAllocationTypImage"));
}

TEST_F(BrowserBuffLines, Consumption) {
    std::string items;
    for (const char* need : {"1010", "1011", "1012"})
        items +=
            std::string("<Item><ProvidedNeed>") + need + "</ProvidedNeed><AmountInPercent>-20</AmountInPercent></Item>";
    // Three needs at -20% each. The names are joined with ", " and a final "und", as in the
    // input-benefit lines.
    ShowBuff("<ResidenceUpgrade><GoodConsumptionUpgrade>" + items + "</GoodConsumptionUpgrade></ResidenceUpgrade>");
    EXPECT_EQ(C("BuffGoodConsumptionText").caption, "Einwohner verbrauchen -20% weniger Getreide, Hopfen und Malz");
    EXPECT_EQ(C("BuffGoodConsumptionLabel").caption, "Bedürfniss Malus");
    // The buff's value is shown without sign, unlike the item's own GoodConsumption line, which
    // reads -30%.
    EXPECT_EQ(C("BuffGoodConsumption").caption, "20%");
    EXPECT_TRUE(Visible("BuffGoodConsumption"));
    EXPECT_EQ(C("BuffGoodConsumptionText").top, 146);

    // -100 turns the sentence into "versorgt mit", switches the label to Bonus and hides the
    // value, while the label stays.
    ShowBuff(
        "<ResidenceUpgrade><GoodConsumptionUpgrade><Item><ProvidedNeed>120032</ProvidedNeed>"
        "<AmountInPercent>-100</AmountInPercent></Item></GoodConsumptionUpgrade></ResidenceUpgrade>");
    EXPECT_EQ(C("BuffGoodConsumptionText").caption, "Einwohner sind versorgt mit Kaffee");
    EXPECT_EQ(C("BuffGoodConsumptionLabel").caption, "Bedürfniss Bonus");
    EXPECT_FALSE(Visible("BuffGoodConsumption"));
    EXPECT_TRUE(Visible("BuffGoodConsumptionLabel"));

    // An upgrade with no items hides the sentence.
    ShowBuff("<ResidenceUpgrade><GoodConsumptionUpgrade/></ResidenceUpgrade>");
    EXPECT_FALSE(Visible("BuffGoodConsumptionText"));
}

TEST_F(BrowserBuffLines, FixedSentences) {
    // The flags, the morale damage and the heal pause each give a fixed sentence. Their own values
    // (1, 0.5, 0) do not change the text.
    ShowBuff(
        "<VehicleUpgrade><ActivateWhiteFlag>1</ActivateWhiteFlag><ActivatePirateFlag>1</ActivatePirateFlag></VehicleUpgrade>"
        "<AttackerUpgrade><MoraleDamage><Item><MinDamageFactor>0.5</MinDamageFactor></Item></MoraleDamage></AttackerUpgrade>"
        "<AttackableUpgrade><SelfHealPausedTimeIfAttackedUpgrade>0</SelfHealPausedTimeIfAttackedUpgrade></AttackableUpgrade>");
    const std::string flag = "Verhindert, dass Schiffe angegriffen werden können oder selbst angreifen.";
    EXPECT_EQ(C("WhiteFlag").caption, flag);
    EXPECT_EQ(C("WhiteFlagLabel").caption, "Friedensmodus");
    // Sentence lines put the label at 120 and the text 24 pixels below it.
    EXPECT_EQ(C("WhiteFlag").top, 144);
    EXPECT_EQ(C("PirateFlag").caption, flag);
    EXPECT_EQ(C("PirateFlagLabel").caption, "Piratenmodus");
    // The pirate block starts 4 pixels below the white-flag text, so it moves with that text's
    // wrapped height.
    EXPECT_EQ(C("PirateFlagLabel").top, 144 + C("WhiteFlag").height + 4);
    EXPECT_TRUE(Visible("MoralDamage"));  // drawn although the pool lacks its text
    EXPECT_EQ(C("MoralDamage").caption, "");
    EXPECT_EQ(C("MoralDamage").height, 21);
    EXPECT_EQ(C("MoralDamage").top, C("MoralDamageLabel").top + 20);
    EXPECT_EQ(C("SelfHealPaused").caption,
              "Ihre Gebäude und Schiffe reparieren sich selbst, sogar während des Kampfes");
    EXPECT_EQ(C("SelfHealPausedLabel").caption, "Aktive Heilung");
}

TEST_F(BrowserBuffLines, TreasureMap) {
    // The treasure lines come from the buff's fluff text and the InfoDescription in its Standard
    // block. They are laid out in three rows 26 pixels apart, ending at 198.
    ShowBuff("<Buff><PossibleFluffTexts><Item><FluffText>5001</FluffText></Item></PossibleFluffTexts></Buff>", "",
             "<InfoDescription>5000</InfoDescription>");
    EXPECT_EQ(C("TreasureLabel").caption, "Eine Schatzkarte");
    EXPECT_EQ(C("TreasureLabel").top, 120);
    EXPECT_EQ(C("TreasureTypeLabel").caption, "Alte Handelsroute");
    EXPECT_EQ(C("TreasureTypeLabel").top, 146);
    EXPECT_EQ(C("TreasureRegionLabel").caption, "Die Alte Welt");
    EXPECT_EQ(C("TreasureRegionLabel").top, 172);
    EXPECT_EQ(C("TreasureRegionLabel").left, 190);
    EXPECT_TRUE(Visible("TreasureRegionImage"));
    EXPECT_EQ(NextTop(), 198);
}

TEST_F(BrowserBuffLines, SeedBedAndCharges) {
    // The English loca text of the buff selects the seed-bed lines. The Charges in the buff's
    // ItemAction give the charges line.
    ShowBuff(
        "<Text><LocaText><English><Text>New Seed Bed</Text></English></LocaText></Text>"
        "<ItemAction><Charges>3</Charges></ItemAction>");
    EXPECT_EQ(C("SeedLabel").caption, "Saatbeet");
    EXPECT_EQ(C("Seed").caption, "Ein Saatbeet für seltene Pflanzen.");
    EXPECT_EQ(C("Seed").top, 140);
    const int chargesTop = 140 + C("Seed").height + 4;
    EXPECT_EQ(C("ChargesText").caption, "3 Elemente/Einheiten verfügbar");
    // The charges line sits 6 pixels below the slot after the seed text.
    EXPECT_EQ(C("ChargesText").top, chargesTop + 6);
    // 30 characters need two lines at 180 pixels: the label grows from 21 to 34 pixels and the
    // next line moves down by those 13.
    EXPECT_EQ(C("ChargesText").width, 180);
    EXPECT_EQ(C("ChargesText").height, 34);
    // A one-line charges row takes 26 pixels; the wrap adds its 13 extra pixels.
    EXPECT_EQ(NextTop(), chargesTop + 26 + 13);
    // The line shows 3 charges, yet buffCharges is expected to be empty once the panel is drawn.
    EXPECT_TRUE(browser.Action().buffCharges.empty());
}

}  // namespace
}  // namespace orv::browser
