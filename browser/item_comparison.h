#pragma once
// Two or three items side by side, for the question whether one is worth its costs against
// another: a column per item, a row per effect any of them has, a row per good their crafting
// costs need, the sum of those amounts and the sale price. Every cell is a text as the item's
// panel shows it, so that the window, the command line and the tests compare the same words;
// the best value of a row is marked where the row has one.
#include <cstddef>
#include <string>
#include <vector>

#include "browser/documents.h"
#include "browser/item_query.h"

namespace orv::browser {

inline constexpr std::size_t kFewestCompared = 2;
inline constexpr std::size_t kMostCompared = 3;

// The cell of an effect the item has but shows no value for (a trait, "Benötigt DLC").
inline constexpr const char* kEffectWithoutValue = "✓";

// An item the comparison cannot take (unknown, named twice, too few or too many): the message
// is a whole sentence for the player.
inline constexpr const char* kComparisonError = "EComparisonError";

struct ComparedItem {
    std::string guid;
    std::string icon;  // the tile's icon entry
    // As the panel's header shows them.
    std::string name, rarity, place;
};

enum class ComparisonRowKind {
    Effect,   // an effect caption; larger gains are better (EffectGain)
    Cost,     // one good of the crafting costs; not weighed: the goods differ in worth
    CostSum,  // all crafting-cost amounts added up; lower is better
    Price,    // the sale price; higher is better
};

struct ComparisonRow {
    ComparisonRowKind kind = ComparisonRowKind::Effect;
    std::string key;                  // what the row is matched by: the effect's German caption, the cost line's key
    std::string caption;              // as shown: the effect's caption, "Kosten: Holz", …
    std::vector<std::string> values;  // one per item, as the panel shows it; "" where the item lacks it
    std::vector<std::size_t> best;    // the items whose value is best, ties all; none for a row without a best
};

struct ItemComparison {
    std::vector<ComparedItem> items;
    // The effects in the first item's panel order, then those only later items have, in
    // theirs; the costs likewise; then the costs' sum and the sale price.
    std::vector<ComparisonRow> rows;
};

// Why these GUIDs cannot be compared, whatever the data holds (fewer than two, more than three,
// one named twice); "" when they can.
std::string ChoiceProblem(const std::vector<std::string>& guids);

// The comparison of the items of the crafter's list with these GUIDs, in this order. Throws an
// Error of kind kComparisonError for fewer than two or more than three GUIDs, a GUID named
// twice, or one the list does not hold.
ItemComparison CompareItems(const Documents& docs, const ItemQuery& query, const std::vector<std::string>& guids);

// A Markdown table: a header row with the items' names, the "---" row, one line per row with
// its caption first, best values in bold; "|" in a text escaped, line breaks as "<br>".
std::string ComparisonMarkdown(const ItemComparison& comparison);

}  // namespace orv::browser
