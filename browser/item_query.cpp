/*
 * Turns the items' facts into a filterable, sortable query. The constructor interns every rarity,
 * place, effect and target key into sorted tables of distinct words, stores each item's indices
 * into them in an Entry, and precomputes the list, name, rarity and price orders once. Run
 * resolves the settings to those indices, walks one stored order, keeps the items that pass every
 * filter and the search, counts for each offered word how many items would show if it were chosen,
 * and may reorder by an effect's gain.
 */
#include "browser/item_query.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "browser/detail/tables.h"
#include "browser/effect_values.h"

namespace orv::browser {

namespace {

// Rarity words in rarity order; a word outside the table comes after them.
std::size_t RarityRank(std::string_view word) {
    const auto words = RarityWords();
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i].word == word) return i;
    return words.size();
}

// Names compared in German order; equal names keep their list order (the sorts are stable).
struct NameKey {
    std::string key, tie;
    const std::string* name;
    // Compares the collation key, then the tie key, then the name itself, so two keys are equal
    // only for identical names; the key holds a pointer, so the name it was made from must outlive
    // it.
    bool operator<(const NameKey& o) const { return std::tie(key, tie, *name) < std::tie(o.key, o.tie, *o.name); }
};
NameKey KeyOf(const std::string& name) { return {SortKey(name), SortTieKey(name), &name}; }

using ShownWords = std::unordered_map<std::string, std::string>;  // key → the word as shown

const std::string& ShownOf(const ShownWords& shown, const std::string& word) {
    const auto it = shown.find(word);
    // A key never remembered with a shown word is offered and ordered as itself.
    return it == shown.end() ? word : it->second;
}

// The distinct non-empty words, in German order of their shown words (rarities first in rarity
// order).
std::vector<std::string> Distinct(std::vector<std::string> words, bool rarity, const ShownWords& shown) {
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
    std::sort(words.begin(), words.end());
    // Empty words are dropped and sort plus unique leave each key once before the shown-word order
    // is applied; e.g. {"b", "", "a", "b"} becomes {"a", "b"}.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::stable_sort(words.begin(), words.end(), [&](const std::string& a, const std::string& b) {
        const std::size_t ra = rarity ? RarityRank(a) : 0, rb = rarity ? RarityRank(b) : 0;
        if (ra != rb) return ra < rb;
        const NameKey ka = KeyOf(ShownOf(shown, a)), kb = KeyOf(ShownOf(shown, b));
        // Keys whose shown words collate alike fall back to key order, so the result never depends
        // on the input's order.
        if (ka < kb || kb < ka) return ka < kb;
        return a < b;
    });
    return words;
}

// Every word offered, none counted yet.
std::vector<FilterChoice> Offered(const std::vector<std::string>& words, const ShownWords& shown = {}) {
    std::vector<FilterChoice> choices;
    for (const std::string& word : words) choices.push_back({word, 0, ShownOf(shown, word)});
    return choices;
}

void Remember(ShownWords& shown, const std::string& key, const std::string& word) {
    // emplace keeps the first shown word met for a key; a later item showing the same key
    // differently does not replace it.
    if (!key.empty()) shown.emplace(key, word);
}

int IndexOf(const std::vector<std::string>& words, std::string_view word) {
    const auto it = std::find(words.begin(), words.end(), word);
    return it == words.end() ? -1 : static_cast<int>(it - words.begin());
}

// The shown value of an item's effect; "" where the item lacks it or its line shows no value.
std::string ValueOf(const ItemFacts& f, const std::string& effect) {
    const auto it = std::find(f.effects.begin(), f.effects.end(), effect);
    const auto k = static_cast<std::size_t>(it - f.effects.begin());
    // The value's position is the effect's position in effects; a values list shorter than that
    // gives "" rather than reading past its end.
    return it == f.effects.end() || k >= f.effectValues.size() ? std::string() : f.effectValues[k];
}

}  // namespace

std::vector<std::string> QueryRegions() { return {kModerate, kArctic}; }

struct ItemQuery::Wanted {
    int region = kNone, rarity = kNone, place = kNone, effect = kNone, target = kNone;
    bool favourites = false;
    bool changes = false;
};

ItemQuery::ItemQuery(std::vector<ItemFacts> facts) : facts_(std::move(facts)) {
    Intern();
    Order();
}

