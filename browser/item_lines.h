#pragma once
// An item's panel as lines that can be compared with the same item's panel in another data set:
// only what the panel shows counts, never where it stands.
//
// A line is one text a control shows, with the caption that stands beside it:
// - a value line (icon, caption, value): the value label, captioned by its `…Label`;
// - a headed text (icon, caption, text below, perhaps a value on the head row): the text and the
//   value each make a line, both captioned by the head's `…Label`;
// - a further line's list row (`XPair0`, …): its text, captioned by the line's `XLabel`;
// - the header's name: `ItemName`, captioned "Name" (the captions in the program's language);
// - a text line, the header's rarity, a description, the expedition list (its rows
//   joined by line feeds), a sentence on its own: the control's text, without a caption;
// - the place of use: `Allocation`, captioned "Hier ausgerüstet :"; the sale price: `Sellprice`,
//   captioned "Verkaufspreis";
// - one line per crafting cost: control `ProductAmountLAB_<i>`, caption the good's name as the
//   cost box shows it, value the amount; matched by the good's name, not by its row;
// - the regions the crafter lists the item in: control "Region" (no control of the panel, and
//   the line's key), caption "Region", value "Alte Welt", "Arktis" or "Alte Welt und Arktis".
// Pictures, separators, the GUID under the icon and the cost box's heading are no lines. A
// label that captions another line is no line of its own; a caption label whose line is not
// shown (or any other lone label) is a line without caption.
#include <string>
#include <unordered_map>
#include <vector>

#include "browser/documents.h"
#include "browser/listed_panels.h"
#include "browser/panel_model.h"

namespace orv::browser {

inline constexpr const char* kRegionLine = "Region";

struct ItemLine {
    std::string key;      // what the line is matched by between two panels of the item
    std::string control;  // the control that shows the value
    std::string caption;  // the caption beside it; "" for a line without one
    std::string value;    // the text the control shows

    bool operator==(const ItemLine&) const = default;
};

// The lines of the panel as it stands, from top to bottom (the crafting costs where their box
// stands); no two share a key.
std::vector<ItemLine> LinesOfPanel(const PanelModel& panel);

struct ItemLines {
    std::string guid;
    std::string name;  // `ItemName` as the panel shows it
    std::vector<ItemLine> lines;
};

// Every item of the short list once (its first place in the list, Old World first), with the
// lines of its panel drawn with the fixed measurer and the region line. Each panel is drawn once.
std::vector<ItemLines> BuildItemLines(const Documents& docs);

// BuildItemLines as one reader of a pass over the listed panels (see listed_panels.h).
class ItemLinesReader {
public:
    void Read(const ListedPanel& listed);
    // The items read, each with its region line last.
    std::vector<ItemLines> Take();

private:
    std::vector<ItemLines> items_;
    std::unordered_map<std::string, std::vector<const char*>> regions_;  // GUID → its regions
};

}  // namespace orv::browser
