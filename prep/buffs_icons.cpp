// The buff assets of the item store, and the icon pictures.
#include <map>
#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/pause_point.h"
#include "base/save_file.h"
#include "base/text.h"
#include "dataset/names.h"
#include "prep/detail/asset_list.h"
#include "prep/detail/common.h"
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

}  // namespace

void CreateBuffList(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    const std::vector<std::string> buffs = ReadLines(In(f.temp, kBuffListFile));
    xml::Document store = ctx.ItemStore();
    xml::Node root = RequireRoot(store);
    RequireRoot(ctx.Assets());
    for (const std::string& guid : buffs) root.AppendChild(FindAsset(ctx, guid));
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
