// The buff assets of the item store, and the icon pictures.
#include <map>
#include <set>
#include <string_view>
#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/pause_point.h"
#include "base/save_file.h"
#include "base/text.h"
#include "dataset/names.h"
#include "dataset/short_item.h"
#include "prep/detail/asset_list.h"
#include "prep/detail/common.h"
#include "prep/detail/sort_unique.h"
#include "prep/steps.h"
#include "texture/texture.h"

namespace orv::prep {

namespace {

constexpr int kIconSize = 128;

// The staged textures by their name in lower case; thousands of files, so one listing
// instead of a folder scan per wanted icon.
std::map<std::string, std::string> StagedTextures(const fs::path& staging) {
    std::map<std::string, std::string> byName;
    for (const auto& name : ListByMask(staging, "*", Entries::Files)) byName.try_emplace(ToLowerAscii(name), name);
    return byName;
}

// An icon name from the work list is a plain file name; anything else names no texture.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

// The goods whose icons the panel's further lines show beside their names.
constexpr std::string_view kEffectIconQueries[] = {
    "Values/FactoryUpgrade/ReplaceInputs/Item/OldInput",
    "Values/FactoryUpgrade/ReplaceInputs/Item/NewInput",
    "Values/ResidenceUpgrade/NeedProvideNeedUpgrade/Item/ProvidedNeed",
    "Values/ResidenceUpgrade/NeedProvideNeedUpgrade/Item/SubstituteNeed",
};
constexpr std::string_view kTradePools = "Values/PassiveTradeGoodGenUpgrade/GenPool";
constexpr std::string_view kPoolLinks = "Values/RewardPool/ItemsPool/Item/ItemLink";

// The reward pools that a passive trade effect draws from, and the pools inside them, join the
// store, so that the panel can name the goods a pool gives. A pool the game lacks is left out:
// the line then names the pool itself.
void AppendRewardPools(PrepContext& ctx, xml::Node& root) {
    std::set<std::string> known;
    std::vector<std::string> wanted;
    for (const xml::Node& asset : root.Children()) {
        if (const xml::Node guid = asset.SelectSingle("Values/Standard/GUID")) known.insert(guid.Text());
        for (const xml::Node& pool : asset.Select(kTradePools)) wanted.push_back(pool.Text());
    }
    while (!wanted.empty()) {
        const std::string guid = std::move(wanted.back());
        wanted.pop_back();
        if (guid.empty() || !known.insert(guid).second) continue;
        const xml::Node pool = ctx.FindAsset(guid);
        if (!pool || !pool.Has("Values/RewardPool")) continue;
        for (const xml::Node& link : pool.Select(kPoolLinks)) wanted.push_back(link.Text());
        root.AppendChild(pool);
    }
}

// Adds the icons of the goods the further lines show to the icon work list.
void AddEffectIcons(const Folders& f, const xml::Node& root) {
    const xml::Document products = xml::Document::Load(In(f.xml, dataset::kProductPoolFile));
    const xml::GuidIndex index = products.HasRoot() ? xml::GuidIndex::ForAssets(products.Root()) : xml::GuidIndex();
    std::vector<std::string> icons = ReadLines(In(f.temp, kIconListFile));
    const std::size_t before = icons.size();
    for (const xml::Node& asset : root.Children()) {
        for (std::string_view query : kEffectIconQueries) {
            for (const xml::Node& good : asset.Select(query)) {
                const xml::Node product = index.Find(good.Text());
                const xml::Node file = product ? product.SelectSingle("Values/Standard/IconFilename") : xml::Node();
                if (file) icons.push_back(dataset::IconName(file.Text()));
            }
        }
    }
    if (icons.size() == before) return;
    SortUnique(icons);
    WriteLines(In(f.temp, kIconListFile), icons);
}

}  // namespace

void CreateBuffList(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    const std::vector<std::string> buffs = ReadLines(In(f.temp, kBuffListFile));
    xml::Document store = ctx.ItemStore();
    xml::Node root = RequireRoot(store);
    RequireRoot(ctx.Assets());
    for (const std::string& guid : buffs) root.AppendChild(FindAsset(ctx, guid));
    AppendRewardPools(ctx, root);
    AddEffectIcons(f, root);
    PausePoint("buff:appended");
    store.Save(In(f.xml, dataset::kItemStoreFile));
    ctx.DropItemStore();
}

void CopyTheIcons(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    const std::vector<std::string> names = ReadLines(In(f.temp, kIconListFile));
    const auto staged = StagedTextures(f.iconStaging);
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        const std::string texture = name + "_0.dds";
        const auto it = IsPlainName(name) ? staged.find(ToLowerAscii(texture)) : staged.end();
        if (it == staged.end()) {
            missing.push_back(texture);
            continue;
        }
        const std::string& file = fs::exists(f.iconStaging / texture) ? texture : it->second;
        CopyFileAtomic(f.iconStaging / file, f.icon / (name + ".dds"));
    }
    if (!missing.empty()) ctx.ReportMissingTextures(missing);
}

void ConvertTheImages(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    for (const std::string& name : ListByMask(f.icon, "*.dds", Entries::Files)) {
        const fs::path png = f.icon / fs::path(name).replace_extension(".png");
        // A texture that cannot be converted leaves its picture missing, as an outside
        // converter would; the others are still converted.
        try {
            texture::ConvertDdsToPng(f.icon / name, png, kIconSize, kIconSize);
        } catch (const Error& e) {
            ctx.NoteUnconverted(name + ": " + e.Report());
        }
        ctx.Pump();
    }
}

}  // namespace orv::prep
