/*
 * Decides which panel line shows each block/element pair of an item or of its buff, and names that
 * line's controls. `CoverageOf` tries the rules in a fixed order: the engine-only list
 * `kNotEffects`, then the fixed lines (`FixedForItem` or `FixedForBuff`), then the rows of
 * `kFurtherRows` and `kItemFacts`, and otherwise the generic line. `FurtherRowOf` and
 * `FurtherLineStem` share these tables, so a row that is added or reordered changes both the
 * coverage and the control names at once. The German keyword tables (`kCaptions`, `kActionScopes`,
 * `kExclusiveGroups`) give captions and words. Keywords outside them fall back to `SplitWords`, so
 * no element is left without a caption.
 */
#include "browser/effect_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "base/program_text.h"
#include "browser/detail/effect_lines.h"
#include "browser/detail/effect_rows.h"
#include "browser/item_action_state.h"

namespace orv::browser {

namespace {

using S = RowShape;
using F = RowForm;

// A kind that a fixed line shows for the item or for its buff: the further line, which serves
// the other, speaks in the fixed line's words, so that one word of the effect filter finds both.
constexpr EffectRow InFixedLineWords(EffectRow row) {
    // Rows built with an empty caption `{}` get the caption of the fixed line that shows the same
    // element. This runs at compile time because the row arrays are constexpr.
    row.caption = FixedLineCaption(row.block, row.element);
    return row;
}

// The further lines. A row serves the item and its buff alike; where a fixed line of the panel
// shows the element for one of them (the buff renderer's riot line, the item's tax line), that
// line wins and the row serves the other.
constexpr EffectRow kFurtherRows[] = {
    // Production.
    {"FactoryUpgrade", "AddedFertility", TrNoop("Panel", "Zusätzliche Fruchtbarkeit"), S::Names, F::Number,
     "seedling.svg"},
    {"FactoryUpgrade", "ReplaceInputs", TrNoop("Panel", "Ersetzt Rohstoff"), S::Pairs, F::Number, "replace.svg",
     "OldInput", "NewInput"},
    {"FactoryUpgrade", "NeededAreaPercentUpgrade", TrNoop("Panel", "Benötigte Fläche"), S::Value, F::Number,
     "area.svg"},
    {"ModuleOwnerUpgrade", "ModuleLimitPercent", TrNoop("Panel", "Anzahl der Module"), S::Value, F::Percent,
     "area.svg"},
    {"HeaterUpgrade", "HeatRangeUpgrade", TrNoop("Panel", "Hitzereichweite"), S::Value, F::Number, "heat.svg"},
    {"ElectricUpgrade", "ProvideElectricity", TrNoop("Panel", "Liefert Elektrizität"), S::Flag, F::Number,
     "electricity.svg"},
    // The buff's counterpart of the item's electricity line, in that line's words.
    {"IndustrializableUpgrade", "ProvideIndustrialization", TrNoop("Panel", "liefert Elekrizität"), S::Flag, F::Number,
     "electricity.svg"},
    {"PowerplantUpgrade", "*", TrNoop("Panel", "Kraftwerk"), S::Value, F::Number, "electricity.svg"},
    {"IrrigationUpgrade", "PipeCapacityUpgrade", TrNoop("Panel", "Kanalkapazität"), S::Value, F::Number, "water.svg"},
    // Buildings and their workforce.
    {"BuildingUpgrade", "ReplacingWorkforce", TrNoop("Panel", "Arbeitskraft ersetzt durch"), S::Names, F::Number,
     "workforce.svg"},
    {"BuildingUpgrade", "PublicServiceNoSatisfactionDistance", TrNoop("Panel", "Maximale Reichweite"), S::Value,
     F::Number, "service_range.svg"},
    {"BuildingUpgrade", "ResolverUnitMovementSpeedUpgrade", TrNoop("Panel", "Einheitentempo"), S::Value, F::Number,
     "stopwatch.svg"},
    InFixedLineWords({"BuildingUpgrade", "MaintenanceUpgrade", {}, S::Value, F::Percent, "maintenance.svg"}),
    InFixedLineWords({"BuildingUpgrade", "ResolverUnitCountUpgrade", {}, S::Value, F::Number, "units_plus.svg"}),
    InFixedLineWords(
        {"BuildingUpgrade", "PublicServiceFullSatisfactionDistance", {}, S::Value, F::Percent, "service_range.svg"}),
    {"InfluenceSourceUpgrade", "InfluenceAmounUpgrade", TrNoop("Panel", "Einfluss"), S::Value, F::Number,
     "influence.svg"},
    // Residents.
    {"ResidenceUpgrade", "NeedProvideNeedUpgrade", TrNoop("Panel", "Ersatz für Bedürfnis"), S::Pairs, F::Number,
     "consumption.svg", "ProvidedNeed", "SubstituteNeed"},
    InFixedLineWords(
        {"ResidenceUpgrade", "WorkforceModifierInPercent", {}, S::Value, F::Percent, "workforce_plus.svg"}),
    InFixedLineWords({"ResidenceUpgrade", "TaxModifierInPercent", {}, S::Value, F::Percent, "house_coin.svg"}),
    InFixedLineWords({"PopulationUpgrade", "ResidentsUpgrade", {}, S::Value, F::Number, "residents.svg"}),
    {"PopulationUpgrade", "StressUpgrade", TrNoop("Panel", "Belastung der Arbeitskräfte"), S::Value, F::Number,
     "workforce.svg"},
    // Incidents.
    {"IncidentInfectableUpgrade", "IncidentArcticIllnessIncreaseUpgrade", TrNoop("Panel", "Arktische Krankheitsgefahr"),
     S::Value, F::Incident, "illness.svg"},
    InFixedLineWords(
        {"IncidentInfectableUpgrade", "IncidentRiotIncreaseUpgrade", {}, S::Value, F::Incident, "riot.svg"}),
    InFixedLineWords(
        {"IncidentInfectableUpgrade", "IncidentIllnessIncreaseUpgrade", {}, S::Value, F::Incident, "illness.svg"}),
    {"IncidentInfluencerUpgrade", "*", TrNoop("Panel", "Unglückseinfluss"), S::Value, F::Number, "fire.svg"},
    // Trade, harbours and islands.
    {"PassiveTradeGoodGenUpgrade", "", TrNoop("Panel", "Passiver Handel"), S::TradeGoods, F::Percent, "price_tag.svg"},
    InFixedLineWords({"TradeShipUpgrade", "ActiveTradePriceInPercent", {}, S::Value, F::TradePrice, "price_tag.svg"}),
    {"PierUpgrade", "PierSpeedUpgrade", TrNoop("Panel", "Ladegeschwindigkeit am Pier"), S::Value, F::Number,
     "pier.svg"},
    {"VisitorHarborUpgrade", "*", TrNoop("Panel", "Besucherhafen"), S::Value, F::Number, "residents.svg"},
    {"ShipyardUpgrade", "*", TrNoop("Panel", "Werft"), S::Value, F::Number, "pier.svg"},
    {"RepairCraneUpgrade", "*", TrNoop("Panel", "Reparaturkran"), S::Value, F::Number, "repair.svg"},
    {"KontorUpgrade", "HappinessIgnoresMorale", TrNoop("Panel", "Stählener Wille"), S::Flag, F::Number,
     "steel_will.svg"},
    {"KontorUpgrade", "BlockHostileTakeover", TrNoop("Panel", "Schutz vor feindlicher Übernahme"), S::Flag, F::Number,
     "steel_will.svg"},
    {"KontorUpgrade", "BlockBuyShare", TrNoop("Panel", "Anteile nicht käuflich"), S::Flag, F::Number, "house_coin.svg"},
    // Ships and fights.
    {"VehicleUpgrade", "ActivateWhiteFlag", TrNoop("Panel", "Friedensmodus"), S::Flag, F::Number, "white_flag.svg"},
    {"VehicleUpgrade", "ActivatePirateFlag", TrNoop("Panel", "Piratenmodus"), S::Flag, F::Number, "pirate_flag.svg"},
    InFixedLineWords(
        {"VehicleUpgrade", "IgnoreWeightFactorUpgrade", {}, S::Value, F::MinusPercent, "cargo_weight.svg"}),
    InFixedLineWords({"VehicleUpgrade", "IgnoreDamageFactorUpgrade", {}, S::Value, F::MinusPercent, "ship_shield.svg"}),
    {"AttackerUpgrade", "AddStatusEffects", TrNoop("Panel", "Statuseffekte"), S::Names, F::Number,
     "crossed_swords.svg"},
    {"AttackerUpgrade", "UseProjectile", TrNoop("Panel", "Geschoss"), S::Names, F::Number, "cannonball.svg"},
    InFixedLineWords({"AttackerUpgrade", "ReloadTimeUpgrade", {}, S::Value, F::Number, "reload.svg"}),
    InFixedLineWords({"AttackerUpgrade", "AttackRangeUpgrade", {}, S::Value, F::Number, "crosshair.svg"}),
    InFixedLineWords({"AttackerUpgrade", "LineOfSightRangeUpgrade", {}, S::Value, F::Number, "eye.svg"}),
    InFixedLineWords({"AttackableUpgrade", "MaxHitpointsUpgrade", {}, S::Value, F::Number, "heart.svg"}),
    InFixedLineWords({"AttackableUpgrade", "SelfHealUpgrade", {}, S::Value, F::Number, "repair.svg"}),
    InFixedLineWords({"AttackableUpgrade", "MoralePowerUpgrade", {}, S::Value, F::Number, "morale_flag.svg"}),
    {"ProjectileUpgrade", "*", TrNoop("Panel", "Geschosse"), S::Value, F::Number, "cannonball.svg"},
    // Where and how the item's action acts.
    {"ItemAction",
     "ActionScope",
     TrNoop("Panel", "Wirkungsbereich"),
     S::Word,
     F::Number,
     "crosshair.svg",
     {},
     {},
     ActionScopeWord},
    {"ItemAction", "ActionTarget", TrNoop("Panel", "Ziel der Aktion"), S::Names, F::Number, "crosshair.svg"},
    {"ItemAction", "ActionDistance", TrNoop("Panel", "Reichweite der Aktion"), S::Value, F::Plain, "service_range.svg"},
    {"ItemAction", "RepairSpeed", TrNoop("Panel", "Reparaturgeschwindigkeit"), S::Value, F::Number, "repair.svg"},
    {"ItemAction", "Charges", TrNoop("Panel", "Ladungen"), S::Value, F::Plain, "action.svg"},
};

// The item's facts a player acts on; the expedition's base morale last, just above the
// expedition bonus.
constexpr EffectRow kItemFacts[] = {
    {"Item", "ItemSet", TrNoop("Panel", "Item-Set"), S::Names, F::Number, "set.svg"},
    {"Item", "OnlyEquippableOnce", TrNoop("Panel", "Nur einmal ausrüstbar"), S::Flag, F::Number, "exclusive.svg"},
    {"Item",
     "ExclusiveGroup",
     TrNoop("Panel", "Exklusive Gruppe"),
     S::Word,
     F::Number,
     "exclusive.svg",
     {},
     {},
     ExclusiveGroupWord},
    {"Locked", "DLCDependency", TrNoop("Panel", "Benötigt DLC"), S::Names, F::Number, "dlc.svg"},
    {"ExpeditionAttribute", "BaseMorale", TrNoop("Panel", "Expeditionsmoral"), S::Value, F::Number, "morale_flag.svg"},
};

// The item's facts are no effects: their lines are named apart, so that no filter offers them.
constexpr std::string_view kFactPrefix = "Fact";

// Fields of the item's action that the fixed lines show or that decide whether it has one.
constexpr std::array<std::string_view, 5> kFixedActionFields{"ItemAction", "ActiveBuff", "ActionDuration",
                                                             "ActionCooldown", "IsDestroyedAfterCooldown"};

// The item's worded lines (the value lines come from the effect-line table).
constexpr std::array<std::string_view, 6> kFixedItemTextLines{
    "Values/FactoryUpgrade/AdditionalOutput",         "Values/PopulationUpgrade/InputBenefitModifier",
    "Values/ResidenceUpgrade/GoodConsumptionUpgrade", "Values/IndustrializableUpgrade/ProvideIndustrialization",
    "Values/DivingBellUpgrade/RarityWeightUpgrade",   "Values/DivingBellUpgrade/AllocationWeightUpgrade"};

// Data that only the game's engine reads, by a part of the element's name, with the reason.
struct NotAnEffect {
    // Empty means the entry matches an element of any block. Otherwise the block name must be
    // equal.
    std::string_view block;  // "" for any block
    // Matched as a substring of the element name, not as the whole name. For example,
    // "ExplosionSound" contains "Sound".
    std::string_view namePart;
    // The text `NotAnEffectReason` returns for a matching element. It must be non-empty, because
    // callers treat an empty reason as "is an effect".
    std::string_view reason;
};
// Scanned in order and the first match wins. The block-free entries match any element whose name
// contains their part.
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

// German captions of elements the generic line shows (the keys; the panel shows them translated), and of the children
// of the rows that stand for every child of their block.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kCaptions{{
    {"SelfHealPausedTimeIfAttackedUpgrade", TrNoop("Panel", "Aktive Heilung")},
    {"MoraleDamage", TrNoop("Panel", "Moralschaden")},
    {"DamageFactor", TrNoop("Panel", "Schadensfaktor")},
    {"InputBenefitModifier", TrNoop("Panel", "Zusatznutzen aus Waren")},
    {"GoodConsumptionUpgrade", TrNoop("Panel", "Verbrauch")},
    {"AdditionalOutput", TrNoop("Panel", "Zusatzwaren")},
    {"SpawnProbabilityFactor", TrNoop("Panel", "Ankunftswahrscheinlichkeit")},
    {"IndustrializationRangeUpgrade", TrNoop("Panel", "Reichweite")},
    {"HealPerMinuteUpgrade", TrNoop("Panel", "Reparaturrate")},
    {"HealRadiusUpgrade", TrNoop("Panel", "Reichweite")},
    {"ConstructionTimeUpgrade", TrNoop("Panel", "Bauzeit")},
    {"ConstructionCostUpgrade", TrNoop("Panel", "Baukosten")},
    {"DistanceUpgrade", TrNoop("Panel", "Reichweite")},
    {"InfluenceFactorUpgrade", TrNoop("Panel", "Stärke")},
    {"AdditionalProjectiles", TrNoop("Panel", "Zusätzliche Geschosse")},
    {"ProjectileSpeedUpgrade", TrNoop("Panel", "Geschwindigkeit")},
}};

