#pragma once
// The AssetList files: the program's stores of copied game assets, all begun from the same
// template and looked up by GUID in the game's assets.xml.
#include <string_view>

#include "prep/context.h"
#include "xml/document.h"

namespace orv::prep {

// A new document from the template New.xml in the org folder (written by WriteAssetListTemplate).
xml::Document LoadAssetListTemplate(const Folders& folders);
void RemoveAssetListTemplate(const Folders& folders);

// The game asset of that GUID; throws Error(kXmlError) when assets.xml has none, because a
// store must never silently lack an asset it lists.
xml::Node FindAsset(PrepContext& ctx, std::string_view guid);

}  // namespace orv::prep
