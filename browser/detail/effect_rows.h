#pragma once
// The rows of the further lines (see effect_table.h): one row per effect kind that the panel's
// fixed lines do not show, with its caption, the shape and form of its line and its icon.
#include <span>
#include <string>
#include <string_view>

#include "browser/effect_table.h"

namespace orv::browser {

enum class RowShape {
    Value,       // icon, caption, value on one row
    Flag,        // icon and caption; drawn when the element is not "0"
    Names,       // icon and caption, the names of the GUIDs below (one or several)
    Pairs,       // icon and caption, then one row per list entry: "old → new" with both goods' icons
    Word,        // icon and caption, a keyword in words below (the row's `word`)
    TradeGoods,  // the passive trade's chance on the head row, the goods of its pool below
};

enum class RowForm {
    Number,        // the number (or its `Value`), "%" where `Percental` is 1, then the sign rule
    Percent,       // the same, always with "%"
    Incident,      // the incident rule: 5 → "+50%"
    Plain,         // the number as it is, no sign: a distance, a count
    MinusPercent,  // a slowdown ignored: 100 → "-100%"
    TradePrice,    // 100 − value as a change: 90 → "-10%"
};

struct EffectRow {
    std::string_view block;
    // The child the row shows; "*" for every child of the block (the caption then names the
    // block, then the child), "" for the block as a whole (one line for all its children).
    std::string_view element;
    std::string_view caption;  // German, marked for the translation tools; shown through Tr("Panel", caption)
    RowShape shape;
    RowForm form = RowForm::Number;
    std::string_view drawing = {};                            // the line's icon, a drawing of the window ("heat.svg")
    std::string_view first = {}, second = {};                 // Pairs: the two children of each list entry
    std::string (*word)(std::string_view keyword) = nullptr;  // Word: the keyword's words as shown
};

// The row that shows `block/element` of that owner, or nullptr (a fixed line shows it, it is
// no effect, or the generic line shows it).
const EffectRow* FurtherRowOf(EffectOwner owner, std::string_view block, std::string_view element);

// The item's facts a player acts on: its set, "only once", its exclusive group, the DLC it
// needs, the expedition's base morale. Drawn in this order.
std::span<const EffectRow> ItemFactRows();

// The word of a keyword of the action scope or the exclusive group in the program's language;
// the keyword split into words when the table has none.
std::string ActionScopeWord(std::string_view keyword);
std::string ExclusiveGroupWord(std::string_view keyword);

// The icon of the generic line.
inline constexpr std::string_view kGenericDrawing = "effect.svg";

}  // namespace orv::browser