// Maps the keyword stored in `ItemAction/ActionScope` to its German word. `ActionScopeWord` splits
// any other keyword into words instead.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kActionScopes{{
    {"Self", TrNoop("Panel", "Selbst")},
    {"SelfRadius", TrNoop("Panel", "Umkreis")},
    {"Target", TrNoop("Panel", "Gewähltes Ziel")},
}};

// Maps the keyword of `Item/ExclusiveGroup` to its German word. Keywords outside the table are
// split into words by `ExclusiveGroupWord`.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kExclusiveGroups{{
    {"DivingBell", TrNoop("Panel", "Taucherglocken")},
    {"Cables", TrNoop("Panel", "Schläuche")},
    {"Sonar", TrNoop("Panel", "Echolote")},
    {"Canons", TrNoop("Panel", "Kanonen")},
    {"Propeller", TrNoop("Panel", "Propeller")},
    {"Mines", TrNoop("Panel", "Minen")},
    {"Bait", TrNoop("Panel", "Köder")},
    {"Net", TrNoop("Panel", "Netze")},
}};

// Whether a fixed line shows this element of the item.
bool FixedForItem(std::string_view block, std::string_view element) {
    // For the action block only the listed fields count. The effect-line table and the worded
    // lines are not consulted for "ItemAction".
    if (block == "ItemAction")
        return std::find(kFixedActionFields.begin(), kFixedActionFields.end(), element) != kFixedActionFields.end();
    // A value line counts only through its item-side presence path. A line that has only a buff
    // side does not make the element fixed for the item.
    for (const EffectLine& line : kEffectLines)
        if (line.HasItemSide() && NamesElement(line.item.presence, block, element)) return true;
    // The worded lines are matched by the same path test as the value lines.
    return std::any_of(kFixedItemTextLines.begin(), kFixedItemTextLines.end(),
                       [&](std::string_view path) { return NamesElement(path, block, element); });
}

