#include "dataset/place_of_use.h"

#include <array>

#include "base/program_text.h"

namespace orv::dataset {

namespace {

// The words are stored in the short item list and compared, so they stay German here; they are
// marked for the translation tools, and the panel translates one where it shows it. "Ship" only
// passes on to the row of that keyword and is never shown.
constexpr std::array<PlaceOfUseRow, 10> kRows{{
    {"VehicleItem", "Ship", ""},
    {"GuildhouseItem", TrNoop("Panel", "Handelskammer"), "icon_guildhouse"},
    {"GuildHouse", TrNoop("Panel", "Handelskammer"), "icon_guildhouse"},
    {"TownhallItem", TrNoop("Panel", "Rathaus"), "icon_townhall"},
    {"HarbourOfficeItem", TrNoop("Panel", "Hafenmeisterei"), "icon_harbour_kontor"},
    {"HarbourOffice", TrNoop("Panel", "Hafenmeisterei"), "icon_harbour_kontor"},
    {"DivingVessel", TrNoop("Panel", "Bergungsschiff"), "icon_ship_diving_vessel"},
    {"Ship", TrNoop("Panel", "Schiffe"), "icon_shipgroup"},
    {"Warship", TrNoop("Panel", "Kriegsschiff"), "icon_ship_battle_cruiser"},
    {"AirShip", TrNoop("Panel", "Luftschiff"), "icon_airship"},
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
