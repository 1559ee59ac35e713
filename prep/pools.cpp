// The asset template and the three asset pools.
#include <system_error>

#include "base/error.h"
#include "base/program_text.h"
#include "prep/detail/asset_list.h"
#include "prep/detail/common.h"
#include "prep/steps.h"

namespace orv::prep {

void WriteAssetListTemplate(const Folders& folders) {
    // Written as three lines, so the template holds only the declaration and an empty AssetList
    // root.
    WriteLines(In(folders.org, "New.xml"), {
                                               R"(<?xml version="1.0" encoding="UTF-8"?>)",
                                               R"(<AssetList xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">)",
                                               "</AssetList>",
                                           });
}

xml::Document LoadAssetListTemplate(const Folders& folders) {
    xml::Document doc = xml::Document::Load(In(folders.org, "New.xml"));
    // A template that did not load stops the step here, before any pool is filled from it.
    RequireRoot(doc);
    return doc;
}

void RemoveAssetListTemplate(const Folders& folders) {
    const fs::path path = In(folders.org, "New.xml");
    // The existence check skips removal when the template was never written.
    if (fs::exists(path)) fs::remove(path);
}

xml::Node FindAsset(PrepContext& ctx, std::string_view guid) {
    xml::Node asset = ctx.FindAsset(guid);
    // This is reached only when no asset carries the GUID; the returned node is therefore always
    // found.
    if (!asset) Fail(kXmlError, FillIn(Tr("Messages", "Das Asset mit der GUID \"%1\" fehlt in assets.xml."), {guid}));
    return asset;
}

bool ExtractMainDataFromAssetsXML(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    return Guarded(ctx, "ExtractMainDataFromAssetsXML", [&] {
        // An assets file that did not load stops here: empty pools would replace good ones.
        const xml::Node assets = RequireRoot(ctx.Assets());
        WriteAssetListTemplate(f);
        for (const Pool& pool : kPools) {
            // Each pool reloads the template, so its target starts empty and never holds another
            // pool's assets.
            xml::Document target = LoadAssetListTemplate(f);
            xml::Node root = target.Root();
            // With $t as "Product", this selects every asset whose Template is Product.
            for (const xml::Node& asset : assets.Select("//Asset[Template=$t]", {{"t", pool.templateName}}))
                root.AppendChild(asset);
            // Three gauge points per pool give nine over the three pools.
            ctx.AddGauge(3);
            ctx.Progress(FillIn(Tr("Preparation", "Extrahiere %1.xml"), {pool.templateName}));
            target.Save(In(f.xml, pool.file));
        }
        RemoveAssetListTemplate(f);
    });
}

}  // namespace orv::prep