// Whether a fixed line shows this element of the buff: either an element that one of the buff's
// mark rules reads, or the presence path of a buff-side value line.
bool FixedForBuff(std::string_view block, std::string_view element) {
    for (const BuffMarkRule& rule : BuffMarkRules())
        if (NamesElement(rule.element, block, element)) return true;
    for (const EffectLine& line : kEffectLines)
        if (line.HasBuffSide() && NamesElement(line.buff.presence, block, element)) return true;
    // No fixed buff line names it, so the caller goes on to the further rows or the generic line.
    return false;
}

// Dispatches on the owner. The same element can be fixed for the item yet uncovered for the buff,
// or the other way round.
bool FixedLineShows(EffectOwner owner, std::string_view block, std::string_view element) {
    return owner == EffectOwner::Item ? FixedForItem(block, element) : FixedForBuff(block, element);
}

// Inserts a space before each capital that starts a new word and turns each underscore into a
// space. For example, "DLCDependency" becomes "DLC Dependency", "Ship2Upgrade" becomes "Ship2
// Upgrade", and "Max_Value" becomes "Max Value".
std::string SplitWords(std::string_view name) {
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Characters are widened through unsigned char before the <cctype> calls, because a
        // negative char value would be out of their range.
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(name[k]); };
        // A space can only go before an uppercase letter. Lowercase letters, digits and
        // underscores never start a new word.
        const bool upper = std::isupper(at(i)) != 0;
        // A capital after a lowercase letter or a digit starts a word, as in "Pier|Speed" or
        // "Ship2|Upgrade".
        const bool afterLower = i > 0 && (std::islower(at(i - 1)) != 0 || std::isdigit(at(i - 1)) != 0);
        // A capital that ends a run of capitals and is followed by a lowercase letter starts a
        // word, as in "DLC|Dependency". The last capital of a run at the end of the name gets no
        // space, so "AddHP" gives "Add HP".
        const bool endsCapitals =
            i > 0 && std::isupper(at(i - 1)) != 0 && i + 1 < name.size() && std::islower(at(i + 1));
        // At index 0 neither test can hold, so the result never starts with a space.
        if (upper && (afterLower || endsCapitals)) words += ' ';
        // An underscore becomes a space but is not counted as lowercase. So in "Max_Value" the 'V'
        // gets no extra space and only one space appears.
        words += name[i] == '_' ? ' ' : name[i];
    }
    // The empty name gives the empty string.
    return words;
}

