#include "browser/item_list.h"

#include "base/text.h"
#include "browser/detail/shown_text.h"

namespace orv::browser {

namespace {
constexpr int kColumnStep = 72;
constexpr int kRowStep = 72;
constexpr int kFirstColumnOrigin = 4;
constexpr int kLastColumnOrigin = 432;  // a column origin beyond this starts the next row
constexpr std::size_t kColumns = (kLastColumnOrigin - kFirstColumnOrigin) / kColumnStep + 1;
}  // namespace

TilePlace PlaceOfTile(std::size_t index) {
    const int column = kFirstColumnOrigin + static_cast<int>(index % kColumns) * kColumnStep;
    return {column + 4, static_cast<int>(index / kColumns) * kRowStep};
}

std::vector<ItemTile> BuildItemList(const Documents& docs, std::string_view region) {
    std::vector<ItemTile> tiles;
    for (const dataset::ShortItem* item : docs.ShortItems(region)) {
        ItemTile tile;
        tile.guid = item->guid;
        tile.name = "Item" + tile.guid;
        tile.tooltip = ShownText(docs, item->name);
        tile.icon = item->icon;
        const TilePlace place = PlaceOfTile(tiles.size());
        tile.left = place.left;
        tile.top = place.top;
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

std::optional<std::string> ItemTileClick(std::string_view controlName) {
    if (controlName == kItemScrollBox) return std::nullopt;
    return Trim(controlName.size() > 4 ? controlName.substr(4, 20) : std::string_view());
}

}  // namespace orv::browser
