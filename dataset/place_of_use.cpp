#include "dataset/place_of_use.h"

#include <array>

namespace orv::dataset {

namespace {

constexpr std::array<PlaceOfUseRow, 10> kRows{{
    {"VehicleItem", "Ship", ""},
    {"GuildhouseItem", "Handelskammer", "icon_guildhouse"},
    {"GuildHouse", "Handelskammer", "icon_guildhouse"},
    {"TownhallItem", "Rathaus", "icon_townhall"},
    {"HarbourOfficeItem", "Hafenmeisterei", "icon_harbour_kontor"},
    {"HarbourOffice", "Hafenmeisterei", "icon_harbour_kontor"},
    {"DivingVessel", "Bergungsschiff", "icon_ship_diving_vessel"},
    {"Ship", "Schiffe", "icon_shipgroup"},
    {"Warship", "Kriegsschiff", "icon_ship_battle_cruiser"},
    {"AirShip", "Luftschiff", "icon_airship"},
}};

}  // namespace

std::span<const PlaceOfUseRow> PlaceOfUseRows() { return kRows; }

std::string PlaceOfUseWord(std::string_view value) {
    std::string word(value);
    for (const PlaceOfUseRow& row : kRows)
        if (word == row.keyword) word = row.word;
    return word;
}

std::string_view PlaceOfUseIcon(std::string_view word) {
    for (const PlaceOfUseRow& row : kRows)
        if (!row.icon.empty() && row.word == word) return row.icon;
    return {};
}

}  // namespace orv::dataset