// The table's German word of a keyword, nothing for a keyword outside it.
template <std::size_t N>
std::optional<std::string_view> TableWord(const std::array<std::pair<std::string_view, std::string_view>, N>& table,
                                          std::string_view keyword) {
    // A linear scan that returns the first key equal to the keyword. The tables are small and
    // built at compile time.
    for (const auto& [key, word] : table)
        if (key == keyword) return word;
    // The caller tells "not in the table" apart from a word through the empty optional.
    return std::nullopt;
}

// The table's word in the program's language; the keyword split into words outside the table.
template <std::size_t N>
std::string ShownWordOf(const std::array<std::pair<std::string_view, std::string_view>, N>& table,
                        std::string_view keyword) {
    // Shared by the caption table and the two keyword tables. Only table words are translated;
    // split names stay as the data spells them.
    const std::optional<std::string_view> word = TableWord(table, keyword);
    // The table holds German keys marked with TrNoop, and `Tr` with the same "Panel" context looks
    // up the shown text here.
    return word ? Tr("Panel", *word) : SplitWords(keyword);
}

}  // namespace

// The length test turns away a block named just "Upgrade": "PierUpgrade" counts, "Upgrade" does
// not.
bool IsUpgradeBlock(std::string_view block) { return block.size() > 7 && block.ends_with("Upgrade"); }

