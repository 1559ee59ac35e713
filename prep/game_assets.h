#pragma once
// The game's assets.xml as the preparation reads it.
//
// The file is some 270 MB, while the preparation copies only a few thousand of its 150,000
// assets: the three pools, the crafter's two profiles, the items they list and the buffs
// those items grant. So only those are read into a small document (see xml::AssetSubset).
//
// The small document answers what the steps ask of the game file exactly as the whole file
// would: the pools' query //Asset[Template=$t] (every matching asset is in it, in file order)
// and the look-up //Asset[Values/Standard/GUID=$g]. A look-up whose answer lies outside the
// small document (only possible when a step works from files of an earlier run) loads the
// whole file as a plain document and answers from it.
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "dataset/names.h"
#include "xml/asset_subset.h"
#include "xml/document.h"

namespace orv::prep {

// The pools: every asset whose Template is one of these, in this order, into these files.
struct Pool {
    const char* templateName;
    const char* file;
};
inline constexpr std::array<Pool, 3> kPools = {{
    {"Product", dataset::kProductPoolFile},
    {"ExplodingProjectile", dataset::kProjectilePoolFile},
    {"ItemEffectTargetPool", dataset::kTargetPoolFile},
}};

// The item crafter's profile and its Arctic profile; both are read for both regions.
inline constexpr std::array<const char*, 2> kProfileGuids = {"77", "117422"};
inline constexpr std::array<const char*, 2> kRegions = {"Moderate", "Arctic"};
// Below a profile: the GUIDs of a region's craftable items (the region between the parts).
inline constexpr std::string_view kRegionItemsHead = "Values/ItemCrafter/CraftableItemsInRegion/";
inline constexpr std::string_view kRegionItemsTail = "/CraftableItems/Item/Item";
// Below an item: the buff its action grants.
inline constexpr std::string_view kActiveBuff = "Values/ItemAction/ActiveBuff";

class GameAssets {
public:
    // Reads the file. Never throws: a file that is missing or not well-formed gives a document
    // without a root that tells why, as xml::Document::Load does.
    explicit GameAssets(std::filesystem::path path);

    // The assets the preparation copies, each whole, in the order of the file, below one
    // AssetList root.
    const xml::Document& Document() const { return subset_.Document(); }
    // The first asset of the whole file whose Values/Standard/GUID is `guid`; a null Node when
    // there is none.
    xml::Node Find(std::string_view guid);

private:
    std::filesystem::path path_;
    xml::AssetSubset subset_;
    xml::GuidIndex subsetIndex_;
    std::optional<xml::GuidIndex> whole_;  // loaded at the first look-up that needs it
};

}  // namespace orv::prep
