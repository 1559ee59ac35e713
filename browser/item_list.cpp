#include "browser/item_list.h"

#include "base/text.h"
#include "browser/shown_text.h"

namespace orv::browser {

namespace {
constexpr int kColumnStep = 72;
constexpr int kRowStep = 72;
constexpr int kLastColumnOrigin = 432;  // a column origin beyond this starts the next row
}  // namespace

std::vector<ItemTile> BuildItemList(const Documents& docs, std::string_view region) {
    std::vector<ItemTile> tiles;
    int column = 4, row = 0;
    for (const dataset::ShortItem* item : docs.ShortItems(region)) {
        ItemTile tile;
        tile.guid = item->guid;
        tile.name = "Item" + tile.guid;
        tile.tooltip = ShownText(docs, item->name);
        tile.icon = item->icon;
        tile.left = column + 4;
        tile.top = row;
        tiles.push_back(std::move(tile));
        column += kColumnStep;
        if (column > kLastColumnOrigin) {
            column = 4;
            row += kRowStep;
        }
    }
    return tiles;
}

std::optional<std::string> ItemTileClick(std::string_view controlName) {
    if (controlName == kItemScrollBox) return std::nullopt;
    return Trim(controlName.size() > 4 ? controlName.substr(4, 20) : std::string_view());
}

}  // namespace orv::browser
