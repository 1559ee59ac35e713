#pragma once
// Every effect an item or its buff can carry, and which line of the panel shows it. An effect
// is a child element of a block whose name ends in "Upgrade" (`FactoryUpgrade/ReplaceInputs`),
// or a field of the item's action (`ItemAction/ActionScope`). Each one is shown by exactly one
// of these:
// - a line of the panel's fixed set (the item's own lines, or the buff renderer's lines; the value
//   lines among them are the rows of effect_lines.h);
// - a further line of its own: one row of the table in effect_table.cpp, with its German
//   caption, the form of its value and its icon;
// - the generic line: a caption from the caption table, or else the element's name split into
//   words, and its value in the usual form. Nothing a game update or a mod adds is dropped.
// What only the game's engine reads (sounds, stack sizes, flotsam, …) is no effect; the list
// with each reason is in effect_table.cpp as well.
#include <string>
#include <string_view>

namespace orv::browser {

// Whose element it is: the selected item's, or the buff its action grants.
enum class EffectOwner { Item, Buff };

enum class Coverage {
    FixedLine,    // a line of the panel's fixed set
    FurtherLine,  // a further line with its own caption and form
    Generic,      // the generic line
    NotAnEffect,  // data only the game's engine reads
};

// A block whose children are effects: its name ends in "Upgrade".
bool IsUpgradeBlock(std::string_view block);

// How the panel shows `block/element` of the item or of its buff. For the item's action the
// block is "ItemAction".
Coverage CoverageOf(EffectOwner owner, std::string_view block, std::string_view element);

// Why `block/element` is no effect; "" when it is one.
std::string_view NotAnEffectReason(std::string_view block, std::string_view element);

// The name the controls of the element's line start with ("MoreHeaterUpgradeHeatRangeUpgrade",
// "MoreBuffAttackerUpgradeUseProjectile"): the line keeps it from item to item and from one data
// set to the next. `<stem>Image` and `<stem>Label` are its icon and caption, `<stem>` its value,
// `<stem>Text` its text.
std::string FurtherLineStem(EffectOwner owner, std::string_view block, std::string_view element);

// Whether a control belongs to the line of one of the item's facts (its set, the DLC it needs,
// …): facts are no effects, and the effect filter leaves them out.
bool IsFactLine(std::string_view controlName);

// The caption of an element shown by the generic line: the caption table's, otherwise the
// element's name split into words ("PierSpeedUpgrade" → "Pier Speed Upgrade").
// German: the key a filter knows the line by.
std::string GenericCaption(std::string_view element);
// The same as the panel shows it: a caption of the table in the program's language.
std::string ShownGenericCaption(std::string_view element);

}  // namespace orv::browser
