// The buff's value lines: one icon, one fixed caption and one short value each. Nine of them
// use the controls of the item's own line of the same kind.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "browser/detail/buff_lines.h"
#include "browser/detail/line_shapes.h"
#include "browser/detail/value_formats.h"
#include "browser/item_action_state.h"

namespace orv::browser {

namespace {

using F = ValueFormat;
using L = BuffLine;

// Where the value comes from: the element under the buff (drawn when the mark is Present and
// the element exists), or a value text the item action prepared (drawn when not empty).
enum class Source { Element, MoralePower, BaseDamage, ReloadTime, AttackSpeed };

// What happens to a shared line (one the item may have drawn) when the buff line is not drawn.
enum class Shared { No, Hide, Keep };

// One row per value label. `value` is the key LineOf searches for, and it names the controls
// unless `caption` or `image` replaces them. `source` decides whether RawValue reads `element`
// from the buff or a text the action prepared.
struct BuffValueLine {
    std::string_view value, caption, image;
    Source source;
    BuffLine mark;
    std::string_view element;  // the value read
    std::string_view needs;    // a further element that must exist ("" for none)
    ValueFormat format;
    // Passed unchanged to DrawValueLine; the rows use 24 or 26.
    int step;
    Shared whenLacking = Shared::No;  // a buff was read but lacks the value
    Shared whenNoBuff = Shared::No;   // no buff was read
    bool attractiveness = false;      // value and caption by the attractiveness rule
};

// A plain element row. Its controls come from the value label alone, it needs no further element,
// and with Shared::No on both counts its controls are hidden whenever it draws nothing.
constexpr BuffValueLine Line(std::string_view value, BuffLine mark, std::string_view element, ValueFormat format,
                             int step) {
    return {value, {}, {}, Source::Element, mark, element, {}, format, step};
}

// Like Line, but the two rules decide whether an undrawn row hides its controls or leaves what the
// item drew there.
constexpr BuffValueLine SharedLine(std::string_view value, BuffLine mark, std::string_view element, ValueFormat format,
                                   int step, Shared whenLacking, Shared whenNoBuff) {
    return {value, {}, {}, Source::Element, mark, element, {}, format, step, whenLacking, whenNoBuff};
}

// The value is one of the action's prepared texts. Mark and element are left empty because
// RawValue ignores them, and the format is always Sign with step 24. The one rule applies whether
// or not a buff was read.
constexpr BuffValueLine Prepared(std::string_view value, Source source, Shared shared = Shared::No) {
    return {value, {}, {}, source, L::Count, {}, {}, F::Sign, 24, shared, shared};
}

// The three damage-factor rows share the SteamShipDamagefactor mark. Each reads its Factor only
// when its own target element exists, and each names its caption and image itself.
constexpr BuffValueLine DamageFactor(std::string_view value, std::string_view caption, std::string_view image,
                                     std::string_view target, std::string_view factor) {
    return {value, caption, image, Source::Element, L::SteamShipDamagefactor, factor, target, F::DamageFactor, 24};
}

// Exactly 25 rows. LineOf returns the first row with a matching value label, so a label listed
// twice would only ever use its first row.
constexpr std::array<BuffValueLine, 25> kBuffValueLines{{
    Line("BuffDivingBellScrapAmount", L::BuffDivingBellScrapAmount, "Values/DivingBellUpgrade/ScrapAmountLevelUpgrade",
         F::Scrap, 26),
    Line("BuffResolverSpeed", L::BuffResolverSpeed, "Values/BuildingUpgrade/ResolverUnitDecreaseUpgrade/Value",
         F::Percent, 24),
    SharedLine("Productivity", L::Productivity, "Values/FactoryUpgrade/ProductivityUpgrade/Value", F::Percent, 24,
               Shared::Hide, Shared::Keep),
    SharedLine("WorkforceAmount", L::WorkforceAmount, "Values/BuildingUpgrade/WorkforceAmountUpgrade/Value", F::Percent,
               24, Shared::Hide, Shared::Keep),
    SharedLine("IncidentExplosionIncrease", L::IncidentExplosionIncrease,
               "Values/IncidentInfectableUpgrade/IncidentExplosionIncreaseUpgrade/Value", F::Incident, 24, Shared::Hide,
               Shared::Keep),
    SharedLine("IncidentFireIncrease", L::IncidentFireIncrease,
               "Values/IncidentInfectableUpgrade/IncidentFireIncreaseUpgrade/Value", F::Incident, 24, Shared::Hide,
               Shared::Keep),
    Line("IncidentRiotIncrease", L::IncidentRiotIncrease,
         "Values/IncidentInfectableUpgrade/IncidentRiotIncreaseUpgrade/Value", F::Incident, 24),
    Line("IncidentIllnessIncrease", L::IncidentIllnessIncrease,
         "Values/IncidentInfectableUpgrade/IncidentIllnessIncreaseUpgrade/Value", F::Incident, 24),
    SharedLine("AddHappiness", L::AddHappiness, "Values/ResidenceUpgrade/AdditionalHappiness", F::Sign, 24,
               Shared::Hide, Shared::Keep),
    Prepared("AttackMoral", Source::MoralePower),
    Prepared("BaseDamage", Source::BaseDamage, Shared::Keep),
    Prepared("ReloadTime", Source::ReloadTime),
    Prepared("AttackSpeed", Source::AttackSpeed, Shared::Keep),
    {"BuffAttractiveness",
     {},
     {},
     Source::Element,
     L::BuffAttractiveness,
     "Values/CultureUpgrade/AttractivenessUpgrade/Value",
     {},
     F::Sign,
     26,
     Shared::No,
     Shared::No,
     true},
    Line("ResidentsUpgrade", L::ResidentsUpgrade, "Values/PopulationUpgrade/ResidentsUpgrade/Value", F::Residents, 24),
    Line("SelfHeal", L::SelfHeal, "Values/AttackableUpgrade/SelfHealUpgrade/Value", F::Percent, 24),
    Line("MaxHitpoints", L::MaxHitpoints, "Values/AttackableUpgrade/MaxHitpointsUpgrade/Value", F::Sign, 26),
    SharedLine("ShipForwardSpeed", L::ShipForwardSpeed, "Values/VehicleUpgrade/ForwardSpeedUpgrade/Value", F::Percent,
               26, Shared::Hide, Shared::Hide),
    SharedLine("Maintenance", L::Maintenance, "Values/VehicleUpgrade/MaintainanceUpgrade/Value", F::Percent, 26,
               Shared::Keep, Shared::Keep),
    Line("BuffAttackRange", L::BuffAttackRange, "Values/AttackerUpgrade/AttackRangeUpgrade/Value", F::Percent, 24),
    Line("LOS", L::LOS, "Values/AttackerUpgrade/LineOfSightRangeUpgrade/Value", F::LineOfSight, 26),
    // The steam-ship value label is spelt with a lower-case f on the window.
    DamageFactor("SteamShipDamagefactor", "SteamShipDamageFactorLabel", "SteamShipDamageFactorImage",
                 "Values/AttackerUpgrade/DamageFactor/SteamShip",
                 "Values/AttackerUpgrade/DamageFactor/SteamShip/Factor"),
    DamageFactor("SailShipDamageFactor", "SailShipDamageFactorLabel", "SailShipDamageFactorImage",
                 "Values/AttackerUpgrade/DamageFactor/SailShip", "Values/AttackerUpgrade/DamageFactor/SailShip/Factor"),
    DamageFactor("BuildingDamageFactor", "BuildingDamageFactorLabel", "BuildingDamageFactorImage",
                 "Values/AttackerUpgrade/DamageFactor/Building", "Values/AttackerUpgrade/DamageFactor/Building/Factor"),
    Line("BuffShipTradePrice", L::BuffShipTradePrice, "Values/TradeShipUpgrade/ActiveTradePriceInPercent",
         F::TradePrice, 26),
}};

// Searches the rows in order. A label with no row throws std::out_of_range, so callers may pass
// only labels listed in kBuffValueLines.
const BuffValueLine& LineOf(std::string_view valueLabel) {
    for (const BuffValueLine& line : kBuffValueLines)
        if (line.value == valueLabel) return line;
    throw std::out_of_range("no buff value line " + std::string(valueLabel));
}

// Starts from the controls ValueLineControls::Of derives from the value label. Caption and image
// are replaced only where the row sets them, which only the three damage-factor rows do.
ValueLineControls ControlsOf(const BuffValueLine& line) {
    ValueLineControls controls = ValueLineControls::Of(line.value);
    if (!line.caption.empty()) controls.caption = std::string(line.caption);
    if (!line.image.empty()) controls.image = std::string(line.image);
    return controls;
}

// The stored value of a line that is drawn; nothing when it is not.
std::optional<std::string> RawValue(const RenderContext& c, const BuffValueLine& line) {
    const ActionState& a = c.action;
    const AssetReader buff = c.Buff();
    const std::string* prepared = nullptr;
    switch (line.source) {
    case Source::Element:
        // An element row is drawn only if the action reports its mark present, then its `needs`
        // element exists (when it has one), then its element exists; failing any check means the
        // row draws nothing.
        if (!a.Present(line.mark)) return std::nullopt;
        if (!line.needs.empty() && !buff.Has(line.needs)) return std::nullopt;
        if (!buff.Has(line.element)) return std::nullopt;
        return buff.ValueOf(line.element);
    // Prepared rows take the action's text for their source; the row's mark and element are not
    // consulted.
    case Source::MoralePower: prepared = &a.buffMoralePower; break;
    case Source::BaseDamage: prepared = &a.buffBaseDamage; break;
    case Source::ReloadTime: prepared = &a.buffReloadTime; break;
    case Source::AttackSpeed: prepared = &a.buffAttackSpeed; break;
    }
    // An empty prepared text counts as undrawn, the same as a missing element.
    if (prepared == nullptr || prepared->empty()) return std::nullopt;
    return *prepared;
}

// Value, caption and image are hidden together, so an undrawn line leaves no stray icon or
// caption.
void HideLine(RenderContext& c, const ValueLineControls& controls) {
    c.panel.Hide(controls.value);
    c.panel.Hide(controls.caption);
    c.panel.Hide(controls.image);
}

}  // namespace

// Throws for an unknown label, before anything is hidden or drawn.
void DrawBuffValueLine(RenderContext& c, std::string_view valueLabel) {
    const BuffValueLine& line = LineOf(valueLabel);
    const ValueLineControls controls = ControlsOf(line);
    const std::optional<std::string> raw = RawValue(c, line);
    if (!raw) {
        // Example: Productivity is (Hide, Keep). When a buff was read without the value, the
        // item's productivity line is hidden; when no buff was read at all, the item's own value
        // stays.
        const Shared rule = c.action.buffRead ? line.whenLacking : line.whenNoBuff;
        // Only Keep leaves the controls untouched; No and Hide both hide them.
        if (rule != Shared::Keep) HideLine(c, controls);
        return;
    }
    std::string value;
    // The Percental element beside the value picks the text form. AttractivenessText yields both
    // value and caption, so the caption control is set here instead of keeping its fixed text.
    if (line.attractiveness) {
        const bool percental = c.Buff().Has("Values/CultureUpgrade/AttractivenessUpgrade/Percental");
        const auto text = AttractivenessText(*raw, percental);
        SetOwnCaption(c[controls.caption], PanelCaption(text.caption));
        value = text.value;
    } else {
        // Prepared rows have no element, so FormatValue gets the value label in its place.
        value = FormatValue(line.format, *raw, line.element.empty() ? line.value : line.element);
    }
    DrawValueLine(c, controls, value, line.step);
}

}  // namespace orv::browser
