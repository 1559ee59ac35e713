/*
 * Draws an item panel's numeric value lines from a fixed table. Each row names the value control,
 * an element whose presence decides whether the line is shown, the element the number is read
 * from, its format and the vertical step to the next line. DrawItemValueLine either hides the
 * line's three controls or formats the number and lays the line out at the context's current line
 * position, moving that position down. ItemValueLineOf finds a row by its control name.
 */
#include "browser/detail/item_value_lines.h"

#include <array>
#include <stdexcept>
#include <string>

#include "browser/detail/line_shapes.h"

namespace orv::browser {

namespace {

using F = ValueFormat;

// Where the presence path is the parent of the value path (ProductivityUpgrade, then its Value),
// an item that has the upgrade but no Value child shows no line. Where both paths are equal, the
// element itself holds the number. The array size must equal the rows given, since aggregate
// initialization would fill any extra rows with value-initialized entries.
constexpr std::array<ItemValueLine, 18> kItemValueLines{{
    // Buildings and residents.
    {"WorkforceAmount", "Values/BuildingUpgrade/WorkforceAmountUpgrade/Value",
     "Values/BuildingUpgrade/WorkforceAmountUpgrade/Value", F::Percent, 26},
    {"WorkforceModifier", "Values/ResidenceUpgrade/WorkforceModifierInPercent",
     "Values/ResidenceUpgrade/WorkforceModifierInPercent", F::Percent, 24},
    {"Productivity", "Values/FactoryUpgrade/ProductivityUpgrade", "Values/FactoryUpgrade/ProductivityUpgrade/Value",
     F::Percent, 26},
    {"Maintenance", "Values/BuildingUpgrade/MaintenanceUpgrade", "Values/BuildingUpgrade/MaintenanceUpgrade/Value",
     F::Percent, 26},
    {"IncidentExplosionIncrease", "Values/IncidentInfectableUpgrade/IncidentExplosionIncreaseUpgrade/Value",
     "Values/IncidentInfectableUpgrade/IncidentExplosionIncreaseUpgrade/Value", F::Incident, 26},
    {"IncidentFireIncrease", "Values/IncidentInfectableUpgrade/IncidentFireIncreaseUpgrade/Value",
     "Values/IncidentInfectableUpgrade/IncidentFireIncreaseUpgrade/Value", F::Incident, 26},
    {"ResidenceTaxUpgrade", "Values/ResidenceUpgrade/TaxModifierInPercent",
     "Values/ResidenceUpgrade/TaxModifierInPercent", F::Percent, 24},
    {"ResolverDecrease", "Values/BuildingUpgrade/ResolverUnitDecreaseUpgrade/Value",
     "Values/BuildingUpgrade/ResolverUnitDecreaseUpgrade/Value", F::Percent, 24},
    {"AddHappiness", "Values/ResidenceUpgrade/AdditionalHappiness", "Values/ResidenceUpgrade/AdditionalHappiness",
     F::Sign, 24},
    {"ResolverUnitCount", "Values/BuildingUpgrade/ResolverUnitCountUpgrade/Value",
     "Values/BuildingUpgrade/ResolverUnitCountUpgrade/Value", F::Sign, 24},
    {"PublicServiceDistance", "Values/BuildingUpgrade/PublicServiceFullSatisfactionDistance/Value",
     "Values/BuildingUpgrade/PublicServiceFullSatisfactionDistance/Value", F::Percent, 24},
    // Diving bells, vehicles and attack.
    {"DivingBellScrapAmount", "Values/DivingBellUpgrade/ScrapAmountLevelUpgrade",
     "Values/DivingBellUpgrade/ScrapAmountLevelUpgrade", F::Scrap, 26},
    {"ShipForwardSpeed", "Values/VehicleUpgrade/ForwardSpeedUpgrade/Value",
     "Values/VehicleUpgrade/ForwardSpeedUpgrade/Value", F::Percent, 26},
    {"TradeWeigthFactor", "Values/VehicleUpgrade/IgnoreWeightFactorUpgrade",
     "Values/VehicleUpgrade/IgnoreWeightFactorUpgrade/Value", F::MinusPercent, 26},
    {"ShipMaintenance", "Values/VehicleUpgrade/MaintainanceUpgrade/Value",
     "Values/VehicleUpgrade/MaintainanceUpgrade/Value", F::Percent, 26},
    {"ShipIgnoreDamage", "Values/VehicleUpgrade/IgnoreDamageFactorUpgrade/Value",
     "Values/VehicleUpgrade/IgnoreDamageFactorUpgrade/Value", F::MinusPercent, 26},
    {"BaseDamage", "Values/AttackerUpgrade/BaseDamageUpgrade/Value", "Values/AttackerUpgrade/BaseDamageUpgrade/Value",
     F::Percent, 24},
    // The attack speed is stored as a bare number in its own element.
    {"AttackSpeed", "Values/AttackerUpgrade/AttackSpeedUpgrade", "Values/AttackerUpgrade/AttackSpeedUpgrade",
     F::Percent, 24},
}};

// Hiding leaves c.lineTop untouched, so a missing value takes no vertical space and the next line
// moves up into its place.
void HideLine(RenderContext& c, const ValueLineControls& controls) {
    c.panel.Hide(controls.value);
    c.panel.Hide(controls.caption);
    c.panel.Hide(controls.image);
}

}  // namespace

// The span views the static table, so it stays valid for the program's lifetime.
std::span<const ItemValueLine> ItemValueLines() { return kItemValueLines; }

// This is a linear search over the table. A control name not in the table throws
// std::out_of_range, so callers must pass a name taken from a row.
const ItemValueLine& ItemValueLineOf(std::string_view control) {
    for (const ItemValueLine& line : kItemValueLines)
        if (line.control == control) return line;
    throw std::out_of_range("no value line " + std::string(control));
}

void DrawItemValueLine(RenderContext& c, const ItemValueLine& line) {
    // The three controls follow the naming rule of ValueLineControls::Of: the control itself, then
    // the same name with "Label" and with "Image" appended.
    const ValueLineControls controls = ValueLineControls::Of(line.control);
    const AssetReader item = c.Item();
    // Both elements must be present: the presence element alone is not enough to read a number.
    if (!item.Has(line.presence) || !item.Has(line.value)) {
        HideLine(c, controls);
        return;
    }
    const std::string value = FormatValue(line.format, item.ValueOf(line.value), line.value);
    // The row's step plus any growth of the caption or value moves the next line down. For
    // example, step 26 with a caption that wrapped 4 pixels taller gives 30.
    DrawValueLine(c, controls, value, line.step);
}

}  // namespace orv::browser
