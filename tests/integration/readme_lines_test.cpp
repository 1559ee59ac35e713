// Every line kind that the sample game's README promises, shown (visible) for the item it names,
// with the value the README gives where it gives one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "prepared_data.h"

namespace orv::integration {
namespace {

// One expectation: after item guid is selected, the panel control called control exists and is
// visible, and when caption is set its text equals it. A table may name the same guid or control
// in several rows; each row is checked on its own.
struct Shown {
    // The item's GUID as the short list writes it, passed unchanged to Show.
    const char* guid;
    const char* control;  // must be visible
    const char* caption;  // its text, exactly; nullptr: any
};

// The item's own lines.
const std::vector<Shown> kItemLines{
    {"116176", "EffectedTargets", nullptr},
    {"116184", "EffectedTargets", "Beeinflußt Forscherunterkunft, Technikerunterkunft"},
    {"112381", "AdditionalProducts", nullptr},
    {"116160", "AdditionalProducts", nullptr},
    {"116164", "AdditionalProductsLabel", "Zusatzwaren"},
    {"116166", "AdditionalProducts", nullptr},
    {"112371", "WorkforceAmount", "-15%"},
    {"112372", "WorkforceAmount", "-30%"},
    {"112373", "WorkforceAmount", "-50%"},
    {"116161", "WorkforceAmountLabel", "Arbeitskräfte erforderlich"},
    {"116162", "WorkforceAmount", nullptr},
    {"116183", "WorkforceAmount", nullptr},
    {"116158", "WorkforceModifier", "+15%"},
    {"116158", "WorkforceModifierLabel", "zusätzliche Arbeitskräfte"},
    {"112365", "Productivity", "+15%"},
    {"112366", "Productivity", "+25%"},
    {"112367", "Productivity", "+35%"},
    {"112380", "ProductivityLabel", "Produktivität"},
    {"112381", "Productivity", nullptr},
    {"112382", "Productivity", nullptr},
    {"116164", "Productivity", "+50%"},
    {"112383", "Maintenance", nullptr},
    {"112384", "Maintenance", nullptr},
    {"112385", "MaintenanceLabel", "Unterhaltskosten"},
    {"116169", "Maintenance", nullptr},
    {"116181", "Maintenance", "-50%"},
    {"112375", "IncidentExplosionIncrease", "+20%"},
    {"112376", "IncidentExplosionIncrease", "+30%"},
    {"116165", "IncidentExplosionIncrease", "+50%"},
    {"116166", "IncidentExplosionIncrease", "-50%"},
    {"116187", "IncidentExplosionIncreaseLabel", "Explosionswahrscheinlichkeit"},
    {"112374", "IncidentFireIncrease", "+30%"},
    {"112375", "IncidentFireIncrease", "+40%"},
    {"112376", "IncidentFireIncrease", "+50%"},
    {"116177", "IncidentFireIncrease", "-50%"},
    {"116177", "IncidentFireIncreaseLabel", "Brandgefahr"},
    {"112389", "ResidenceTaxUpgradeLabel", "Einkommen pro Haus"},
    {"116184", "ResidenceTaxUpgrade", "+15%"},
    {"112390", "BenefitMoneyVal", "+8"},
    {"112390", "BenefitMoneyText", nullptr},
    {"116186", "BenefitMoneyVal", "+8"},
    {"112391", "BenefitSupplyText", nullptr},
    {"112391", "BenefitMoneyText", nullptr},
    {"112391", "BenefitHappinessText", nullptr},
    {"112391", "BenefitHappinessVal", nullptr},
    {"116184", "GoodConsumptionLabel", "Bedürfniss Malus"},
    {"116182", "GoodConsumptionLabel", "Bedürfniss Bonus"},
    {"116177", "ResolverDecrease", "-25%"},
    {"116177", "ResolverDecreaseLabel", "Vollzugsgeschwindigkeit"},
    {"116177", "ResolverUnitCount", "+1"},
    {"116177", "ResolverUnitCountLabel", "Zusätzliche Einheiten"},
    {"112392", "AddHappiness", "+5"},
    {"112392", "AddHappinessLabel", "Zufriedenheit"},
    {"112394", "AddHappiness", nullptr},
    {"116188", "AddHappiness", "+7"},
    {"116181", "PublicServiceDistance", "+35%"},
    {"116181", "PublicServiceDistanceLabel", "Reichweite"},
    {"112392", "Attractiveness", "+1%"},
    {"116184", "Attractiveness", "+1%"},
    {"112393", "Attractiveness", "+5%"},
    {"116181", "AttractivenessLabel", "Attraktivität"},
    {"112374", "Electric", "liefert Elekrizität"},
    {"112376", "Electric", nullptr},
    {"112383", "Electric", nullptr},
    {"112385", "ElectricImage", nullptr},
    {"112548", "ExpeditionAttributes", "Navigation 10"},
    {"112549", "LateinLabel", nullptr},
    {"112550", "LateinLabel", nullptr},
    {"112553", "LateinLabel", nullptr},
    {"112556", "LateinLabel", nullptr},
    {"112560", "LateinLabel", nullptr},
    {"112565", "LateinLabel", nullptr},
    {"112388", "InfoDescription", "Wenn es erwacht, verstummt der ganze Hafen.\nPiraten machen einen großen Bogen."},
    {"112565", "InfoDescription", "Ein feinmaschiges Netz für Altertümer.\nFische werden freundlich zurückgesetzt."},
    {"116185", "InfoDescription", "Kämmt die Gänse sanft.\nSie mögen es trotzdem nicht."},
    {"116185", "ItemName", "Daunenkamm der Gänse-Züchter"},
    {"112550", "ProductPIC3", nullptr},
    {"112569", "ProductAmountLAB_3", nullptr},
    {"117303", "ProductLAB_3", nullptr},
    {"112555", "AllocationTyp", "Erhöhte Chancen, Tiere zu finden"},
    {"112549", "AllocationTyp", "Erhöhte Chancen, Artefakte zu finden"},
    {"112550", "AllocationTyp", "Erhöhte Chancen, Maschinen zu finden"},
    {"112554", "DivingBellScrapAmount", "+10%"},
    {"112555", "DivingBellScrapAmount", "+20%"},
    {"112556", "DivingBellScrapAmount", "+30%"},
    {"112377", "ShipForwardSpeed", "+10%"},
    {"112378", "ShipForwardSpeed", "+15%"},
    {"112379", "ShipForwardSpeed", "+20%"},
    {"116173", "ShipForwardSpeed", nullptr},
    {"117302", "ShipForwardSpeedLabel", "Bewegungsgeschwindigkeit"},
    {"117303", "TradeWeigthFactor", "-100%"},
    {"117303", "TradeWeigthFactorLabel", "Frachtverlangsamung"},
    {"117302", "ShipMaintenance", "-25%"},
    {"117302", "ShipMaintenanceLabel", "Unterhaltskosten"},
    {"112379", "ShipIgnoreDamage", "-50%"},
    {"116173", "ShipIgnoreDamage", "-100%"},
    {"116173", "ShipIgnoreDamageLabel", "Schadens-Verlangsamung"},
    {"112368", "BaseDamage", nullptr},
    {"112368", "AttackSpeed", nullptr},
    {"112369", "BaseDamageLabel", "Schaden pro Schuss"},
    {"112370", "AttackSpeedLabel", "Angriffsgeschwindigkeit"},
    {"112386", "BaseDamage", nullptr},
    {"112387", "AttackSpeed", nullptr},
    {"112388", "BaseDamage", nullptr},
    {"112388", "AttackSpeed", nullptr},
};

// The item action.
const std::vector<Shown> kActionLines{
    {"112551", "ActiondescriptionSingleStrHeadLineLabel", "Echolot"},
    {"112551", "ActiondescriptionSingleStrHeadLineImageEcho", nullptr},
    {"112552", "ActiondescriptionSingleStrHeadLineImageEcho", nullptr},
    {"112553", "ActionDescriptionSingleLabel",
     "Wenn aktiviert : Echolot mit hoher Reichweite, das auch weit entfernte versunkene Schätze und Minen anzeigt."},
    {"112551", "ActionDescriptionSingleLabel",
     "Wenn aktiviert : Echolot mit geringer Reichweite, das nahegelegene versunkene Schätze und Minen anzeigt."},
    {"112558", "ActionDuration", "01:00:00"},
    {"112558", "ActionDurationLabel", "Dauer"},
    {"112564", "ActionDuration", "02:00:00"},
    {"112879", "ActionDuration", "04:00:00"},
    {"116179", "ActionDuration", "04:00:00"},
    {"112574", "ActionDuration", "00:00:01"},
    {"112576", "ActionDuration", "00:00:01"},
    {"112551", "ActionCoolDown", "00:00:30"},
    {"112551", "ActionCoolDownLabel", "Aufladung"},
    {"112567", "ActionCoolDown", nullptr},
    {"112574", "ActionCoolDown", nullptr},
    {"112388", "ActionCoolDown", nullptr},
    {"112393", "ActionCoolDown", nullptr},
    {"112394", "ActionCoolDown", nullptr},  // an action through its kind alone
    {"116175", "ActionCoolDown", nullptr},
    {"116179", "ActionCoolDown", nullptr},
    {"112578", "ActionCoolDown", nullptr},  // PLACE_MINE, counted through HasAction
    {"112558", "ActionDestroyed", "Wird nach Gebrauch zerstört"},
    {"112574", "ActionDestroyed", nullptr},
    {"112576", "ActionDestroyedImage", nullptr},
};

// Lines of the buff that the item's action grants (buff in the comment).
const std::vector<Shown> kBuffLines{
    {"112879", "AdditionalProducts", nullptr},  // 112913
    {"112880", "AdditionalProductsLabel", "Zusatzwaren"},
    {"112886", "AdditionalProducts", nullptr},         // 112920
    {"112561", "BuffDivingBellScrapAmount", nullptr},  // magnets
    {"112562", "BuffDivingBellScrapAmountLabel", "Schrottbergungsmenge"},
    {"112563", "BuffDivingBellScrapAmount", nullptr},
    {"112567", "BuffDivingBellScrapAmount", nullptr},  // dredges
    {"112569", "BuffDivingBellScrapAmount", nullptr},
    {"112558", "BuffRarityWeight", "Erhöhte Chance, Items der Stufe Selten zu finden."},    // 112901
    {"112564", "BuffRarityWeight", "Erhöhte Chance, Items der Stufe Selten zu finden."},    // 112907
    {"112565", "BuffRarityWeight", "Erhöhte Chance, Items der Stufe Episch zu finden."},    // 112908
    {"112566", "BuffRarityWeight", "Erhöhte Chance, Items der Stufe Legendär zu finden."},  // 112909
    {"112559", "BuffRarityWeight", "Erhöhte Chance, Items der Stufen Selten und Episch zu finden."},
    {"112568", "BuffRarityWeight", "Erhöhte Chance, Items der Stufen Episch und Legendär zu finden."},
    {"112560", "BuffRarityWeight", "Erhöhte Chance, Items der Stufen Selten, Episch und Legendär zu finden."},
    {"112569", "BuffRarityWeight", "Erhöhte Chance, Items der Stufen Selten, Episch und Legendär zu finden."},
    {"112558", "BuffAllocationTyp", "Erhöhte Chancen, Tiere zu finden"},
    {"112560", "BuffAllocationTyp", "Erhöhte Chancen, Tiere zu finden"},
    {"112569", "BuffAllocationTyp", "Erhöhte Chancen, Tiere zu finden"},  // the last child decides
    {"112564", "BuffAllocationTyp", "Erhöhte Chancen, Artefakte zu finden"},
    {"112566", "BuffAllocationTyp", "Erhöhte Chancen, Artefakte zu finden"},
    {"112561", "BuffAllocationTyp", "Erhöhte Chancen, Maschinen zu finden"},
    {"112563", "BuffAllocationTyp", "Erhöhte Chancen, Maschinen zu finden"},
    {"112394", "BuffResolverSpeed", nullptr},  // 112898
    {"112394", "BuffResolverSpeedLabel", "Einheitenbewegungsrate"},
    {"112882", "Productivity", nullptr},     // 112916
    {"112885", "Productivity", nullptr},     // 112919
    {"112887", "Productivity", nullptr},     // 112921
    {"116179", "Productivity", nullptr},     // 116240
    {"112883", "WorkforceAmount", nullptr},  // 112917
    {"112884", "WorkforceAmount", nullptr},  // 112918
    {"112882", "IncidentExplosionIncrease", "+50%"},
    {"112884", "IncidentExplosionIncrease", "+10%"},
    {"112885", "IncidentExplosionIncrease", "+30%"},
    {"112886", "IncidentExplosionIncrease", "+50%"},
    {"112879", "IncidentFireIncrease", "+50%"},
    {"112880", "IncidentFireIncrease", "+10%"},
    {"112881", "IncidentFireIncrease", "+15%"},
    {"112393", "IncidentRiotIncrease", "-50%"},  // 112897
    {"112393", "IncidentRiotIncreaseLabel", "Aufstandsgefahr"},
    {"112885", "IncidentIllnessIncrease", "+50%"},
    {"112887", "IncidentIllnessIncrease", "-50%"},
    {"112393", "IncidentIllnessIncrease", "+20%"},
    {"112393", "IncidentIllnessIncreaseLabel", "Krankheitsgefahr"},
    {"112393", "AddHappiness", nullptr},
    {"112578", "AttackMoral", nullptr},  // 112929
    {"112578", "AttackMoralLabel", "Moral"},
    {"112567", "WhiteFlag", "Verhindert, dass Schiffe angegriffen werden können oder selbst angreifen."},
    {"112567", "WhiteFlagLabel", "Friedensmodus"},
    {"112568", "PirateFlag", "Verhindert, dass Schiffe angegriffen werden können oder selbst angreifen."},
    {"112568", "PirateFlagLabel", "Piratenmodus"},
    {"112388", "ReloadTime", nullptr},  // 112922
    {"112388", "ReloadTimeLabel", "Nachladedauer"},
    {"112578", "AttackSpeed", nullptr},
    {"112388", "MoralDamageLabel", "Kühn"},
    {"112388", "MoralDamage", "Verursacht bei gegnerischen Schiffen zusätzlichen Moralschaden."},
    {"112578", "HappinessIgnoresMoraleLabel", "Stählener Wille"},
    {"112578", "HappinessIgnoresMorale",
     "Die Moral Ihrer Schiffe und Gebäude bleibt von der Zufriedenheit der Bewohner unberührt."},
    {"112393", "BuffAttractiveness", "+5%"},  // without Percental
    {"112393", "BuffAttractivenessLabel", "Attraktivität"},
    {"112394", "BuffAttractiveness", nullptr},  // with Percental
    {"112393", "ResidentsUpgrade", nullptr},
    {"112393", "ResidentsUpgradeLabel", "Zusätzliche Einwohner"},
    {"112578", "SelfHeal", nullptr},
    {"112578", "SelfHealLabel", "Selbstreparatur"},
    {"112578", "MaxHitpoints", nullptr},
    {"112578", "MaxHitpointsLabel", "Trefferpunkte"},
    {"112578", "SelfHealPaused", "Ihre Gebäude und Schiffe reparieren sich selbst, sogar während des Kampfes"},
    {"112578", "SelfHealPausedLabel", "Aktive Heilung"},
    {"112565", "TreasureLabel", "Eine Schatzkarte"},  // 112908
    {"112565", "TreasureTypeLabel", "Versunkene Schätze der Alten Welt"},
    {"112565", "TreasureRegionLabel", nullptr},
    {"112565", "TreasureRegionImage", nullptr},
    {"112567", "ShipForwardSpeed", nullptr},
    {"112568", "ShipForwardSpeed", nullptr},
    {"112569", "ShipForwardSpeed", nullptr},
    {"112574", "ShipForwardSpeed", nullptr},
    {"112576", "ShipForwardSpeed", nullptr},
    {"116175", "ShipForwardSpeed", nullptr},
    {"112576", "Maintenance", "+10%"},  // 112925
    {"116175", "Maintenance", "-25%"},  // 116241
    {"112388", "BuffAttackRange", nullptr},
    {"112388", "BuffAttackRangeLabel", "Angriffsreichweite"},
    {"112551", "LOS", "10%"},  // 113412
    {"112552", "LOS", "20%"},
    {"112553", "LOS", "30%"},
    {"112388", "LOSLabel", "Sichtweite"},
    {"112388", "SteamShipDamagefactor", "+50%"},
    {"112388", "SteamShipDamageFactorLabel", "Schaden an Dampfschiffen"},
    {"112388", "SailShipDamageFactor", "+25%"},
    {"112388", "BuildingDamageFactor", "+100%"},
    {"116175", "BuffShipTradePrice", "-10%"},
    {"116175", "BuffShipTradePriceLabel", "Handelspreise"},
    {"116179", "Seed", "Ein frisch angelegtes Saatbeet, in dem seltene Pflanzen gedeihen."},  // 116240
    {"116179", "SeedLabel", "Saatbeet"},
    {"116179", "SeedImage", nullptr},
    {"112574", "ChargesText", nullptr},  // 112924
    {"112393", "BuffGoodConsumptionLabel", "Bedürfniss Malus"},
    {"112393", "BuffGoodConsumption", "20%"},
    {"112393", "BuffGoodConsumptionText", nullptr},
};

// Checks a table in order on the shared default panel, selecting each row's item afresh, so rows
// need no grouping and one item can appear in many rows. The last row's item stays selected when
// the function returns.
void ExpectShown(const std::vector<Shown>& table) {
    PanelOver& panel = DefaultPanel();
    for (const Shown& row : table) {
        // Every failure reported inside this iteration carries the row's guid and control name,
        // since the assertions below name neither.
        SCOPED_TRACE(std::string(row.guid) + " " + row.control);
        const browser::RefreshResult result = panel.Show(row.guid);
        // An incomplete refresh ends the whole function through ASSERT, leaving the table's
        // remaining rows unchecked; the refresh's message is printed with the failure.
        ASSERT_TRUE(result.complete) << result.message;
        // Find is used so a control name absent from the panel shows up as a null pointer, which
        // the next assertion catches before it is dereferenced.
        const browser::Control* control = panel.Browser().Panel().Find(row.control);
        // Like the refresh check, a missing control returns from ExpectShown, so a table is only
        // fully checked when every control it names exists.
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->visible);
        // A null caption accepts any text: only visibility is required, for the lines whose value
        // the README leaves open.
        if (row.caption == nullptr) continue;
        // A list box holds its text in rows, not in caption, so it is enough that one row equals
        // the expected text exactly; a row that merely contains it does not count.
        if (control->kind == browser::ControlKind::ListBox) {
            const auto& rows = control->rows;
            EXPECT_NE(std::find(rows.begin(), rows.end(), row.caption), rows.end());
        } else {
            // Other controls must match exactly, embedded newlines included, as in the
            // two-sentence InfoDescription rows.
            EXPECT_EQ(control->caption, row.caption);
        }
    }
}

// The three tables run as separate tests, so a stop in one table leaves the others to run and
// report their own failures.
TEST(ReadmeLines, ItemLines) { ExpectShown(kItemLines); }
TEST(ReadmeLines, ActionLines) { ExpectShown(kActionLines); }
TEST(ReadmeLines, BuffLines) { ExpectShown(kBuffLines); }

// Items whose action does not count show none of the action's lines.
TEST(ReadmeLines, PassiveItemActionShowsNoActionLines) {
    // The earlier tests may have left any item selected; each Show below replaces that selection.
    PanelOver& panel = DefaultPanel();
    // Both items show lines in kItemLines, so they draw fully, yet their action does not count;
    // here every one of the listed action lines, charges included, must stay hidden.
    for (const char* guid : {"116164", "116184"}) {
        ASSERT_TRUE(panel.Show(guid).complete);
        // Six names for each of the two items, twelve checks in all; the action's label and image
        // controls are not among them.
        for (const char* name : {"ActionDuration", "ActionCoolDown", "ActionDestroyed", "ActionDescriptionSingleLabel",
                                 "ActiondescriptionSingleStrHeadLineLabel", "ChargesText"})
            EXPECT_FALSE(panel.Visible(name)) << guid << " " << name;
    }
}

// The destroyed line belongs to the consumables and mines only.
TEST(ReadmeLines, ReusableItemsAreNotDestroyed) {
    PanelOver& panel = DefaultPanel();
    // All four show ActionCoolDown in kActionLines, so each has an action that counts; this checks
    // that having an action does not by itself bring the destroyed line, which 112558 and 112574
    // do show.
    for (const char* guid : {"112388", "112393", "116175", "116179"}) {
        ASSERT_TRUE(panel.Show(guid).complete);
        EXPECT_FALSE(panel.Visible("ActionDestroyed")) << guid;
    }
}

// A buff with both kinds of consumption text: three needs joined with "und".
TEST(ReadmeLines, BuffConsumptionNamesThreeNeeds) {
    PanelOver& panel = DefaultPanel();
    // 112393 is the item whose buff shows BuffGoodConsumption as 20% and the Malus label in
    // kBuffLines.
    ASSERT_TRUE(panel.Show("112393").complete);
    const std::string text = panel.C("BuffGoodConsumptionText").caption;
    // The sentence must open with the fixed phrase carrying the value as -20%, while the
    // BuffGoodConsumption line itself shows 20% with no sign.
    EXPECT_EQ(text.rfind("Einwohner verbrauchen -20% weniger ", 0), 0u) << text;
    // A comma and " und " are the separators three names joined as "A, B und C" produce; the names
    // and their order are not checked.
    EXPECT_NE(text.find(", "), std::string::npos) << text;
    EXPECT_NE(text.find(" und "), std::string::npos) << text;
}

}  // namespace
}  // namespace orv::integration
