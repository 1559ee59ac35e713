/*
 * Decides which assets of assets.xml are read into the small document and answers GUID look-ups
 * from it. The picker functions run inside xml::AssetSubset::Load. They keep every asset whose
 * Template names a pool, then each crafter profile that exists, the items each region lists and
 * the buffs those items grant, always looked up by trimmed GUID text. GameAssets indexes the kept
 * subset by GUID. A GUID the subset reports as held elsewhere makes it parse the whole file on the
 * first such look-up, and it keeps that index in whole_.
 */
#include "prep/game_assets.h"

#include <string>
#include <utility>

#include "base/text.h"
#include "prep/detail/common.h"

namespace orv::prep {

namespace {

// Looked up as the steps do: with the trimmed text of the referring element.
xml::LeanElement KeepReferenced(xml::AssetPicker& picker, const xml::LeanElement& referrer) {
    const xml::LeanElement asset = picker.Find(Trim(referrer.Text()));
    picker.Keep(asset);
    return asset;
}

void KeepPools(xml::AssetPicker& picker) {
    // An asset with several Template children is checked against the pools for each of them.
    for (const xml::LeanElement& asset : picker.Assets())
        for (const xml::LeanElement& kind : asset.Children("Template")) {
            const std::string name = kind.Text();
            for (const Pool& pool : kPools)
                if (name == pool.templateName) picker.Keep(asset);
        }
}

// The profiles, the items they list and the buffs of those items.
void KeepCrafterItems(xml::AssetPicker& picker) {
    for (const char* guid : kProfileGuids) {
        const xml::LeanElement profile = picker.Find(guid);
        // A profile GUID absent from the file is skipped, and so are its regions.
        if (!profile) continue;
        picker.Keep(profile);
        for (const char* region : kRegions) {
            // For "Moderate" this gives
            // "Values/ItemCrafter/CraftableItemsInRegion/Moderate/CraftableItems/Item/Item".
            const std::string items = std::string(kRegionItemsHead) + region + std::string(kRegionItemsTail);
            for (const xml::LeanElement& entry : profile.Children(items))
                if (const xml::LeanElement item = KeepReferenced(picker, entry))
                    for (const xml::LeanElement& buff : item.Children(kActiveBuff)) KeepReferenced(picker, buff);
        }
    }
}

void PickWhatThePreparationCopies(xml::AssetPicker& picker) {
    KeepPools(picker);
    KeepCrafterItems(picker);
}

}  // namespace

GameAssets::GameAssets(std::filesystem::path path)
    : path_(std::move(path)), subset_(xml::AssetSubset::Load(path_, PickWhatThePreparationCopies)) {
    ReturnFreedMemory();  // the lean tree is gone
    // Without a root, subsetIndex_ stays default; Find checks the root before it ever reads the
    // index.
    if (Document().HasRoot()) subsetIndex_ = xml::GuidIndex::ForAssets(Document().Root());
}

xml::Node GameAssets::Find(std::string_view guid) {
    // This check runs first, so neither index is consulted for a file that did not load.
    if (!Document().HasRoot()) return Document().Root();  // null, telling why the file did not load
    if (!subset_.AssetElsewhere(guid)) return subsetIndex_.Find(guid);
    if (!whole_) {
        const xml::Document whole = xml::Document::Load(path_);
        // A whole file that fails to load still stores an empty index, so the load is not retried
        // on later look-ups.
        whole_ = whole.HasRoot() ? xml::GuidIndex::ForAssets(whole.Root()) : xml::GuidIndex();
    }
    return whole_->Find(guid);
}

}  // namespace orv::prep
