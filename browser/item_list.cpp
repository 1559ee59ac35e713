/*
 * Lays out the item list's tiles on a grid and turns a clicked control's name back into a GUID:
 * BuildItemList names each tile "Item" + GUID and places it by its position in the region's list,
 * and GuidOfTile reads the GUID back out of that name.
 */
#include "browser/item_list.h"

#include <algorithm>

#include "base/text.h"
#include "browser/detail/shown_text.h"

namespace orv::browser {

namespace {
constexpr int kColumnStep = 72;
constexpr int kRowStep = 72;
constexpr int kFirstColumnOrigin = 4;
constexpr int kLaidOutWidth = 442;
}  // namespace

TilePlace PlaceOfTile(std::size_t index, std::size_t columns) {
    columns = std::max<std::size_t>(columns, 1);
    const int column = kFirstColumnOrigin + static_cast<int>(index % columns) * kColumnStep;
    // Index 7 with six columns is column 1, row 1: left 4 + 72 + 4 = 80, top 72.
    return {column + 4, static_cast<int>(index / columns) * kRowStep};
}

std::size_t TileColumnsFor(int width) {
    if (width >= kLaidOutWidth) return kTileColumns + static_cast<std::size_t>((width - kLaidOutWidth) / kColumnStep);
    // Missing pixels round up to whole columns: a list 400 wide is 42 short, one step, so it holds
    // five.
    const int fewer = (kLaidOutWidth - width + kColumnStep - 1) / kColumnStep;
    return fewer >= static_cast<int>(kTileColumns) ? 1 : kTileColumns - static_cast<std::size_t>(fewer);
}

std::vector<ItemTile> BuildItemList(const Documents& docs, std::string_view region) {
    std::vector<ItemTile> tiles;
    for (const dataset::ShortItem* item : docs.ShortItems(region)) {
        ItemTile tile;
        tile.guid = item->guid;
        tile.name = "Item" + tile.guid;
        tile.tooltip = ShownText(docs, docs.ItemName(*item));
        tile.icon = item->icon;
        const TilePlace place = PlaceOfTile(tiles.size());
        tile.left = place.left;
        tile.top = place.top;
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

std::optional<std::string> GuidOfTile(std::string_view controlName) {
    if (controlName == kItemScrollBox) return std::nullopt;
    // A name of four characters or fewer yields an empty string, not nothing.
    return Trim(controlName.size() > 4 ? controlName.substr(4, 20) : std::string_view());
}

}  // namespace orv::browser
