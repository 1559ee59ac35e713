/*
 * Reads the short item list and the item store from `source`, then writes a new list of `items`
 * entries cloned round-robin from the original items, under GUIDs counting up from 3000000 and
 * named after their original plus " Nr. " and the round number. The new store starts as a copy of
 * the whole old store and gains, for each clone whose original has an asset, a copy of that asset
 * carrying the clone's GUID. The three pool files are copied unchanged. Load and Save turn parse
 * and write failures into Fail calls that name the file.
 */
#include "synthetic.h"

#include <pugixml.hpp>

#include <string>
#include <unordered_map>
#include <vector>

#include "base/error.h"
#include "base/path_text.h"

namespace orv::bench {

namespace {

namespace fs = std::filesystem;

void Load(pugi::xml_document& doc, const fs::path& file) {
    const pugi::xml_parse_result result = doc.load_file(file.c_str());
    if (!result) Fail(kXmlError, PathToUtf8(file) + ": " + result.description());
}

void Save(const pugi::xml_document& doc, const fs::path& file) {
    if (!doc.save_file(file.c_str(), "\t", pugi::format_default, pugi::encoding_utf8))
        Fail(kFileError, "cannot write " + PathToUtf8(file));
}

// Keys the asset map, so that an item's GUID attribute finds its store asset; with duplicate
// GUIDs, emplace keeps the first asset.
std::string AssetGuid(const pugi::xml_node& asset) {
    return asset.child("Values").child("Standard").child_value("GUID");
}

}  // namespace

std::size_t WriteSyntheticData(const fs::path& source, const fs::path& target, std::size_t items) {
    pugi::xml_document shortList, store;
    Load(shortList, source / "NPCShortItemAssets.xml");
    Load(store, source / "NPCFullItemAssets.xml");
    std::vector<pugi::xml_node> originals;
    for (pugi::xml_node item : shortList.document_element().children("Item")) originals.push_back(item);
    if (originals.empty()) Fail(kXmlError, "no items in " + PathToUtf8(source));
    std::unordered_map<std::string, pugi::xml_node> assets;
    for (pugi::xml_node asset : store.document_element().children("Asset")) assets.emplace(AssetGuid(asset), asset);

    pugi::xml_document newList, newStore;
    pugi::xml_node list = newList.append_child("Itemlist");
    // Copying the whole root keeps every original asset, so the clones sit beside the buffs and
    // the originals they refer to.
    pugi::xml_node storeRoot = newStore.append_copy(store.document_element());  // buffs and originals stay
    for (std::size_t i = 0; i < items; ++i) {
        // With 500 originals and 2,000 items, entry 1234 clones original 234, gets GUID 3001234
        // and is named "<original name> Nr. 3" (1234 / 500 = 2, plus 1).
        const pugi::xml_node original = originals[i % originals.size()];
        const std::string guid = std::to_string(3000000 + i);
        pugi::xml_node item = list.append_copy(original);
        item.attribute("GUID").set_value(guid.c_str());
        const std::string name =
            std::string(original.attribute("Name").value()) + " Nr. " + std::to_string(i / originals.size() + 1);
        item.attribute("Name").set_value(name.c_str());
        const auto asset = assets.find(original.attribute("GUID").value());
        // A clone whose original has no store asset still keeps its list entry; only the store
        // copy is skipped.
        if (asset == assets.end()) continue;
        storeRoot.append_copy(asset->second).child("Values").child("Standard").child("GUID").text().set(guid.c_str());
    }
    fs::create_directories(target);
    Save(newList, target / "NPCShortItemAssets.xml");
    Save(newStore, target / "NPCFullItemAssets.xml");
    for (const char* name : {"GermanPool.xml", "ProductPool.xml", "ProjectilePool.xml"})
        fs::copy_file(source / name, target / name, fs::copy_options::overwrite_existing);
    // Returns the requested count, even when some clones got no store asset.
    return items;
}

}  // namespace orv::bench
