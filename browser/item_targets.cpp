/*
 * Collects the names of the buildings an item's effects target. Each target GUID is expanded into
 * its own German name with its shown text, followed by the names held by its target pool,
 * following pools inside pools. The expansion of each GUID is kept in expanded_, so a pool shared
 * by many items is walked once per ItemTargets. Names are merged by German key, and the first
 * occurrence wins.
 */
#include "browser/item_targets.h"

#include <algorithm>

namespace orv::browser {

namespace {

constexpr std::string_view kItemTargets = "Values/ItemEffect/EffectTargets/Item/GUID";
constexpr std::string_view kPoolTargets = "Values/ItemEffectTargetPool/EffectTargetGUIDs/Item/GUID";

// Matches on the German key alone, so a later word with the same key but a different shown text is
// dropped.
void AddOnce(std::vector<TargetWord>& words, const TargetWord& word) {
    const bool known = std::any_of(words.begin(), words.end(), [&](const TargetWord& w) { return w.key == word.key; });
    if (!known) words.push_back(word);
}

}  // namespace

const std::vector<TargetWord>& ItemTargets::Expanded(const std::string& guid) {
    // A GUID already in expanded_ returns its stored list, including the empty placeholder while
    // that GUID is still being expanded further up the recursion.
    if (const auto known = expanded_.find(guid); known != expanded_.end()) return known->second;
    // Entered before the pool is walked: a pool that holds itself, at any depth, adds nothing more.
    expanded_.emplace(guid, std::vector<TargetWord>());
    std::vector<TargetWord> words;
    // A GUID with no German text, or an empty one, adds no word of its own, but the names in its
    // pool still count.
    if (const std::optional<std::string> german = docs_.FindGermanText(guid); german && !german->empty())
        words.push_back({*german, docs_.TextLookup(guid)});
    if (const xml::Node pool = docs_.FindTargetPool(guid))
        for (const xml::Node& member : pool.Select(kPoolTargets))
            for (const TargetWord& word : Expanded(member.Text())) AddOnce(words, word);
    // This is a fresh lookup rather than the iterator from emplace, because the recursive calls
    // insert into expanded_, and a rehash would invalidate an iterator taken before them.
    return expanded_[guid] = std::move(words);
}

std::vector<TargetWord> ItemTargets::Of(std::string_view itemGuid) {
    const xml::Node asset = docs_.FindAsset(itemGuid);
    if (!asset) return {};
    std::vector<TargetWord> words;
    for (const xml::Node& target : asset.Select(kItemTargets))
        for (const TargetWord& word : Expanded(target.Text())) AddOnce(words, word);
    return words;
}

}  // namespace orv::browser
