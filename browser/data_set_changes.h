#pragma once
// What changed for the crafter's items between two data sets (the previous one and the current
// one): items added to the crafter's lists, items gone from them, and for every item in both the
// lines of its panel that read differently (see item_lines.h for what a line is). Computed once
// per load; the window marks tiles and shows old values from it, the command line prints it.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "browser/documents.h"
#include "browser/item_lines.h"

namespace orv::browser {

enum class ItemStatus { Unchanged, Added, Changed, Removed };

// One line that reads differently. A line only one set has shows "" on the other side.
struct LineChange {
    std::string control;   // the control that shows the line now (before, for a line that is gone)
    std::string caption;   // its caption now (before, for a line that is gone)
    std::string oldValue;  // the value before; "caption value" when the caption changed as well
    std::string newValue;  // the value now

    bool operator==(const LineChange&) const = default;
};

struct ItemRef {
    std::string guid;
    std::string name;  // the item's name in the set that has it (the current one when both have it)
};

struct ChangedItem {
    ItemRef item;
    std::vector<LineChange> lines;  // in the order of the current panel, lines that are gone at their old place
    // Control shown now → its value before, for every changed line the current panel still shows
    // (the lines that are gone are only in `lines`: their control may show another line now).
    std::unordered_map<std::string, std::string> oldValues;

    std::optional<std::string> OldValue(std::string_view control) const;
};

struct DataSetChanges {
    std::vector<ItemRef> added;                          // sorted by GUID (as numbers: shorter first)
    std::vector<ItemRef> removed;                        // sorted by GUID
    std::vector<ChangedItem> changed;                    // sorted by GUID
    std::unordered_map<std::string, ItemStatus> status;  // every added, changed and removed GUID

    ItemStatus StatusOf(std::string_view guid) const;  // Unchanged for a GUID not listed
    const ChangedItem* Changed(std::string_view guid) const;
    bool Empty() const { return added.empty() && removed.empty() && changed.empty(); }
};

// Compares the items of two sets as BuildItemLines gives them.
DataSetChanges CompareItemLines(const std::vector<ItemLines>& before, const std::vector<ItemLines>& now);
// Draws every panel of both sets once and compares them.
DataSetChanges CompareDataSets(const Documents& before, const Documents& now);

// GUID order: by value for GUIDs of digits (the shorter first, then by text).
bool GuidLess(std::string_view a, std::string_view b);

}  // namespace orv::browser