void ItemQuery::Intern() {
    std::vector<std::string> rarities, places, effects, targets;
    for (const ItemFacts& f : facts_) {
        rarities.push_back(f.rarity);
        places.push_back(f.place);
        effects.insert(effects.end(), f.effects.begin(), f.effects.end());
        targets.insert(targets.end(), f.targets.begin(), f.targets.end());
        for (std::size_t i = 0; i < f.targets.size() && i < f.shownTargets.size(); ++i)
            Remember(shownTargets_, f.targets[i], f.shownTargets[i]);
        Remember(shownRarities_, f.rarity, f.shownRarity);
        Remember(shownPlaces_, f.place, f.shownPlace);
        for (std::size_t i = 0; i < f.effects.size() && i < f.shownEffects.size(); ++i)
            Remember(shownEffects_, f.effects[i], f.shownEffects[i]);
    }
    // The tables are complete before any index is taken below, so every index stored in an Entry
    // points into the final sorted table.
    rarities_ = Distinct(std::move(rarities), true, shownRarities_);
    places_ = Distinct(std::move(places), false, shownPlaces_);
    effects_ = Distinct(std::move(effects), false, shownEffects_);
    targets_ = Distinct(std::move(targets), false, shownTargets_);
    const std::vector<std::string> regions = QueryRegions();
    for (std::size_t i = 0; i < facts_.size(); ++i) {
        const ItemFacts& f = facts_[i];
        Entry e;
        e.rarity = IndexOf(rarities_, f.rarity);
        e.place = IndexOf(places_, f.place);
        // A region missing from QueryRegions would count as the first one, index 0.
        e.region = std::max(IndexOf(regions, f.region), 0);  // the facts know no other region
        for (std::size_t k = 0; k < f.effects.size(); ++k) {
            e.effects.push_back(IndexOf(effects_, f.effects[k]));
            // gains runs beside effects, one per effect, with no gain where the item has no value
            // string for it.
            e.gains.push_back(k < f.effectValues.size() ? EffectGain(f.effects[k], f.effectValues[k]) : std::nullopt);
        }
        for (const std::string& target : f.targets) e.targets.push_back(IndexOf(targets_, target));
        // Every entry after a GUID's first is a repeat: an item listed in both regions adds to
        // each region's size but only once to uniqueSize_.
        e.repeat = !firstEntry_.emplace(f.guid, i).second;
        ++regionSizes_[static_cast<std::size_t>(e.region)];
        if (!e.repeat) ++uniqueSize_;
        entries_.push_back(std::move(e));
    }
}

void ItemQuery::Order() {
    std::vector<NameKey> names;
    for (const ItemFacts& f : facts_) names.push_back(KeyOf(f.name));
    std::vector<std::uint32_t> list(facts_.size());
    // Each order starts from list order and is sorted stably, so items that compare equal keep
    // their list order.
    std::iota(list.begin(), list.end(), 0u);
    const auto sorted = [&](auto less) {
        std::vector<std::uint32_t> order = list;
        std::stable_sort(order.begin(), order.end(), less);
        return order;
    };
    orders_[static_cast<std::size_t>(SortOrder::List)] = list;
    orders_[static_cast<std::size_t>(SortOrder::Name)] =
        sorted([&](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; });
    orders_[static_cast<std::size_t>(SortOrder::Rarity)] = sorted([&](std::uint32_t a, std::uint32_t b) {
        const std::size_t ra = RarityRank(facts_[a].rarity), rb = RarityRank(facts_[b].rarity);
        if (ra != rb) return ra < rb;
        return names[a] < names[b];
    });
    orders_[static_cast<std::size_t>(SortOrder::Price)] = sorted([&](std::uint32_t a, std::uint32_t b) {
        const auto& pa = facts_[a].price;
        const auto& pb = facts_[b].price;
        // Priced items come first, cheapest first; items without a price, and equal prices, fall
        // back to name order.
        if (pa.has_value() != pb.has_value()) return pa.has_value();
        if (pa && *pa != *pb) return *pa < *pb;
        return names[a] < names[b];
    });
}

ItemQuery::Wanted ItemQuery::Resolve(const QuerySettings& s) const {
    const auto id = [](const std::vector<std::string>& words, const std::string& word) {
        if (word.empty()) return kNone;
        const int index = IndexOf(words, word);
        return index < 0 ? kUnknown : index;
    };
    return {id(QueryRegions(), s.region), id(rarities_, s.rarity), id(places_, s.place), id(effects_, s.effect),
            id(targets_, s.target),       s.favouritesOnly,        s.changesOnly};
}