// Ignores the owner. An engine-only element is no effect for the item and for its buff alike.
std::string_view NotAnEffectReason(std::string_view block, std::string_view element) {
    // Block test and substring test together. "ItemAction" entries match only inside the action,
    // the others match in any block.
    for (const NotAnEffect& n : kNotEffects)
        if ((n.block.empty() || n.block == block) && element.find(n.namePart) != std::string_view::npos)
            return n.reason;
    // An empty view means the element is an effect.
    return {};
}

// Returns a pointer into the static row arrays, so it stays valid for the whole program run. It
// returns nullptr when the fixed set or the engine-only list claims the element.
const EffectRow* FurtherRowOf(EffectOwner owner, std::string_view block, std::string_view element) {
    // A fixed line wins over a row for the same element: the row then serves only the other owner,
    // as the comment above `kFurtherRows` describes.
    if (FixedLineShows(owner, block, element) || !NotAnEffectReason(block, element).empty()) return nullptr;
    // The further rows are searched before the item's facts, and the first matching row in table
    // order is used.
    for (std::span<const EffectRow> rows : {std::span<const EffectRow>(kFurtherRows), ItemFactRows()})
        for (const EffectRow& row : rows)
            if (row.block == block && (row.element == element || row.element == "*" || row.element.empty()))
                return &row;
    // No row matches, so the generic line shows the element.
    return nullptr;
}

