#pragma once
// The item's own value lines (buildings, residents, ships, attack): one table row each.
#include <span>
#include <string_view>

#include "browser/detail/value_formats.h"
#include "browser/render_context.h"

namespace orv::browser {

struct ItemValueLine {
    std::string_view control;   // value label; caption and icon are <control>Label, <control>Image
    std::string_view presence;  // the element that decides whether the line is drawn
    std::string_view value;     // the element read
    ValueFormat format;
    int step;
};

std::span<const ItemValueLine> ItemValueLines();

// The row of `control`; throws std::out_of_range for a control without a row.
const ItemValueLine& ItemValueLineOf(std::string_view control);

// Draws the line when its element is present, hides its controls otherwise. A present element
// without the value it should carry is not expected in the prepared data and draws nothing.
void DrawItemValueLine(RenderContext& c, const ItemValueLine& line);

}  // namespace orv::browser