QueryResult ItemQuery::Run(const QuerySettings& settings, const std::set<std::string>& favourites,
                           const std::set<std::string>& changed) const {
    const Wanted w = Resolve(settings);
    const SearchWords words(settings.search);
    QueryResult r;
    // With no region chosen the total counts each GUID once; a negative region index gives 0.
    r.total = w.region == kNone ? uniqueSize_ : w.region >= 0 ? regionSizes_[static_cast<std::size_t>(w.region)] : 0;
    FilterChoices& c = r.choices;
    c.rarity = Offered(rarities_, shownRarities_);
    c.place = Offered(places_, shownPlaces_);
    c.effect = Offered(effects_, shownEffects_);
    c.target = Offered(targets_, shownTargets_);
    c.region = Offered(QueryRegions());

    const bool byEffect = settings.sort == SortOrder::Effect;
    // Sorting by effect walks name order when the effect is known, so the stable gain sort below
    // leaves equal gains in name order; with no known effect it shows the list order.
    const SortOrder walk = byEffect ? (w.effect >= 0 ? SortOrder::Name : SortOrder::List) : settings.sort;
    std::vector<std::uint32_t> shown;
    for (const std::uint32_t i : orders_[static_cast<std::size_t>(walk)]) {
        const Entry& e = entries_[i];
        const ItemFacts& f = facts_[i];
        const bool favourite = !favourites.empty() && favourites.count(f.guid) != 0;
        std::array<bool, kFilterCount> pass{};
        // With no region chosen, repeats fail, so an item in both regions is shown and counted
        // once, at its first entry.
        pass[kRegionFilter] = w.region == kNone ? !e.repeat : e.region == w.region;
        pass[kRarityFilter] = w.rarity == kNone || e.rarity == w.rarity;
        pass[kPlaceFilter] = w.place == kNone || e.place == w.place;
        pass[kEffectFilter] =
            w.effect == kNone || std::find(e.effects.begin(), e.effects.end(), w.effect) != e.effects.end();
        pass[kTargetFilter] =
            w.target == kNone || std::find(e.targets.begin(), e.targets.end(), w.target) != e.targets.end();
        pass[kFavouriteFilter] = !w.favourites || favourite;
        pass[kChangesFilter] = !w.changes || changed.count(f.guid) != 0;
        const auto failed = std::count(pass.begin(), pass.end(), false);
        // An item that fails two filters shows under no choice of one of them: no search needed.
        if (failed > 1) continue;
        if (!words.Empty() && !words.MatchAll(f.search)) continue;
        if (failed == 0) shown.push_back(i);
        // A shown item counts for every filter's word; an item that fails one filter counts
        // only for that filter's words: it shows when one of them is chosen instead.
        const auto counts = [&](Filter filter) { return failed == 0 || !pass[filter]; };
        if (counts(kRegionFilter)) ++c.region[static_cast<std::size_t>(e.region)].count;
        // Example: with rarity A chosen, an item of rarity B that passes every other filter fails
        // only the rarity filter, is not shown, yet adds one to B's count, since choosing B would
        // show it.
        if (counts(kRarityFilter) && e.rarity >= 0) ++c.rarity[static_cast<std::size_t>(e.rarity)].count;
        if (counts(kPlaceFilter) && e.place >= 0) ++c.place[static_cast<std::size_t>(e.place)].count;
        if (counts(kEffectFilter))
            for (const int effect : e.effects) ++c.effect[static_cast<std::size_t>(effect)].count;
        if (counts(kTargetFilter))
            for (const int target : e.targets) ++c.target[static_cast<std::size_t>(target)].count;
        if (counts(kFavouriteFilter) && favourite) ++c.favourites;
    }
    const auto gainOf = [&](std::uint32_t i) -> std::optional<double> {
        const Entry& e = entries_[i];
        const auto it = std::find(e.effects.begin(), e.effects.end(), w.effect);
        return it == e.effects.end() ? std::nullopt : e.gains[static_cast<std::size_t>(it - e.effects.begin())];
    };
    if (byEffect && w.effect >= 0)
        std::stable_sort(shown.begin(), shown.end(), [&](std::uint32_t a, std::uint32_t b) {
            const std::optional<double> ga = gainOf(a), gb = gainOf(b);
            if (ga.has_value() != gb.has_value()) return ga.has_value();
            return ga && *ga > *gb;
        });
    for (const std::uint32_t i : shown) {
        r.guids.push_back(facts_[i].guid);
        // values runs beside guids only when an effect is chosen; otherwise it stays empty.
        if (w.effect >= 0) r.values.push_back(ValueOf(facts_[i], effects_[static_cast<std::size_t>(w.effect)]));
    }
    return r;
}

const ItemFacts* ItemQuery::Find(std::string_view guid) const {
    const auto it = firstEntry_.find(std::string(guid));
    // An item listed in two regions yields the facts of its first entry.
    return it == firstEntry_.end() ? nullptr : &facts_[it->second];
}

}  // namespace orv::browser
