#include "prep/detail/sort_unique.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::prep {
namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

struct Order {
    const char* less;
    const char* greater;
};

// Pairs in ascending order; each is also checked the other way round.
const Order kOrders[] = {
    // Digits compare as characters, never as numbers (the TextGUIDS.txt lines).
    {"100659 # ItemsList/GUID", "1010017 # ItemsList/GUID"},
    {"24320 # ItemsList/InfoDescription", "836 # ItemsList/InfoDescription"},
    {"10", "9"},
    // Blank, "#" and "/" before digits and letters; a shorter start first.
    {"1234 # ProductList/GUID", "12345 # ProductList/GUID"},
    {"112518 # ItemsList/ProvidedNeed", "112518 # ProductList/GUID"},
    {"a/b", "a0"},
    {"a#", "aa"},
    // "_" is a symbol: before digits and letters, unlike the ASCII order.
    {"item_sonar_01", "item_sonar01"},
    {"icon_ship_battle_cruiser", "icon_shipgroup"},
    {"icon_z", "icona"},
    // Letter case does not count for the order.
    {"icon_dlc_sunken_treasure", "Icon_fire_brigade_2d"},
    {"Icon_fire_brigade_2d", "icon_guildhouse"},
    {"icon_zoo_2d", "Nothing"},
    // Umlauts sort as their base letter; the accent decides only between otherwise equal texts.
    {"Bar", "B\xC3\xA4r"},
    {"B\xC3\xA4r", "Bas"},
    {"\xC3\x84pfel", "Birne"},
    {"Stra\xC3\x9F"
     "e",
     "Strasser"},
    // Hyphen and apostrophe are left out first and decide last.
    {"coop", "co-op"},
    {"co-op", "cork"},
    {"co_op", "coat"},
};

TEST(LinguisticCompare, OrdersAsAGermanUsersSystem) {
    for (const Order& o : kOrders) {
        EXPECT_LT(LinguisticCompare(o.less, o.greater), 0) << o.less << " < " << o.greater;
        EXPECT_GT(LinguisticCompare(o.greater, o.less), 0) << o.greater << " > " << o.less;
    }
}

TEST(LinguisticCompare, EqualIgnoringCaseAndSharpS) {
    const Order kEqual[] = {
        {"Nothing", "NOTHING"},
        {"icon_airship", "ICON_AIRSHIP"},
        {"\xC3\xBC"
         "ber",
         "\xC3\x9C"
         "BER"},
        {"Stra\xC3\x9F"
         "e",
         "Strasse"},
        {"", ""},
    };
    for (const Order& o : kEqual) EXPECT_EQ(Sign(LinguisticCompare(o.less, o.greater)), 0) << o.less;
}

TEST(SortUnique, SortsAndDropsEntriesEqualIgnoringCase) {
    std::vector<std::string> list{
        "836 # ItemsList/GUID", "1010017 # ItemsList/GUID", "icon_scrap", "100659 # ItemsList/GUID",
        "ICON_SCRAP",           "24320 # ItemsList/GUID",   "Nothing",    "item_sonar01",
        "item_sonar_01",        "836 # ItemsList/GUID",     "nothing"};
    SortUnique(list);
    const std::vector<std::string> expected{
        "100659 # ItemsList/GUID",
        "1010017 # ItemsList/GUID",
        "24320 # ItemsList/GUID",
        "836 # ItemsList/GUID",
        "icon_scrap",
        "item_sonar_01",
        "item_sonar01",
        "Nothing",
    };
    EXPECT_EQ(list, expected);
}

TEST(SortUnique, KeepsTheFirstOfEntriesDifferingInCaseOnly) {
    std::vector<std::string> list{"b", "Icon_Fire", "a", "icon_fire"};
    SortUnique(list);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "Icon_Fire"}));
}

TEST(SortUnique, EmptyListStaysEmpty) {
    std::vector<std::string> list;
    SortUnique(list);
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace orv::prep
