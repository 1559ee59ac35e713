// The item crafter's profiles (NPCAssets.xml) and the store of its craftable items
// (NPCFullItemAssets.xml).
#include "base/files.h"
#include "base/path_text.h"
#include "base/save_file.h"
#include "base/text.h"
#include "dataset/names.h"
#include "prep/detail/asset_list.h"
#include "prep/detail/common.h"
#include "prep/steps.h"

namespace orv::prep {

namespace {

void AddRegionItems(PrepContext& ctx, const xml::Node& profile, const char* region, xml::Document& target) {
    const std::string list = std::string(kRegionItemsHead) + region + std::string(kRegionItemsTail);
    xml::Node root = target.Root();
    for (const xml::Node& entry : profile.Select(list)) {
        // The copy gets the mark, never the game document: it is read again by later steps.
        xml::Node item = root.AppendChild(FindAsset(ctx, entry.Text()));
        xml::Node location = target.CreateElement("Location");
        location.SetText(region);
        item.AppendChild(location);
    }
}

bool IsRegionMark(const std::string& line) {
    return line.rfind("\t\t<Location>", 0) == 0 && line.size() >= 23 &&
           line.compare(line.size() - 11, 11, "</Location>") == 0;
}

}  // namespace

bool CreateCrafterProfile(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    return Guarded(ctx, "CreateCrafterProfile", [&] {
        RequireRoot(ctx.Assets());
        WriteAssetListTemplate(f);
        xml::Document target = LoadAssetListTemplate(f);
        for (const char* guid : kProfileGuids) target.Root().AppendChild(FindAsset(ctx, guid));
        target.Save(In(f.xml, dataset::kCrafterFile));
    });
}

bool CreateCraftableItemAssets(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    return Guarded(ctx, "CreateCraftableItemAssets", [&] {
        RequireRoot(ctx.Assets());
        const xml::Document profiles = xml::Document::Load(In(f.xml, dataset::kCrafterFile));
        const xml::NodeList profileAssets = RequireRoot(profiles).Children();
        WriteAssetListTemplate(f);
        xml::Document target = LoadAssetListTemplate(f);
        for (const xml::Node& profile : profileAssets)
            for (const char* region : kRegions) AddRegionItems(ctx, profile, region, target);
        // After the text pass; a failure on the way keeps the previous file.
        const fs::path path = In(f.xml, dataset::kItemStoreFile);
        const std::string store = ItemStoreTextPass(target.Serialize());
        if (ctx.HoldsItemStore())
            ctx.PutItemStore(xml::Document::Parse(store, PathToUtf8(path)));
        else
            WriteFileAtomic(path, store);
    });
}

std::string ItemStoreTextPass(const std::string& serialised) {
    std::vector<std::string> lines;
    for (std::string& line : SplitLines(serialised)) {
        // The item store always showed each region mark on one line with its Asset's end tag.
        if (line == "\t</Asset>" && !lines.empty() && IsRegionMark(lines.back())) {
            lines.back() += "</Asset>";
            continue;
        }
        // The keyword must match the place-of-use table ("HarbourOffice"); only lines that
        // hold the exact spelling are touched, but there every spelling is replaced.
        if (line.find("HarborOffice") != std::string::npos)
            line = ReplaceAllIgnoreCase(line, "HarborOffice", "HarbourOffice");
        lines.push_back(std::move(line));
    }
    return JoinCrLf(lines, /*withBom=*/true);
}

}  // namespace orv::prep
