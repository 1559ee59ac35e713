#include "browser/documents.h"

#include <array>
#include <utility>

namespace orv::browser {

namespace {

constexpr std::array<const char*, 5> kFiles{"NPCShortItemAssets.xml", "NPCFullItemAssets.xml", "ProductPool.xml",
                                            "GermanPool.xml", "ProjectilePool.xml"};

xml::Node RootOrNull(const xml::Document& doc) { return doc.HasRoot() ? doc.Root() : xml::Node(); }

// What `Item[@GUID=$guid]` finds first on the short list, for every GUID at once.
std::unordered_map<std::string, xml::Node> IndexShortItems(const xml::Node& root) {
    std::unordered_map<std::string, xml::Node> items;
    if (!root) return items;
    for (const xml::Node& item : root.Children()) {
        if (item.Name() != "Item") continue;
        for (std::size_t i = 0; i < item.AttributeCount(); ++i)
            if (item.AttributeName(i) == "GUID") items.emplace(item.AttributeValue(i), item);
    }
    return items;
}

}  // namespace

std::vector<std::string> Documents::LoadDocuments(const std::filesystem::path& xmlFolder) {
    std::vector<xml::Document> docs;
    for (const char* file : kFiles) docs.push_back(xml::Document::Load(xmlFolder / file));
    return Take(std::move(docs));
}

std::vector<std::string> Documents::Adopt(xml::Document shortItems, xml::Document fullItems, xml::Document germanTexts,
                                          xml::Document productPool, xml::Document projectilePool) {
    std::vector<xml::Document> docs;
    docs.push_back(std::move(shortItems));
    docs.push_back(std::move(fullItems));
    docs.push_back(std::move(productPool));
    docs.push_back(std::move(germanTexts));
    docs.push_back(std::move(projectilePool));
    return Take(std::move(docs));
}

std::vector<std::string> Documents::Take(std::vector<xml::Document> docs) {
    std::vector<std::string> messages;
    for (std::size_t i = 0; i < docs.size(); ++i) {
        if (docs[i].HasRoot()) continue;
        const std::string reason = docs[i].LoadError();
        messages.push_back(reason.empty() ? "Die XML-Datei \"" + std::string(kFiles[i]) + "\" fehlt." : reason);
    }
    docs_ = std::move(docs);
    shortItemRoot_ = RootOrNull(docs_[0]);
    fullItemRoot_ = RootOrNull(docs_[1]);
    productPoolRoot_ = RootOrNull(docs_[2]);
    germanTextRoot_ = RootOrNull(docs_[3]);
    projectilePoolRoot_ = RootOrNull(docs_[4]);
    assets_ = fullItemRoot_ ? xml::GuidIndex::ForAssets(fullItemRoot_) : xml::GuidIndex();
    texts_ = germanTextRoot_ ? xml::GuidIndex::ForTexts(germanTextRoot_) : xml::GuidIndex();
    shortItems_ = IndexShortItems(shortItemRoot_);
    return messages;
}

// The index answers //Asset[Values/Standard/GUID=…], which is the Asset above the first
// //Asset/Values/Standard[GUID=…]: assets do not nest in the item store.
xml::Node Documents::FindAsset(std::string_view guid) const { return assets_.Find(guid); }

xml::Node Documents::FindShortItem(std::string_view guid) const {
    const auto it = shortItems_.find(std::string(guid));
    return it == shortItems_.end() ? xml::Node() : it->second;
}

xml::NodeList Documents::ShortItems(std::string_view region) const {
    if (!shortItemRoot_) return {};
    return shortItemRoot_.Select("Item[@Location=$region]", {{"region", region}});
}

std::string Documents::TextLookup(std::string_view guid) const { return FindText(guid).value_or(std::string()); }

std::optional<std::string> Documents::FindText(std::string_view guid) const {
    const xml::Node text = texts_.Find(guid);
    if (!text) return std::nullopt;
    return text.Text();
}

void ResolveSelection(const Documents& docs, Selection& selection) {
    selection.asset = docs.FindAsset(selection.guid);
    selection.shortItem = docs.FindShortItem(selection.guid);
}

}  // namespace orv::browser
