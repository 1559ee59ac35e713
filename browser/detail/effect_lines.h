#pragma once
// The panel's fixed value lines: an icon, a fixed caption and a short value each, read from the
// selected item, from the buff its action grants, or from both into the same controls. One row
// says all there is to a line: the panel's layout lays out its controls from it, the item's and
// the buff's renderers draw it from it, each at the line's place. What no row here shows, a
// further line or the generic line does (effect_table.h).
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/program_text.h"
#include "browser/detail/value_formats.h"
#include "browser/item_action_state.h"

namespace orv::browser {

// Where a line stands: the layout lays out, and the item's renderer draws, the lines of a group
// together in the table's order, each group after the worded lines it follows.
enum class LineGroup {
    Production,  // after the extra products: workforce, productivity, upkeep, incidents, taxes
    Residents,   // after the goods consumption: resolvers, happiness, service range, attractiveness
    Ships,       // after the diving bell's find chances: scrap, vehicles and attack
    Buff,        // after the item action's lines; only the buff draws these
};

// The value label as laid out.
enum class ValueLabel {
    Short,        // 50 pixels, right-aligned
    ShortLeft,    // 50 pixels, left-aligned
    Wide,         // as wide as a caption, left-aligned
    WideWrapped,  // the same, word-wrapped
};

// How the value becomes its caption: by the line's format under the fixed caption, or value and
// caption both by the attractiveness rule (a negative value changes the caption).
enum class LineRule { Format, Attractiveness };

// What the buff's renderer does with a line it does not draw: it hides it, or it keeps what the
// item's renderer drew there.
enum class Undrawn { Hide, Keep };

// The item's side of a line: drawn when both elements are present.
struct ItemSide {
    std::string_view presence;  // the element that decides whether the line is drawn; "" for none
    std::string_view value;     // the element read (its `Value` child where it wraps the number)
    int step = 0;               // how far LineTop moves
};

// The buff's side: drawn when the mark is Present (its element is there), the element `needs`
// names too, and the value.
struct BuffSide {
    int order = 0;  // the line's place in the buff renderer's sequence (ShowBuffEffects); 0: none
    BuffLine mark = BuffLine::Count;
    std::string_view presence;           // the element that makes the mark Present
    std::string_view absentOnlyWithout;  // set: the mark is Absent only without this parent
    std::string_view value;              // the element read
    std::string_view needs;              // a further element that must exist ("" for none)
    int step = 0;
    Undrawn lacking = Undrawn::Hide;  // a buff was read but lacks the value
    Undrawn noBuff = Undrawn::Hide;   // the item's action grants no buff that could be read
};

struct EffectLine {
    std::string_view control;  // the value label; its icon and caption are `<head>Image`, `<head>Label`
    std::string_view caption;  // German, marked for the translation tools: the laid-out caption, and
                               // the word the effect filter knows the line by in every language
    LineGroup group;
    ValueFormat format;
    ItemSide item;
    BuffSide buff;
    ValueLabel label = ValueLabel::Short;
    LineRule rule = LineRule::Format;
    std::string_view head = {};  // the icon's and caption's name where it is not the value label's

