#pragma once
// Finding items: a text search, filters by rarity, place of use, effect, affected building, region
// and favourites (all combined), and five sort orders, over the facts of every item. The facts and
// the sort orders are prepared once per load; a query (one keystroke) walks them once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "browser/item_facts.h"

namespace orv::browser {

enum class SortOrder {
    List,    // the item list's order, Old World first
    Name,    // German order: letter case ignored, umlauts with their base letter
    Rarity,  // Gewöhnlich, Ungewöhnlich, Selten, Episch, Legendär (then other words), then name
    Price,   // sale price ascending, then name; items without a price last, by name
    Effect,  // the chosen effect's gain, largest first (effect_values.h), then name; items whose
             // value is no number last, by name. Without a chosen effect: the list's order.
};

struct QuerySettings {
    std::string search{};  // words that must all occur in the shown text or the GUID
    std::string rarity{};  // a `Rarity` caption's key (German); "" for every rarity
    std::string place{};   // an `Allocation` caption's key (German); "" for every place
    std::string effect{};  // an effect caption's key (German); "" for every effect
    std::string target{};  // a building's or group's German name (ItemFacts::targets); "" for all
    std::string region{};  // "Moderate", "Arctic"; "" for both
    bool favouritesOnly = false;
    bool changesOnly = false;  // only the items a game update added or changed
    SortOrder sort = SortOrder::List;
};

struct FilterChoice {
    std::string word;       // the key: what the settings hold and a query asks for (German)
    std::size_t count = 0;  // the items shown when this word is chosen, the other settings kept
    std::string shown{};    // the word as the panel shows it, in the program's language
};

// The words each filter offers (only those that occur in the data), in the order a drop-down
// lists them: rarities in rarity order, places and effects in German order of their shown
// words, regions Old World first ("Moderate", "Arctic"; shown as the region keywords).
struct FilterChoices {
    std::vector<FilterChoice> rarity, place, effect, target, region;
    std::size_t favourites = 0;  // the items "favourites only" would show, the other settings kept
};

struct QueryResult {
    std::vector<std::string> guids;  // the matching items in the chosen order
    std::size_t total = 0;           // the items of the chosen region, whatever matches
    FilterChoices choices;
    // With an effect chosen: each item's value of it as its panel shows it, one per GUID.
    std::vector<std::string> values{};
};

class ItemQuery {
public:
    ItemQuery() = default;
    // `facts` as BuildItemFacts gives them: region by region, each in list order.
    explicit ItemQuery(std::vector<ItemFacts> facts);

    // An item listed in both regions counts once when both regions are asked for (where the
    // list shows it first). A word that a filter does not offer matches no item. `changed`
    // holds the items that `changesOnly` lets through.
    QueryResult Run(const QuerySettings& settings, const std::set<std::string>& favourites = {},
                    const std::set<std::string>& changed = {}) const;

    const std::vector<ItemFacts>& Facts() const { return facts_; }
    // The facts of an item (its first entry in list order); nullptr for a GUID not listed.
    const ItemFacts* Find(std::string_view guid) const;

private:
    static constexpr int kNone = -1;     // a filter that is not set
    static constexpr int kUnknown = -2;  // a filter set to a word nobody has

    struct Entry {
        int rarity = kNone, place = kNone, region = 0;
        std::vector<int> effects;
        std::vector<std::optional<double>> gains;  // per effect, EffectGain of its shown value
        std::vector<int> targets;
        bool repeat = false;  // listed before, in the other region
    };
    enum Filter {
        kRegionFilter,
        kRarityFilter,
        kPlaceFilter,
        kEffectFilter,
        kTargetFilter,
        kFavouriteFilter,
        kChangesFilter,
        kFilterCount
    };
    struct Wanted;

    void Intern();
    void Order();
    Wanted Resolve(const QuerySettings& settings) const;

    std::vector<ItemFacts> facts_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> firstEntry_;  // GUID → index
    std::array<std::size_t, 2> regionSizes_{};
    std::size_t uniqueSize_ = 0;
    std::vector<std::string> rarities_, places_, effects_, targets_;
    // Each filter's words as shown, by key.
    std::unordered_map<std::string, std::string> shownRarities_, shownPlaces_, shownEffects_, shownTargets_;
    std::array<std::vector<std::uint32_t>, 4> orders_;  // entry indices per SortOrder but Effect
};

// The region keywords of the short list, in list order.
std::vector<std::string> QueryRegions();

}  // namespace orv::browser