// The order decides ties. An element that matches a `kNotEffects` part counts as no effect even if
// a fixed line names it, and a fixed line beats a further row.
Coverage CoverageOf(EffectOwner owner, std::string_view block, std::string_view element) {
    if (!NotAnEffectReason(block, element).empty()) return Coverage::NotAnEffect;
    if (FixedLineShows(owner, block, element)) return Coverage::FixedLine;
    // Only reached when neither the engine-only test nor the fixed test holds. So here
    // `FurtherRowOf` decides on the rows alone.
    if (FurtherRowOf(owner, block, element)) return Coverage::FurtherLine;
    return Coverage::Generic;
}

// Returns the German table word untranslated, so a filter word can match the caption whatever the
// program's language.
std::string GenericCaption(std::string_view element) {
    // For an element without a table entry, the fallback is the same split as `SplitWords`.
    const std::optional<std::string_view> word = TableWord(kCaptions, element);
    return word ? std::string(*word) : SplitWords(element);
}

// Translates table captions with `Tr`. Split names are shown as they are.
std::string ShownGenericCaption(std::string_view element) { return ShownWordOf(kCaptions, element); }

// A view over the static fact array, which `FurtherRowOf` searches after the further rows.
std::span<const EffectRow> ItemFactRows() { return kItemFacts; }

// Only the prefix is tested. Further-line stems begin with "More" or "MoreBuff", so
// "MoreFactoryUpgrade…" is not taken for a fact.
bool IsFactLine(std::string_view controlName) { return controlName.starts_with(kFactPrefix); }

// Fact rows are matched first, and only by an exact element, whatever the owner. For example,
// ("Item", "ItemSet") gives "FactItemSet".
std::string FurtherLineStem(EffectOwner owner, std::string_view block, std::string_view element) {
    for (const EffectRow& fact : kItemFacts)
        if (fact.block == block && fact.element == element) return std::string(kFactPrefix) + std::string(element);
    // Asks for the row only to learn whether it stands for the whole block. Generic elements get a
    // null row here.
    const EffectRow* row = FurtherRowOf(owner, block, element);
    // A row with an empty element covers the whole block with one line. "*" rows and the generic
    // line keep one line per element.
    const bool wholeBlock = row != nullptr && row->element.empty();
    // For example, ("PassiveTradeGoodGenUpgrade", any element) gives
    // "MorePassiveTradeGoodGenUpgrade". For the buff, ("AttackerUpgrade", "UseProjectile") gives
    // "MoreBuffAttackerUpgradeUseProjectile".
    return std::string(owner == EffectOwner::Item ? "More" : "MoreBuff") + std::string(block) +
           std::string(wholeBlock ? "" : element);
}

// Used as the word function of the `ActionScope` row, which shows the keyword instead of a number.
std::string ActionScopeWord(std::string_view keyword) { return ShownWordOf(kActionScopes, keyword); }
// The word function of the `ExclusiveGroup` fact row. An unknown group name is shown split into
// words.
std::string ExclusiveGroupWord(std::string_view keyword) { return ShownWordOf(kExclusiveGroups, keyword); }

}  // namespace orv::browser
