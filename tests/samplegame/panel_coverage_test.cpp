// Every line kind of the detail panel shows at least once with the default data: each element
// that a line reads occurs in at least one crafter item (item lines) or granted buff (buff lines).
#include "sample_game.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv::samplegame_test {
namespace {

// Selects whether a query runs over the crafter items or over the granted buffs.
enum Where { kItem, kBuff };

bool AnyMatches(Where where, const std::string& query) {
    // Buffs come from the sample's buff list, items from CrafterItems.
    const std::vector<std::string> guids = where == kItem ? CrafterItems() : Sample().buffs;
    for (const std::string& guid : guids)
        if (!AssetOf(guid).select_nodes(query.c_str()).empty()) return true;
    return false;
}

// Each row names an element or condition that one panel line reads, paired with the asset kind
// whose panel shows it.
TEST(SamplePanelCoverage, EveryLineElementOccurs) {
    const struct {
        Where where;
        // Predicates narrow the match. [Product][AdditionalMoney] needs both children on the same
        // Item, [count(Item)=1] needs a modifier with a single Item, and ='-30' compares the
        // element's string value. This lets several rows cover distinct line variants of one
        // block.
        const char* query;
    } kLines[] = {
        // buildings and residents
        {kItem, "Values/ItemEffect/EffectTargets/Item/GUID"},
        {kItem, "Values/FactoryUpgrade/AdditionalOutput/Item/Product"},
        {kItem, "Values/BuildingUpgrade/WorkforceAmountUpgrade/Value"},
        {kItem, "Values/ResidenceUpgrade/WorkforceModifierInPercent"},
        {kItem, "Values/FactoryUpgrade/ProductivityUpgrade/Value"},
        {kItem, "Values/BuildingUpgrade/MaintenanceUpgrade/Value"},
        {kItem, "Values/IncidentInfectableUpgrade/IncidentExplosionIncreaseUpgrade/Value"},
        {kItem, "Values/IncidentInfectableUpgrade/IncidentFireIncreaseUpgrade/Value"},
        {kItem, "Values/ResidenceUpgrade/TaxModifierInPercent"},
        {kItem, "Values/PopulationUpgrade/InputBenefitModifier/Item[Product][AdditionalSupply]"},
        {kItem, "Values/PopulationUpgrade/InputBenefitModifier/Item[Product][AdditionalMoney]"},
        {kItem, "Values/PopulationUpgrade/InputBenefitModifier/Item[Product][AdditionalHappiness]"},
        {kItem, "Values/PopulationUpgrade/InputBenefitModifier[count(Item)=1]/Item[AdditionalMoney]"},
        {kItem, "Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item[ProvidedNeed][AmountInPercent='-30']"},
        {kItem, "Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item[ProvidedNeed][AmountInPercent='-100']"},
        {kItem, "Values/BuildingUpgrade/ResolverUnitDecreaseUpgrade/Value"},
        {kItem, "Values/ResidenceUpgrade/AdditionalHappiness"},
        {kItem, "Values/BuildingUpgrade/ResolverUnitCountUpgrade/Value"},
        {kItem, "Values/BuildingUpgrade/PublicServiceFullSatisfactionDistance/Value"},
        {kItem, "Values/CultureUpgrade/AttractivenessUpgrade/Value"},
        {kItem, "Values/IndustrializableUpgrade/ProvideIndustrialization"},
        // expedition, description, costs, price
        {kItem, "Values/ExpeditionAttribute/ExpeditionAttributes/Item[Attribute][Amount]"},
        {kItem, "Values/Standard/InfoDescription"},
        {kItem, "Values/CraftableItem/CraftingCosts/Item[Product][Amount]"},
        {kItem, "Values/Item/TradePrice"},
        // diving bells, vehicles, attack
        {kItem, "Values/DivingBellUpgrade/RarityWeightUpgrade"},
        {kItem, "Values/DivingBellUpgrade/AllocationWeightUpgrade/Zoo"},
        {kItem, "Values/DivingBellUpgrade/AllocationWeightUpgrade/Museum"},
        {kItem, "Values/DivingBellUpgrade/AllocationWeightUpgrade/*[not(self::Zoo or self::Museum)]"},
        {kItem, "Values/DivingBellUpgrade/ScrapAmountLevelUpgrade"},
        {kItem, "Values/VehicleUpgrade/ForwardSpeedUpgrade/Value"},
        {kItem, "Values/VehicleUpgrade/IgnoreWeightFactorUpgrade/Value"},
        {kItem, "Values/VehicleUpgrade/MaintainanceUpgrade/Value"},
        {kItem, "Values/VehicleUpgrade/IgnoreDamageFactorUpgrade/Value"},
        {kItem, "Values/AttackerUpgrade/BaseDamageUpgrade/Value"},
        {kItem, "Values/AttackerUpgrade/AttackSpeedUpgrade"},
        // the item action
        {kItem, "Values/Item[HasAction='1']"},
        {kItem, "Values/ItemAction/ItemAction[.='SONARPING']"},
        {kItem, "Values/ItemAction/ActionDuration"},
        {kItem, "Values/ItemAction/ActionCooldown"},
        {kItem, "Values/ItemAction[IsDestroyedAfterCooldown='1']"},
        {kItem, "Values/ItemAction[IsDestroyedAfterCooldown='0']"},
        {kItem, "Values/ItemAction/ActionDescription"},
        {kItem, "Values/ItemAction/ActiveBuff"},
        // the buff's lines
        {kBuff, "Values/FactoryUpgrade/AdditionalOutput/Item/Product"},
        {kBuff, "Values/DivingBellUpgrade/ScrapAmountLevelUpgrade"},
        {kBuff, "Values/DivingBellUpgrade/RarityWeightUpgrade"},
        {kBuff, "Values/DivingBellUpgrade/AllocationWeightUpgrade/Zoo"},
        {kBuff, "Values/DivingBellUpgrade/AllocationWeightUpgrade/Museum"},
        {kBuff, "Values/DivingBellUpgrade/AllocationWeightUpgrade/*[not(self::Zoo or self::Museum)]"},
        {kBuff, "Values/BuildingUpgrade/ResolverUnitDecreaseUpgrade/Value"},
        {kBuff, "Values/FactoryUpgrade/ProductivityUpgrade/Value"},
        {kBuff, "Values/BuildingUpgrade/WorkforceAmountUpgrade/Value"},
        {kBuff, "Values/IncidentInfectableUpgrade/IncidentExplosionIncreaseUpgrade/Value"},
        {kBuff, "Values/IncidentInfectableUpgrade/IncidentFireIncreaseUpgrade/Value"},
        {kBuff, "Values/IncidentInfectableUpgrade/IncidentRiotIncreaseUpgrade/Value"},
        {kBuff, "Values/IncidentInfectableUpgrade/IncidentIllnessIncreaseUpgrade/Value"},
        {kBuff, "Values/ResidenceUpgrade/AdditionalHappiness"},
        {kBuff, "Values/AttackableUpgrade/MoralePowerUpgrade/Value"},
        {kBuff, "Values/VehicleUpgrade/ActivateWhiteFlag"},
        {kBuff, "Values/VehicleUpgrade/ActivatePirateFlag"},
        {kBuff, "Values/AttackerUpgrade/BaseDamageUpgrade/Value"},
        {kBuff, "Values/AttackerUpgrade/ReloadTimeUpgrade/Value"},
        {kBuff, "Values/AttackerUpgrade/AttackSpeedUpgrade"},
        {kBuff, "Values/AttackerUpgrade/MoraleDamage/Item/MinDamageFactor"},
        {kBuff, "Values/KontorUpgrade/HappinessIgnoresMorale"},
        {kBuff, "Values/CultureUpgrade/AttractivenessUpgrade[not(Percental)]/Value"},
        {kBuff, "Values/CultureUpgrade/AttractivenessUpgrade[Percental]/Value"},
        {kBuff, "Values/PopulationUpgrade/ResidentsUpgrade/Value"},
        {kBuff, "Values/AttackableUpgrade/SelfHealUpgrade/Value"},
        {kBuff, "Values/Buff/PossibleFluffTexts/Item/FluffText"},
        {kBuff, "Values[Buff/PossibleFluffTexts]/Standard/InfoDescription"},
        {kBuff, "Values/AttackableUpgrade/MaxHitpointsUpgrade/Value"},
        {kBuff, "Values/VehicleUpgrade/ForwardSpeedUpgrade/Value"},
        {kBuff, "Values/VehicleUpgrade/MaintainanceUpgrade/Value"},
        {kBuff, "Values/AttackerUpgrade/AttackRangeUpgrade/Value"},
        {kBuff, "Values/AttackerUpgrade/LineOfSightRangeUpgrade/Value"},
        {kBuff, "Values/AttackerUpgrade/DamageFactor/SteamShip/Factor"},
        {kBuff, "Values/AttackerUpgrade/DamageFactor/SailShip/Factor"},
        {kBuff, "Values/AttackerUpgrade/DamageFactor/Building/Factor"},
        {kBuff, "Values/AttackableUpgrade/SelfHealPausedTimeIfAttackedUpgrade"},
        {kBuff, "Values/TradeShipUpgrade/ActiveTradePriceInPercent"},
        {kBuff, "Values/Text/LocaText/English/Text[.='New Seed Bed']"},
        {kBuff, "Values/ItemAction/Charges"},
        {kBuff, "Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item[ProvidedNeed][AmountInPercent]"},
        // the further lines: every kind beyond the fixed set, the action's fields, the item's facts
        {kItem, "Values/FactoryUpgrade/AddedFertility"},
        {kItem, "Values/FactoryUpgrade/ReplaceInputs/Item[OldInput][NewInput]"},
        {kItem, "Values/FactoryUpgrade/NeededAreaPercentUpgrade/Value"},
        {kItem, "Values/HeaterUpgrade/HeatRangeUpgrade/Value"},
        {kItem, "Values/ElectricUpgrade/ProvideElectricity"},
        {kItem, "Values/InfluenceSourceUpgrade/InfluenceAmounUpgrade/Value"},
        {kItem, "Values/ResidenceUpgrade/NeedProvideNeedUpgrade/Item[ProvidedNeed][SubstituteNeed]"},
        {kItem, "Values/BuildingUpgrade/ReplacingWorkforce"},
        {kItem, "Values/BuildingUpgrade/PublicServiceNoSatisfactionDistance/Value"},
        {kItem, "Values/BuildingUpgrade/ResolverUnitMovementSpeedUpgrade/Value"},
        {kItem, "Values/IncidentInfectableUpgrade/IncidentArcticIllnessIncreaseUpgrade/Value"},
        {kItem, "Values/IncidentInfluencerUpgrade/*"},
        {kItem, "Values/IrrigationUpgrade/PipeCapacityUpgrade/Value"},
        {kItem, "Values/ModuleOwnerUpgrade/ModuleLimitPercent"},
        {kItem, "Values/PassiveTradeGoodGenUpgrade[GenProbability][GenPool]"},
        {kItem, "Values/PierUpgrade/PierSpeedUpgrade/Value"},
        {kItem, "Values/VisitorHarborUpgrade/*"},
        {kItem, "Values/ShipyardUpgrade/*"},
        {kItem, "Values/RepairCraneUpgrade/*"},
        {kItem, "Values/ProjectileUpgrade/*"},
        {kItem, "Values/PowerplantUpgrade/*"},
        {kItem, "Values/AttackerUpgrade/AddStatusEffects/Item"},
        {kItem, "Values/KontorUpgrade/BlockHostileTakeover"},
        {kItem, "Values/ItemAction/RepairSpeed"},
        {kItem, "Values/ItemAction/ActionScope"},
        {kItem, "Values/ItemAction/ActionTarget"},
        {kItem, "Values/ItemAction/ActionDistance"},
        {kItem, "Values/Item/ItemSet"},
        {kItem, "Values/Item/OnlyEquippableOnce"},
        {kItem, "Values/Item/ExclusiveGroup"},
        {kItem, "Values/Locked/DLCDependency"},
        {kItem, "Values/ExpeditionAttribute[BaseMorale!='0']"},
        {kItem, "Values/WeatherUpgrade/StormResistanceUpgrade"},  // a block no row knows
        {kBuff, "Values/AttackerUpgrade/UseProjectile"},
        {kBuff, "Values/FactoryUpgrade/AddedFertility"},
        {kBuff, "Values/ResidenceUpgrade/TaxModifierInPercent"},
    };
    // EXPECT keeps going, so every uncovered row is reported with its asset kind and query, not
    // just the first.
    for (const auto& line : kLines)
        EXPECT_TRUE(AnyMatches(line.where, line.query)) << (line.where == kItem ? "item: " : "buff: ") << line.query;
}

TEST(SamplePanelCoverage, EveryExpeditionAttributeWordOccursWithAnAmount) {
    std::set<std::string> seen;
    // Only attributes of an Item that also carries an Amount are recorded.
    for (const std::string& guid : CrafterItems())
        for (const pugi::xpath_node& n :
             AssetOf(guid).select_nodes("Values/ExpeditionAttribute/ExpeditionAttributes/Item[Amount]/Attribute"))
            seen.insert(n.node().text().get());
    // Fifteen words in all: eight plain attributes and seven perks. Each must appear with an
    // amount on some crafter item.
    for (const char* attribute :
         {"Hunting", "Crafting", "Navigation", "Melee", "Medicine", "Diplomacy", "Faith", "Might", "PerkAnthropologist",
          "PerkPolyglot", "PerkFormerPirate", "PerkHypnotist", "PerkDiver", "PerkZoologist", "PerkArcheologist"})
        EXPECT_TRUE(seen.count(attribute)) << attribute;
    // At least one attribute Item must also lack an Amount, covering the panel's case without a
    // number.
    EXPECT_TRUE(AnyMatches(kItem, "Values/ExpeditionAttribute/ExpeditionAttributes/Item[not(Amount)]"));
}

// The rarity sentence has six wordings; each shows for an item and for a buff.
TEST(SamplePanelCoverage, EveryRarityTierCombinationOccurs) {
    // The order of this array fixes each character position in the combination string below.
    const char* kTiers[] = {"Rare", "Epic", "Legendary"};
    for (const Where where : {kItem, kBuff}) {
        std::set<std::string> combos;
        for (const std::string& guid : where == kItem ? CrafterItems() : Sample().buffs) {
            const pugi::xml_node weights =
                AssetOf(guid).child("Values").child("DivingBellUpgrade").child("RarityWeightUpgrade");
            // Assets without a RarityWeightUpgrade block take no part in the combinations.
            if (!weights) continue;
            std::string combo;
            // One character per tier, its first letter when the child exists and '-' otherwise,
            // e.g. Rare with Legendary gives "R-L".
            for (const char* tier : kTiers) combo += weights.child(tier) ? tier[0] : '-';
            combos.insert(combo);
        }
        // The set must equal these six exactly, for items and buffs each. So "R-L", or "---" from
        // an empty weight block, would fail the test as well as any missing wording.
        EXPECT_EQ(combos, (std::set<std::string>{"R--", "-E-", "--L", "RE-", "-EL", "REL"}))
            << (where == kItem ? "items" : "buffs");
    }
}

// Three ways make an item active: the HasAction flag, a known action kind, a special action.
TEST(SamplePanelCoverage, ActionsStartInEveryWay) {
    // The first way: the HasAction flag set to 1.
    EXPECT_TRUE(AnyMatches(kItem, "Values[Item/HasAction='1']"));
    // The second way: an action kind, here NOACTION, with neither the flag set to 1 nor a
    // SpecialAction.
    EXPECT_TRUE(
        AnyMatches(kItem, "Values[not(Item/HasAction='1')][not(SpecialAction)][ItemAction/ItemAction='NOACTION']"));
    // The third way: a SpecialAction alone, with no HasAction and no action kind.
    EXPECT_TRUE(AnyMatches(kItem, "Values[not(Item/HasAction)][not(ItemAction/ItemAction)][SpecialAction]"));
    // The flag together with a mine-placing action kind.
    EXPECT_TRUE(AnyMatches(kItem, "Values[Item/HasAction='1'][ItemAction/ItemAction='PLACE_MINE']"));
    // An ItemAction whose only child is StopMovementOnInteraction, with no HasAction element.
    EXPECT_TRUE(
        AnyMatches(kItem, "Values[not(Item/HasAction)][ItemAction/StopMovementOnInteraction][count(ItemAction/*)=1]"));
}

// The place of use as the short item list derives it: template, own Allocation, then the
// replacement table, with "HarborOffice" already written "HarbourOffice" by the item store.
TEST(SamplePanelCoverage, PlaceOfUseMeetsEveryRowOfItsTable) {
    // Rows are tried in order within a single pass and a replaced value can match a later row. For
    // example "VehicleItem" becomes "Ship" and then "Schiffe", so the order of this list matters.
    const std::vector<std::pair<std::string, std::string>> kRows = {{"VehicleItem", "Ship"},
                                                                    {"GuildhouseItem", "Handelskammer"},
                                                                    {"GuildHouse", "Handelskammer"},
                                                                    {"TownhallItem", "Rathaus"},
                                                                    {"HarbourOfficeItem", "Hafenmeisterei"},
                                                                    {"HarbourOffice", "Hafenmeisterei"},
                                                                    {"DivingVessel", "Bergungsschiff"},
                                                                    {"Ship", "Schiffe"},
                                                                    {"Warship", "Kriegsschiff"},
                                                                    {"AirShip", "Luftschiff"}};
    // Replaces only the first occurrence. The parameter is taken by value so replace can change it
    // and return it.
    const auto harbour = [](std::string s) {
        const std::size_t at = s.find("HarborOffice");
        // 12 is the length of "HarborOffice".
        return at == std::string::npos ? s : s.replace(at, 12, "HarbourOffice");
    };
    std::set<std::size_t> rowsMet;
    std::map<std::string, std::string> place;
    // Declared outside the loop, so an item without a Template child keeps the value left by the
    // item before it.
    std::string value;
    for (const std::string& guid : CrafterItems()) {
        const pugi::xml_node asset = AssetOf(guid);
        // The item's own Allocation lies under Values/Item. A null node here makes the two
        // Allocation steps below skip.
        const pugi::xml_node allocation = asset.child("Values").child("Item").child("Allocation");
        if (asset.child("Template")) value = harbour(asset.child_value("Template"));
        // An asset with a BaseAssetGUID takes its own Allocation over the template name.
        if (asset.child("BaseAssetGUID") && allocation) value = harbour(allocation.text().get());
        // Generic templates say nothing about the place, so they fall back to the Allocation when
        // one exists. Otherwise the generic name goes on to the table.
        if ((value == "ActiveItem" || value == "ItemSpecialAction" || value == "ItemWithUI" ||
             value == "VehicleItem") &&
            allocation)
            value = harbour(allocation.text().get());
        for (std::size_t row = 0; row < kRows.size(); ++row) {
            if (value != kRows[row].first) continue;
            value = kRows[row].second;
            // Records every row that fired, including rows reached through an earlier row's
            // output.
            rowsMet.insert(row);
        }
        place[guid] = value;
    }
    // Each table row must fire for at least one crafter item.
    for (std::size_t row = 0; row < kRows.size(); ++row) EXPECT_TRUE(rowsMet.count(row)) << kRows[row].first;
    // Spot checks of single items for each of the seven German places.
    const std::map<std::string, std::string> kExpected = {
        {"112548", "Bergungsschiff"}, {"112552", "Bergungsschiff"}, {"112553", "Bergungsschiff"},
        {"112377", "Schiffe"},        {"116173", "Schiffe"},        {"112574", "Schiffe"},
        {"112368", "Kriegsschiff"},   {"117302", "Luftschiff"},     {"112386", "Hafenmeisterei"},
        {"112578", "Hafenmeisterei"}, {"112879", "Handelskammer"},  {"112385", "Handelskammer"},
        {"116182", "Handelskammer"},  {"112389", "Rathaus"}};
    for (const auto& [guid, expected] : kExpected) EXPECT_EQ(place[guid], expected) << guid;
    // No crafter item may keep a raw template or allocation name. Each must end as one of the
    // seven German places.
    for (const auto& [guid, got] : place)
        EXPECT_TRUE(got == "Bergungsschiff" || got == "Schiffe" || got == "Kriegsschiff" || got == "Luftschiff" ||
                    got == "Hafenmeisterei" || got == "Handelskammer" || got == "Rathaus")
            << guid << " ends as " << got;
}

}  // namespace
}  // namespace orv::samplegame_test
