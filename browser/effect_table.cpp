#include "browser/effect_table.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "browser/detail/effect_rows.h"
#include "browser/detail/item_value_lines.h"
#include "browser/item_action_state.h"

namespace orv::browser {

namespace {

using S = RowShape;
using F = RowForm;

// The further lines. A row serves the item and its buff alike; where a fixed line of the panel
// shows the element for one of them (the buff renderer's riot line, the item's tax line), that
// line wins and the row serves the other. Captions of kinds the fixed lines know are theirs.
constexpr EffectRow kFurtherRows[] = {
    // Production.
    {"FactoryUpgrade", "AddedFertility", "Zusätzliche Fruchtbarkeit", S::Names, F::Number, "seedling.svg"},
    {"FactoryUpgrade", "ReplaceInputs", "Ersetzt Rohstoff", S::Pairs, F::Number, "replace.svg", "OldInput", "NewInput"},
    {"FactoryUpgrade", "NeededAreaPercentUpgrade", "Benötigte Fläche", S::Value, F::Number, "area.svg"},
    {"ModuleOwnerUpgrade", "ModuleLimitPercent", "Anzahl der Module", S::Value, F::Percent, "area.svg"},
    {"HeaterUpgrade", "HeatRangeUpgrade", "Hitzereichweite", S::Value, F::Number, "heat.svg"},
    {"ElectricUpgrade", "ProvideElectricity", "Liefert Elektrizität", S::Flag, F::Number, "electricity.svg"},
    // The buff's counterpart of the item's electricity line, in that line's words.
    {"IndustrializableUpgrade", "ProvideIndustrialization", "liefert Elekrizität", S::Flag, F::Number,
     "electricity.svg"},
    {"PowerplantUpgrade", "*", "Kraftwerk", S::Value, F::Number, "electricity.svg"},
    {"IrrigationUpgrade", "PipeCapacityUpgrade", "Kanalkapazität", S::Value, F::Number, "water.svg"},
    // Buildings and their workforce.
    {"BuildingUpgrade", "ReplacingWorkforce", "Arbeitskraft ersetzt durch", S::Names, F::Number, "workforce.svg"},
    {"BuildingUpgrade", "PublicServiceNoSatisfactionDistance", "Maximale Reichweite", S::Value, F::Number,
     "service_range.svg"},
    {"BuildingUpgrade", "ResolverUnitMovementSpeedUpgrade", "Einheitentempo", S::Value, F::Number, "stopwatch.svg"},
    {"BuildingUpgrade", "MaintenanceUpgrade", "Unterhaltskosten", S::Value, F::Percent, "maintenance.svg"},
    {"BuildingUpgrade", "ResolverUnitCountUpgrade", "Zusätzliche Einheiten", S::Value, F::Number, "units_plus.svg"},
    {"BuildingUpgrade", "PublicServiceFullSatisfactionDistance", "Reichweite", S::Value, F::Percent,
     "service_range.svg"},
    {"InfluenceSourceUpgrade", "InfluenceAmounUpgrade", "Einfluss", S::Value, F::Number, "influence.svg"},
    // Residents.
    {"ResidenceUpgrade", "NeedProvideNeedUpgrade", "Ersatz für Bedürfnis", S::Pairs, F::Number, "consumption.svg",
     "ProvidedNeed", "SubstituteNeed"},
    {"ResidenceUpgrade", "WorkforceModifierInPercent", "zusätzliche Arbeitskräfte", S::Value, F::Percent,
     "workforce_plus.svg"},
    {"ResidenceUpgrade", "TaxModifierInPercent", "Einkommen pro Haus", S::Value, F::Percent, "house_coin.svg"},
    {"PopulationUpgrade", "ResidentsUpgrade", "Zusätzliche Einwohner", S::Value, F::Number, "residents.svg"},
    {"PopulationUpgrade", "StressUpgrade", "Belastung der Arbeitskräfte", S::Value, F::Number, "workforce.svg"},
    // Incidents.
    {"IncidentInfectableUpgrade", "IncidentArcticIllnessIncreaseUpgrade", "Arktische Krankheitsgefahr", S::Value,
     F::Incident, "illness.svg"},
    {"IncidentInfectableUpgrade", "IncidentRiotIncreaseUpgrade", "Aufstandsgefahr", S::Value, F::Incident, "riot.svg"},
    {"IncidentInfectableUpgrade", "IncidentIllnessIncreaseUpgrade", "Krankheitsgefahr", S::Value, F::Incident,
     "illness.svg"},
    {"IncidentInfluencerUpgrade", "*", "Unglückseinfluss", S::Value, F::Number, "fire.svg"},
    // Trade, harbours and islands.
    {"PassiveTradeGoodGenUpgrade", "", "Passiver Handel", S::TradeGoods, F::Percent, "price_tag.svg"},
    {"TradeShipUpgrade", "ActiveTradePriceInPercent", "Handelspreise", S::Value, F::TradePrice, "price_tag.svg"},
    {"PierUpgrade", "PierSpeedUpgrade", "Ladegeschwindigkeit am Pier", S::Value, F::Number, "pier.svg"},
    {"VisitorHarborUpgrade", "*", "Besucherhafen", S::Value, F::Number, "residents.svg"},
    {"ShipyardUpgrade", "*", "Werft", S::Value, F::Number, "pier.svg"},
    {"RepairCraneUpgrade", "*", "Reparaturkran", S::Value, F::Number, "repair.svg"},
    {"KontorUpgrade", "HappinessIgnoresMorale", "Stählener Wille", S::Flag, F::Number, "steel_will.svg"},
    {"KontorUpgrade", "BlockHostileTakeover", "Schutz vor feindlicher Übernahme", S::Flag, F::Number, "steel_will.svg"},
    {"KontorUpgrade", "BlockBuyShare", "Anteile nicht käuflich", S::Flag, F::Number, "house_coin.svg"},
    // Ships and fights.
    {"VehicleUpgrade", "ActivateWhiteFlag", "Friedensmodus", S::Flag, F::Number, "white_flag.svg"},
    {"VehicleUpgrade", "ActivatePirateFlag", "Piratenmodus", S::Flag, F::Number, "pirate_flag.svg"},
    {"VehicleUpgrade", "IgnoreWeightFactorUpgrade", "Frachtverlangsamung", S::Value, F::MinusPercent,
     "cargo_weight.svg"},
    {"VehicleUpgrade", "IgnoreDamageFactorUpgrade", "Schadens-Verlangsamung", S::Value, F::MinusPercent,
     "ship_shield.svg"},
    {"AttackerUpgrade", "AddStatusEffects", "Statuseffekte", S::Names, F::Number, "crossed_swords.svg"},
    {"AttackerUpgrade", "UseProjectile", "Geschoss", S::Names, F::Number, "cannonball.svg"},
    {"AttackerUpgrade", "ReloadTimeUpgrade", "Nachladedauer", S::Value, F::Number, "reload.svg"},
    {"AttackerUpgrade", "AttackRangeUpgrade", "Angriffsreichweite", S::Value, F::Number, "crosshair.svg"},
    {"AttackerUpgrade", "LineOfSightRangeUpgrade", "Sichtweite", S::Value, F::Number, "eye.svg"},
    {"AttackableUpgrade", "MaxHitpointsUpgrade", "Trefferpunkte", S::Value, F::Number, "heart.svg"},
    {"AttackableUpgrade", "SelfHealUpgrade", "Selbstreparatur", S::Value, F::Number, "repair.svg"},
    {"AttackableUpgrade", "MoralePowerUpgrade", "Moral", S::Value, F::Number, "morale_flag.svg"},
    {"ProjectileUpgrade", "*", "Geschosse", S::Value, F::Number, "cannonball.svg"},
    // Where and how the item's action acts.
    {"ItemAction", "ActionScope", "Wirkungsbereich", S::Word, F::Number, "crosshair.svg", {}, {}, ActionScopeWord},
    {"ItemAction", "ActionTarget", "Ziel der Aktion", S::Names, F::Number, "crosshair.svg"},
    {"ItemAction", "ActionDistance", "Reichweite der Aktion", S::Value, F::Plain, "service_range.svg"},
    {"ItemAction", "RepairSpeed", "Reparaturgeschwindigkeit", S::Value, F::Number, "repair.svg"},
    {"ItemAction", "Charges", "Ladungen", S::Value, F::Plain, "action.svg"},
};

// The item's facts a player acts on; the expedition's base morale last, just above the
// expedition bonus.
constexpr EffectRow kItemFacts[] = {
    {"Item", "ItemSet", "Item-Set", S::Names, F::Number, "set.svg"},
    {"Item", "OnlyEquippableOnce", "Nur einmal ausrüstbar", S::Flag, F::Number, "exclusive.svg"},
    {"Item", "ExclusiveGroup", "Exklusive Gruppe", S::Word, F::Number, "exclusive.svg", {}, {}, ExclusiveGroupWord},
    {"Locked", "DLCDependency", "Benötigt DLC", S::Names, F::Number, "dlc.svg"},
    {"ExpeditionAttribute", "BaseMorale", "Expeditionsmoral", S::Value, F::Number, "morale_flag.svg"},
};

// The item's facts are no effects: their lines are named apart, so that no filter offers them.
constexpr std::string_view kFactPrefix = "Fact";

// Fields of the item's action that the fixed lines show or that decide whether it has one.
constexpr std::array<std::string_view, 5> kFixedActionFields{"ItemAction", "ActiveBuff", "ActionDuration",
                                                             "ActionCooldown", "IsDestroyedAfterCooldown"};

// The item's worded lines (the value lines come from their own table).
constexpr std::array<std::string_view, 7> kFixedItemTextLines{
    "Values/FactoryUpgrade/AdditionalOutput",          "Values/PopulationUpgrade/InputBenefitModifier",
    "Values/ResidenceUpgrade/GoodConsumptionUpgrade",  "Values/IndustrializableUpgrade/ProvideIndustrialization",
    "Values/CultureUpgrade/AttractivenessUpgrade",     "Values/DivingBellUpgrade/RarityWeightUpgrade",
    "Values/DivingBellUpgrade/AllocationWeightUpgrade"};

// The buff values that the action render reads beside the marks.
constexpr std::array<std::string_view, 4> kFixedBuffValues{
    "Values/AttackableUpgrade/MoralePowerUpgrade", "Values/AttackerUpgrade/BaseDamageUpgrade",
    "Values/AttackerUpgrade/ReloadTimeUpgrade", "Values/AttackerUpgrade/AttackSpeedUpgrade"};

// Data that only the game's engine reads, by a part of the element's name, with the reason.
struct NotAnEffect {
    std::string_view block;  // "" for any block
    std::string_view namePart;
    std::string_view reason;
};
constexpr NotAnEffect kNotEffects[] = {
    {"", "Sound", "a sound the game plays"},
    {"", "Flotsam", "what the game lets drift on the water after a fight"},
    {"", "VisualEffect", "a picture effect the game draws"},
    {"", "MaxStackSize", "how many of the item fit in one storage slot"},
    {"ItemAction", "StopMovementOnInteraction", "whether a ship halts while the player uses the item"},
    {"ItemAction", "CanEndItemAction", "whether the game offers to end the action early"},
    // The fixed lines leave the action's description out on purpose: the lines say what it does.
    {"ItemAction", "ActionDescription", "the game's own tooltip of the action"},
};

// German captions of elements the generic line shows, and of the children of the rows that
// stand for every child of their block.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kCaptions{{
    {"SelfHealPausedTimeIfAttackedUpgrade", "Aktive Heilung"},
    {"MoraleDamage", "Moralschaden"},
    {"DamageFactor", "Schadensfaktor"},
    {"InputBenefitModifier", "Zusatznutzen aus Waren"},
    {"GoodConsumptionUpgrade", "Verbrauch"},
    {"AdditionalOutput", "Zusatzwaren"},
    {"SpawnProbabilityFactor", "Ankunftswahrscheinlichkeit"},
    {"IndustrializationRangeUpgrade", "Reichweite"},
    {"HealPerMinuteUpgrade", "Reparaturrate"},
    {"HealRadiusUpgrade", "Reichweite"},
    {"ConstructionTimeUpgrade", "Bauzeit"},
    {"ConstructionCostUpgrade", "Baukosten"},
    {"DistanceUpgrade", "Reichweite"},
    {"InfluenceFactorUpgrade", "Stärke"},
    {"AdditionalProjectiles", "Zusätzliche Geschosse"},
    {"ProjectileSpeedUpgrade", "Geschwindigkeit"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kActionScopes{{
    {"Self", "Selbst"},
    {"SelfRadius", "Umkreis"},
    {"Target", "Gewähltes Ziel"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kExclusiveGroups{{
    {"DivingBell", "Taucherglocken"},
    {"Cables", "Schläuche"},
    {"Sonar", "Echolote"},
    {"Canons", "Kanonen"},
    {"Propeller", "Propeller"},
    {"Mines", "Minen"},
    {"Bait", "Köder"},
    {"Net", "Netze"},
}};

// "Values/Block/Element/…" → whether it names `block/element`.
bool Names(std::string_view path, std::string_view block, std::string_view element) {
    constexpr std::string_view kValues = "Values/";
    if (!path.starts_with(kValues)) return false;
    path.remove_prefix(kValues.size());
    if (!path.starts_with(block) || path.size() <= block.size() || path[block.size()] != '/') return false;
    path.remove_prefix(block.size() + 1);
    const std::size_t slash = path.find('/');
    return path.substr(0, slash) == element;
}

bool FixedForItem(std::string_view block, std::string_view element) {
    if (block == "ItemAction")
        return std::find(kFixedActionFields.begin(), kFixedActionFields.end(), element) != kFixedActionFields.end();
    for (const ItemValueLine& line : ItemValueLines())
        if (Names(line.presence, block, element)) return true;
    return std::any_of(kFixedItemTextLines.begin(), kFixedItemTextLines.end(),
                       [&](std::string_view path) { return Names(path, block, element); });
}

bool FixedForBuff(std::string_view block, std::string_view element) {
    for (const BuffMarkRule& rule : BuffMarkRules())
        if (Names(rule.element, block, element)) return true;
    return std::any_of(kFixedBuffValues.begin(), kFixedBuffValues.end(),
                       [&](std::string_view path) { return Names(path, block, element); });
}

bool FixedLineShows(EffectOwner owner, std::string_view block, std::string_view element) {
    return owner == EffectOwner::Item ? FixedForItem(block, element) : FixedForBuff(block, element);
}

std::string SplitWords(std::string_view name) {
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(name[k]); };
        const bool upper = std::isupper(at(i)) != 0;
        const bool afterLower = i > 0 && (std::islower(at(i - 1)) != 0 || std::isdigit(at(i - 1)) != 0);
        const bool endsCapitals =
            i > 0 && std::isupper(at(i - 1)) != 0 && i + 1 < name.size() && std::islower(at(i + 1));
        if (upper && (afterLower || endsCapitals)) words += ' ';
        words += name[i] == '_' ? ' ' : name[i];
    }
    return words;
}

template <std::size_t N>
std::string WordOf(const std::array<std::pair<std::string_view, std::string_view>, N>& table,
                   std::string_view keyword) {
    for (const auto& [key, word] : table)
        if (key == keyword) return std::string(word);
    return SplitWords(keyword);
}

}  // namespace

bool IsUpgradeBlock(std::string_view block) { return block.size() > 7 && block.ends_with("Upgrade"); }

std::string_view NotAnEffectReason(std::string_view block, std::string_view element) {
    for (const NotAnEffect& n : kNotEffects)
        if ((n.block.empty() || n.block == block) && element.find(n.namePart) != std::string_view::npos)
            return n.reason;
    return {};
}

const EffectRow* FurtherRowOf(EffectOwner owner, std::string_view block, std::string_view element) {
    if (FixedLineShows(owner, block, element) || !NotAnEffectReason(block, element).empty()) return nullptr;
    for (std::span<const EffectRow> rows : {std::span<const EffectRow>(kFurtherRows), ItemFactRows()})
        for (const EffectRow& row : rows)
            if (row.block == block && (row.element == element || row.element == "*" || row.element.empty()))
                return &row;
    return nullptr;
}

Coverage CoverageOf(EffectOwner owner, std::string_view block, std::string_view element) {
    if (!NotAnEffectReason(block, element).empty()) return Coverage::NotAnEffect;
    if (FixedLineShows(owner, block, element)) return Coverage::FixedLine;
    if (FurtherRowOf(owner, block, element)) return Coverage::FurtherLine;
    return Coverage::Generic;
}

std::string GenericCaption(std::string_view element) { return WordOf(kCaptions, element); }

std::span<const EffectRow> ItemFactRows() { return kItemFacts; }

bool IsFactLine(std::string_view controlName) { return controlName.starts_with(kFactPrefix); }

std::string FurtherLineStem(EffectOwner owner, std::string_view block, std::string_view element) {
    for (const EffectRow& fact : kItemFacts)
        if (fact.block == block && fact.element == element) return std::string(kFactPrefix) + std::string(element);
    const EffectRow* row = FurtherRowOf(owner, block, element);
    const bool wholeBlock = row != nullptr && row->element.empty();
    return std::string(owner == EffectOwner::Item ? "More" : "MoreBuff") + std::string(block) +
           std::string(wholeBlock ? "" : element);
}

std::string ActionScopeWord(std::string_view keyword) { return WordOf(kActionScopes, keyword); }
std::string ExclusiveGroupWord(std::string_view keyword) { return WordOf(kExclusiveGroups, keyword); }

}  // namespace orv::browser
