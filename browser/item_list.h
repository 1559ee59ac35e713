#pragma once
// The item list: one 70 × 70 tile per item of a region, six to a row, named "Item" + GUID so
// that a click on a tile tells which item was chosen.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/documents.h"

namespace orv::browser {

struct ItemTile {
    std::string name;  // "Item" + GUID
    std::string guid;
    std::string tooltip;  // the German name as the panel shows it
    std::string icon;     // ImageCollection entry, shown scaled to 64 × 64 at the tile's top left
    int left = 0, top = 0;
    int width = 70, height = 70;
};

inline constexpr const char* kItemScrollBox = "ItemScrollBox";

struct TilePlace {
    int left = 0, top = 0;
};
// The tiles a row holds as laid out.
inline constexpr std::size_t kTileColumns = 6;
// Where the list puts its tile number `index` (0 the first): `columns` to a row (six as laid
// out; a wider list holds more), 72 pixels apart, the first at left 8, top 0. A list that
// shows only some items places them by their number among the shown ones.
TilePlace PlaceOfTile(std::size_t index, std::size_t columns = kTileColumns);
// How many tiles a row of a list `width` pixels wide holds: six at the laid-out 442 pixels,
// one more for every further 72; never fewer than one.
std::size_t TileColumnsFor(int width);

// The tiles for a region keyword ("Moderate" or "Arctic"), in the short list's order.
std::vector<ItemTile> BuildItemList(const Documents& docs, std::string_view region);

// The GUID a click on the control `controlName` selects: nothing for the list's own
// background ("ItemScrollBox"); otherwise characters 5 to 24 of the name, trimmed.
std::optional<std::string> GuidOfTile(std::string_view controlName);

}  // namespace orv::browser