    constexpr bool HasItemSide() const { return !item.presence.empty(); }
    constexpr bool HasBuffSide() const { return buff.order != 0; }
    std::string IconControl() const { return std::string(head.empty() ? control : head) + "Image"; }
    std::string CaptionControl() const { return std::string(head.empty() ? control : head) + "Label"; }
};

namespace effect_lines {

using F = ValueFormat;
using G = LineGroup;
using L = BuffLine;
constexpr Undrawn kKeep = Undrawn::Keep;
constexpr Undrawn kHide = Undrawn::Hide;
constexpr ItemSide kBuffOnly{};
constexpr BuffSide kItemOnly{};

constexpr EffectLine Line(std::string_view control, std::string_view caption, LineGroup group, ValueFormat format,
                          ItemSide item, BuffSide buff = kItemOnly, ValueLabel label = ValueLabel::Short,
                          LineRule rule = LineRule::Format, std::string_view head = {}) {
    return {control, caption, group, format, item, buff, label, rule, head};
}

constexpr ItemSide Item(std::string_view presence, std::string_view value, int step) { return {presence, value, step}; }
constexpr ItemSide Item(std::string_view element, int step) { return {element, element, step}; }

constexpr BuffSide Buff(int order, BuffLine mark, std::string_view presence, std::string_view value, int step,
                        Undrawn lacking = kHide, Undrawn noBuff = kHide) {
    return {order, mark, presence, {}, value, {}, step, lacking, noBuff};
}
constexpr BuffSide Buff(int order, BuffLine mark, std::string_view element, int step, Undrawn lacking = kHide,
                        Undrawn noBuff = kHide) {
    return Buff(order, mark, element, element, step, lacking, noBuff);
}
// The marks of the range and sight lines stay Undetermined while the upgrade lacks its Value.
constexpr BuffSide RangeBuff(int order, BuffLine mark, std::string_view upgrade, std::string_view value, int step) {
    return {order, mark, value, upgrade, value, {}, step};
}
// The three damage factors share one mark; each needs its target.
constexpr BuffSide DamageFactorBuff(int order, std::string_view target, std::string_view factor) {
    return {order, L::SteamShipDamagefactor, "Values/AttackerUpgrade/DamageFactor", {}, factor, target, 24};
}

// The item's own lines first, by group in the order they are laid out and drawn; the lines only
// the buff draws last. Nine lines serve the item and the buff alike: the buff's value then
// stands in the item's controls, at the buff's place.
inline constexpr EffectLine kLines[] = {
    // After the extra products.
    Line("WorkforceAmount", TrNoop("Panel", "Arbeitskräfte erforderlich"), G::Production, F::Percent,
         Item("Values/BuildingUpgrade/WorkforceAmountUpgrade/Value", 26),
         Buff(8, L::WorkforceAmount, "Values/BuildingUpgrade/WorkforceAmountUpgrade/Value", 24, kHide, kKeep)),
    Line("WorkforceModifier", TrNoop("Panel", "zusätzliche Arbeitskräfte"), G::Production, F::Percent,
         Item("Values/ResidenceUpgrade/WorkforceModifierInPercent", 24)),
    Line("Productivity", TrNoop("Panel", "Produktivität"), G::Production, F::Percent,
         Item("Values/FactoryUpgrade/ProductivityUpgrade", "Values/FactoryUpgrade/ProductivityUpgrade/Value", 26),
         Buff(7, L::Productivity, "Values/FactoryUpgrade/ProductivityUpgrade",
              "Values/FactoryUpgrade/ProductivityUpgrade/Value", 24, kHide, kKeep)),
    // The buff's upkeep line shows the vehicles' upkeep in the buildings' line.
    Line("Maintenance", TrNoop("Panel", "Unterhaltskosten"), G::Production, F::Percent,
         Item("Values/BuildingUpgrade/MaintenanceUpgrade", "Values/BuildingUpgrade/MaintenanceUpgrade/Value", 26),
         Buff(28, L::Maintenance, "Values/VehicleUpgrade/MaintainanceUpgrade/Value", 26, kKeep, kKeep)),
    Line("IncidentExplosionIncrease", TrNoop("Panel", "Explosionswahrscheinlichkeit"), G::Production, F::Incident,
         Item("Values/IncidentInfectableUpgrade/IncidentExplosionIncreaseUpgrade/Value", 26),
         Buff(9, L::IncidentExplosionIncrease,
              "Values/IncidentInfectableUpgrade/IncidentExplosionIncreaseUpgrade/Value", 24, kHide, kKeep)),
    Line("IncidentFireIncrease", TrNoop("Panel", "Brandgefahr"), G::Production, F::Incident,
         Item("Values/IncidentInfectableUpgrade/IncidentFireIncreaseUpgrade/Value", 26),
         Buff(10, L::IncidentFireIncrease, "Values/IncidentInfectableUpgrade/IncidentFireIncreaseUpgrade/Value", 24,
              kHide, kKeep)),
    Line("ResidenceTaxUpgrade", TrNoop("Panel", "Einkommen pro Haus"), G::Production, F::Percent,
         Item("Values/ResidenceUpgrade/TaxModifierInPercent", 24)),
    // After the goods consumption.
    Line("ResolverDecrease", TrNoop("Panel", "Vollzugsgeschwindigkeit"), G::Residents, F::Percent,
         Item("Values/BuildingUpgrade/ResolverUnitDecreaseUpgrade/Value", 24)),
    Line("AddHappiness", TrNoop("Panel", "Zufriedenheit"), G::Residents, F::Sign,
         Item("Values/ResidenceUpgrade/AdditionalHappiness", 24),
         Buff(13, L::AddHappiness, "Values/ResidenceUpgrade/AdditionalHappiness", 24, kHide, kKeep)),
    Line("ResolverUnitCount", TrNoop("Panel", "Zusätzliche Einheiten"), G::Residents, F::Sign,
         Item("Values/BuildingUpgrade/ResolverUnitCountUpgrade/Value", 24)),
    Line("PublicServiceDistance", TrNoop("Panel", "Reichweite"), G::Residents, F::Percent,
         Item("Values/BuildingUpgrade/PublicServiceFullSatisfactionDistance/Value", 24)),
    Line("Attractiveness", TrNoop("Panel", "Attraktivität"), G::Residents, F::Sign,
         Item("Values/CultureUpgrade/AttractivenessUpgrade/Value", "Values/CultureUpgrade/AttractivenessUpgrade", 26),
         kItemOnly, ValueLabel::Short, LineRule::Attractiveness),
    // After the diving bell's find chances.
    Line("DivingBellScrapAmount", TrNoop("Panel", "Schrottbergungsmenge"), G::Ships, F::Scrap,
         Item("Values/DivingBellUpgrade/ScrapAmountLevelUpgrade", 26), kItemOnly, ValueLabel::Wide),
    Line("ShipForwardSpeed", TrNoop("Panel", "Bewegungsgeschwindigkeit"), G::Ships, F::Percent,
         Item("Values/VehicleUpgrade/ForwardSpeedUpgrade/Value", 26),
         Buff(27, L::ShipForwardSpeed, "Values/VehicleUpgrade/ForwardSpeedUpgrade/Value", 26)),
    Line("TradeWeigthFactor", TrNoop("Panel", "Frachtverlangsamung"), G::Ships, F::MinusPercent,
         Item("Values/VehicleUpgrade/IgnoreWeightFactorUpgrade",
              "Values/VehicleUpgrade/IgnoreWeightFactorUpgrade/Value", 26)),
    Line("ShipMaintenance", TrNoop("Panel", "Unterhaltskosten"), G::Ships, F::Percent,
         Item("Values/VehicleUpgrade/MaintainanceUpgrade/Value", 26)),
    Line("ShipIgnoreDamage", TrNoop("Panel", "Schadens-Verlangsamung"), G::Ships, F::MinusPercent,
         Item("Values/VehicleUpgrade/IgnoreDamageFactorUpgrade/Value", 26)),
    Line("BaseDamage", TrNoop("Panel", "Schaden pro Schuss"), G::Ships, F::Percent,
         Item("Values/AttackerUpgrade/BaseDamageUpgrade/Value", 24),
         Buff(17, L::BaseDamage, "Values/AttackerUpgrade/BaseDamageUpgrade/Value",
              "Values/AttackerUpgrade/BaseDamageUpgrade", 24, kKeep, kKeep)),
    // The attack speed is a bare number in its own element, or one wrapped in a Value.
    Line("AttackSpeed", TrNoop("Panel", "Angriffsgeschwindigkeit"), G::Ships, F::Percent,
         Item("Values/AttackerUpgrade/AttackSpeedUpgrade", 24),
         Buff(19, L::AttackSpeed, "Values/AttackerUpgrade/AttackSpeedUpgrade", 24, kKeep, kKeep)),
    // The buff's own lines.
    Line("BuffDivingBellScrapAmount", TrNoop("Panel", "Schrottbergungsmenge"), G::Buff, F::Scrap, kBuffOnly,
         Buff(3, L::BuffDivingBellScrapAmount, "Values/DivingBellUpgrade/ScrapAmountLevelUpgrade", 26),
         ValueLabel::WideWrapped),
    Line("BuffResolverSpeed", TrNoop("Panel", "Einheitenbewegungsrate"), G::Buff, F::Percent, kBuffOnly,
         Buff(6, L::BuffResolverSpeed, "Values/BuildingUpgrade/ResolverUnitDecreaseUpgrade/Value", 24)),
    Line("IncidentRiotIncrease", TrNoop("Panel", "Aufstandsgefahr"), G::Buff, F::Incident, kBuffOnly,
         Buff(11, L::IncidentRiotIncrease, "Values/IncidentInfectableUpgrade/IncidentRiotIncreaseUpgrade/Value", 24)),
    Line("IncidentIllnessIncrease", TrNoop("Panel", "Krankheitsgefahr"), G::Buff, F::Incident, kBuffOnly,
         Buff(12, L::IncidentIllnessIncrease, "Values/IncidentInfectableUpgrade/IncidentIllnessIncreaseUpgrade/Value",
              24)),
    Line("AttackMoral", TrNoop("Panel", "Moral"), G::Buff, F::Percent, kBuffOnly,
         Buff(14, L::AttackMoral, "Values/AttackableUpgrade/MoralePowerUpgrade/Value",
              "Values/AttackableUpgrade/MoralePowerUpgrade", 24),
         ValueLabel::ShortLeft),
    Line("ReloadTime", TrNoop("Panel", "Nachladedauer"), G::Buff, F::Percent, kBuffOnly,
         Buff(18, L::ReloadTime, "Values/AttackerUpgrade/ReloadTimeUpgrade/Value",
              "Values/AttackerUpgrade/ReloadTimeUpgrade", 24)),
    Line("BuffAttractiveness", TrNoop("Panel", "Attraktivität"), G::Buff, F::Sign, kBuffOnly,
         Buff(22, L::BuffAttractiveness, "Values/CultureUpgrade/AttractivenessUpgrade",
              "Values/CultureUpgrade/AttractivenessUpgrade/Value", 26),
         ValueLabel::Short, LineRule::Attractiveness),
    Line("ResidentsUpgrade", TrNoop("Panel", "Zusätzliche Einwohner"), G::Buff, F::Residents, kBuffOnly,
         Buff(23, L::ResidentsUpgrade, "Values/PopulationUpgrade/ResidentsUpgrade",
              "Values/PopulationUpgrade/ResidentsUpgrade/Value", 24)),
    Line("SelfHeal", TrNoop("Panel", "Selbstreparatur"), G::Buff, F::Percent, kBuffOnly,
         Buff(24, L::SelfHeal, "Values/AttackableUpgrade/SelfHealUpgrade",
              "Values/AttackableUpgrade/SelfHealUpgrade/Value", 24)),
    Line("MaxHitpoints", TrNoop("Panel", "Trefferpunkte"), G::Buff, F::Sign, kBuffOnly,
         Buff(26, L::MaxHitpoints, "Values/AttackableUpgrade/MaxHitpointsUpgrade/Value", 26)),
    Line("BuffAttackRange", TrNoop("Panel", "Angriffsreichweite"), G::Buff, F::Percent, kBuffOnly,
         RangeBuff(29, L::BuffAttackRange, "Values/AttackerUpgrade/AttackRangeUpgrade",
                   "Values/AttackerUpgrade/AttackRangeUpgrade/Value", 24)),
    Line("LOS", TrNoop("Panel", "Sichtweite"), G::Buff, F::LineOfSight, kBuffOnly,
         RangeBuff(30, L::LOS, "Values/AttackerUpgrade/LineOfSightRangeUpgrade",
                   "Values/AttackerUpgrade/LineOfSightRangeUpgrade/Value", 26)),
    // The steam-ship value label is spelt with a lower-case f on the window.
    Line("SteamShipDamagefactor", TrNoop("Panel", "Schaden an Dampfschiffen"), G::Buff, F::DamageFactor, kBuffOnly,
         DamageFactorBuff(31, "Values/AttackerUpgrade/DamageFactor/SteamShip",
                          "Values/AttackerUpgrade/DamageFactor/SteamShip/Factor"),
         ValueLabel::Short, LineRule::Format, "SteamShipDamageFactor"),
    Line("SailShipDamageFactor", TrNoop("Panel", "Schaden an Segelschiffen"), G::Buff, F::DamageFactor, kBuffOnly,
         DamageFactorBuff(32, "Values/AttackerUpgrade/DamageFactor/SailShip",
                          "Values/AttackerUpgrade/DamageFactor/SailShip/Factor")),
    Line("BuildingDamageFactor", TrNoop("Panel", "Schaden an Gebäuden"), G::Buff, F::DamageFactor, kBuffOnly,
         DamageFactorBuff(33, "Values/AttackerUpgrade/DamageFactor/Building",
                          "Values/AttackerUpgrade/DamageFactor/Building/Factor")),
    Line("BuffShipTradePrice", TrNoop("Panel", "Handelspreise"), G::Buff, F::TradePrice, kBuffOnly,
         Buff(35, L::BuffShipTradePrice, "Values/TradeShipUpgrade/ActiveTradePriceInPercent", 26)),
};

}  // namespace effect_lines

inline constexpr std::span<const EffectLine> kEffectLines = effect_lines::kLines;

// Whether `path` ("Values/Block/Element/…") names `block/element`.
constexpr bool NamesElement(std::string_view path, std::string_view block, std::string_view element) {
    constexpr std::string_view kValues = "Values/";
    if (!path.starts_with(kValues)) return false;
    path.remove_prefix(kValues.size());
    if (!path.starts_with(block) || path.size() <= block.size() || path[block.size()] != '/') return false;
    path.remove_prefix(block.size() + 1);
    return path.substr(0, path.find('/')) == element;
}

// The caption of the line that shows `block/element` for the item or for the buff. A further
// line of the same kind for the other one speaks in these words, so that one word of the effect
// filter finds both. Evaluated while compiling: an element no line shows does not compile.
constexpr std::string_view FixedLineCaption(std::string_view block, std::string_view element) {
    for (const EffectLine& line : kEffectLines)
        if (NamesElement(line.item.presence, block, element) || NamesElement(line.buff.presence, block, element))
            return line.caption;
    throw std::logic_error("no fixed line shows this element");
}

}  // namespace orv::browser
