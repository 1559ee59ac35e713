// The game's XML files come from its archives: loading must end in a document or in the load
// error, the GUID indexes must answer as the queries they stand for, and the subset of picked
// assets must read as the whole file does.
#include <pugixml.hpp>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/save_file.h"
#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "xml/asset_subset.h"
#include "xml/detail/serializer.h"
#include "xml/document.h"

namespace orv::fuzz {

namespace {

constexpr size_t kMaxKeys = 32;  // look-ups checked per input, per index
constexpr const char* kAssetQuery = "//Asset[Values/Standard/GUID=$g]";
constexpr const char* kTextQuery = "//Text[GUID=$g]/Text";

// The exact string values of the nodes a query finds (what a comparison in XPath sees), the
// first few distinct ones, and two that no file holds as a key.
std::vector<std::string> Keys(const xml::Node& root, const char* query) {
    std::vector<std::string> keys{"no such key", "'\"]) or (1=1"};
    std::set<std::string> seen;
    const pugi::xpath_query value("string(.)");
    for (const xml::Node& n : root.Select(query)) {
        std::string key = value.evaluate_string(n.Raw());
        if (seen.insert(key).second) keys.push_back(std::move(key));
        if (keys.size() >= kMaxKeys) break;
    }
    return keys;
}

std::string Serialized(const xml::Node& node) { return node ? xml::SerializeAssetList(node.Raw()) : "null"; }

void CheckIndex(const xml::Node& root, const xml::GuidIndex& index, const char* keyQuery, const char* query) {
    for (const std::string& key : Keys(root, keyQuery)) {
        const xml::Node byQuery = root.SelectSingle(query, {{"g", key}});
        Check(index.Find(key).Raw() == byQuery.Raw(),
              std::string("the index and ") + query + " differ for \"" + key + "\"");
    }
}

// Picks the first asset of some GUIDs, as the preparation run does, and some assets outright.
void Pick(xml::AssetPicker& picker, const std::vector<std::string>& guids) {
    for (const std::string& guid : guids) picker.Keep(picker.Find(guid));
    for (size_t i = 0; i < picker.Assets().size(); i += 3) picker.Keep(picker.Assets()[i]);
}

void CheckSubset(const xml::Document& whole, const xml::AssetSubset& subset, const std::vector<std::string>& guids) {
    const xml::Document& part = subset.Document();
    Check(part.HasRoot() && part.Root().Name() == "AssetList", "the subset has no AssetList root");
    const xml::GuidIndex inWhole = xml::GuidIndex::ForAssets(whole.Root());
    const xml::GuidIndex inPart = xml::GuidIndex::ForAssets(part.Root());
    for (const std::string& guid : guids) {
        const bool picked = !inWhole.Find(guid).IsNull();
        Check(!picked || !subset.AssetElsewhere(guid), "a picked asset is said to lie elsewhere: \"" + guid + "\"");
        if (subset.AssetElsewhere(guid)) continue;
        Check(Serialized(inPart.Find(guid)) == Serialized(inWhole.Find(guid)),
              "the subset's asset differs from the whole file's: \"" + guid + "\"");
    }
}

}  // namespace

int XmlTarget(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const fs::path file = FreshScratch("xml") / "assets.xml";
    WriteFileAtomic(file, text);
    const xml::Document whole = xml::Document::Load(file);
    Check(whole.HasRoot() == xml::Document::Parse(text).HasRoot(), "loading a file and parsing its text disagree");
    std::vector<std::string> guids;
    if (whole.HasRoot()) {
        const xml::Node root = whole.Root();
        CheckIndex(root, xml::GuidIndex::ForAssets(root), "//Asset/Values/Standard/GUID", kAssetQuery);
        CheckIndex(root, xml::GuidIndex::ForTexts(root), "//Text/GUID", kTextQuery);
        guids = Keys(root, "//Asset/Values/Standard/GUID");
    }
    const xml::AssetSubset subset = xml::AssetSubset::Load(file, [&](xml::AssetPicker& p) { Pick(p, guids); });
    if (!whole.HasRoot()) {
        Check(!subset.Document().HasRoot() && subset.Document().LoadError() == whole.LoadError(),
              "the subset loads otherwise than the whole file");
        return 0;
    }
    CheckSubset(whole, subset, guids);
    return 0;
}

}  // namespace orv::fuzz
