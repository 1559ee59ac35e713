#pragma once
// The place of use: the game's keyword for where an item is used, the German word the short
// item list stores for it, and the picture the detail header shows beside that word. One table
// for the preparation (keyword → word) and the browser (word → picture).
#include <span>
#include <string>
#include <string_view>

namespace orv::dataset {

struct PlaceOfUseRow {
    std::string_view keyword;  // compared with letter case
    std::string_view word;
    std::string_view icon;  // "" for a row whose word is passed on to a later row
};

// In the order the words are applied: each row sees the result of those before it, so a
// "VehicleItem" without an Allocation of its own ends as "Schiffe".
std::span<const PlaceOfUseRow> PlaceOfUseRows();

// The value after every row has been applied; any other value passes unchanged.
std::string PlaceOfUseWord(std::string_view value);
// The picture for a word of the table; "" for any other text.
std::string_view PlaceOfUseIcon(std::string_view word);

}  // namespace orv::dataset
