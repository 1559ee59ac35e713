#pragma once
// orvelin-cli list and filters: the item query's settings from the command line, and its
// answers as text or JSON.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "browser/item_query.h"
#include "dataset/languages.h"

namespace orv::cli {

// The query options as typed; a missing option leaves its filter unset.
struct ListRequest {
    std::optional<std::string> search, rarity, place, effect, target;
    std::string region;  // "Moderate", "Arctic", "" for both
    browser::SortOrder sort = browser::SortOrder::List;
    bool favouritesOnly = false;
    bool json = false;
};

// The words of --sort: "list", "name", "rarity", "price", "effect"; and the order each names.
std::vector<std::string> SortWords();
std::optional<browser::SortOrder> SortOrderNamed(const std::string& word);

// The favourites the window keeps in the user's record; none when there is no record.
std::set<std::string> RecordedFavourites();

// Prints the matching items; 2 with a message listing the offered words when a filter word is
// not offered, 0 otherwise (also when nothing matches).
int PrintItemList(const browser::ItemQuery& query, const ListRequest& request, const std::set<std::string>& favourites);
// Prints the offered words of every filter with the number of items each would show; the JSON
// also names the languages the data offers.
void PrintFilters(const browser::ItemQuery& query, const std::vector<const dataset::Language*>& languages, bool json);

}  // namespace orv::cli
