#pragma once
// What a changed item's lines read before the game update, on its panel. Under every line
// that reads differently stands a small second line in a muted colour, "vorher: +25%" (or
// "neu" for a line the old panel did not have), as wide as the line's own text and wrapped
// within it; everything below moves down by its height, so that nothing overlaps. A changed
// crafting cost shows "vorher: 10" beside its amount, in the cost row's free room. Lines that
// have no place on the panel now (a line that is gone, the regions the crafter lists the
// item in) close the panel in one block: "Entfallen: Produktivität +25%", "Region vorher:
// Arktis".
#include <string>

#include "browser/data_set_changes.h"
#include "browser/measurer.h"
#include "browser/panel_model.h"

namespace orv::browser {

// The closing block's label.
inline constexpr const char* kOldLinesLabel = "OldLinesText";

// The label that shows the old value of `control`.
std::string OldValueLabel(const std::string& control);

// Adds the old values of `changed` to the panel just drawn for that item (the next refresh
// hides them again). The header's icon column stays where the header put it.
void ShowOldValues(PanelModel& panel, const TextMeasurer& measure, const ChangedItem& changed);

}  // namespace orv::browser
