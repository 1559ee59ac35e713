/*
 * Loads the XML documents this program reads and answers lookups by GUID. The documents are the
 * short list, the item store, the product, German text and projectile pools, the target pools and,
 * when another language is chosen, that language's text pool. LoadDocuments and Adopt both pass
 * the five main documents through Take, which fixes their slots in docs_, resets the language
 * state to German and rebuilds every index. Only after that does LoadDocuments add the chosen
 * language's texts. Text lookups try that language first and fall back to German, and
 * ResolveSelection fills a Selection from both the item store and the short list.
 */
#include "browser/documents.h"

#include <array>
#include <utility>

#include "base/program_text.h"
#include "dataset/names.h"

namespace orv::browser {

namespace {

// This order is the slot order that Take reads (0 short list, 1 item store, 2 product pool, 3
// German texts, 4 projectile pool). Adopt must push its documents in the same order, and Take
// names a missing file by this table's entry at the same index.
constexpr std::array<const char*, Documents::kFileCount> kFiles{dataset::kShortItemFile, dataset::kItemStoreFile,
                                                                dataset::kProductPoolFile, dataset::kGermanPoolFile,
                                                                dataset::kProjectilePoolFile};

// A document without a root yields an empty node, so the root members below test false and the
// indexes built from them stay empty.
xml::Node RootOrNull(const xml::Document& doc) { return doc.HasRoot() ? doc.Root() : xml::Node(); }

// Why a document that did not load is missing: its parser's reason, or that the file is not there.
std::string LoadMessage(const xml::Document& doc, std::string_view file) {
    const std::string reason = doc.LoadError();
    // An empty parser reason is read as the file not being there at all.
    return reason.empty() ? FillIn(Tr("Messages", "Die XML-Datei \"%1\" fehlt."), {file}) : reason;
}

// The first item of every GUID.
std::unordered_map<std::string, std::size_t> IndexShortItems(const std::vector<dataset::ShortItem>& items) {
    std::unordered_map<std::string, std::size_t> index;
    // emplace keeps an existing key, so a GUID listed twice in the short list maps to its first
    // item.
    for (std::size_t i = 0; i < items.size(); ++i) index.emplace(items[i].guid, i);
    return index;
}

}  // namespace

std::vector<std::string> Documents::LoadDocuments(const std::filesystem::path& xmlFolder, std::string_view language) {
    std::vector<xml::Document> docs;
    for (const char* file : kFiles) docs.push_back(xml::Document::Load(xmlFolder / file));
    // Take runs first because it resets the language state to German; the chosen language is set
    // up only after it.
    std::vector<std::string> messages = Take(std::move(docs));
    // A missing target pool file adds no message; its index is then simply empty.
    TakeTargetPools(xml::Document::Load(xmlFolder / dataset::kTargetPoolFile));
    const dataset::Language* chosen = dataset::FindLanguage(language);
    // An unknown language name, or German itself, keeps the German state that Take left.
    if (!chosen || chosen->code == dataset::kGerman) return messages;
    language_ = std::string(chosen->code);
    languageDoc_ = xml::Document::Load(xmlFolder / chosen->poolFile);
    if (languageDoc_.HasRoot()) {
        languageTexts_ = xml::GuidIndex::ForTexts(languageDoc_.Root());
        // The short list names a crafting cost's good by its German text alone.
        if (germanTextRoot_)
            for (const xml::Node& entry : germanTextRoot_.Select("Texts/Text")) {
                const xml::Node guid = entry.SelectSingle("GUID");
                const xml::Node german = entry.SelectSingle("Text");
                // Maps each German text to the chosen language's text with the same GUID.
                // try_emplace keeps the first translation when several GUIDs share one German
                // text. GUIDs the language lacks get no entry, so GoodName returns them in German.
                const xml::Node text = guid && german ? languageTexts_.Find(guid.Text()) : xml::Node();
                if (text) germanToLanguage_.try_emplace(german.Text(), text.Text());
            }
    } else {
        messages.push_back(LoadMessage(languageDoc_, chosen->poolFile));  // German stands in for it
    }
    return messages;
}

std::vector<std::string> Documents::Adopt(xml::Document shortItems, xml::Document fullItems, xml::Document germanTexts,
                                          xml::Document productPool, xml::Document projectilePool,
                                          xml::Document targetPools) {
    std::vector<xml::Document> docs;
    docs.push_back(std::move(shortItems));
    docs.push_back(std::move(fullItems));
    docs.push_back(std::move(productPool));
    docs.push_back(std::move(germanTexts));
    docs.push_back(std::move(projectilePool));
    std::vector<std::string> messages = Take(std::move(docs));
    TakeTargetPools(std::move(targetPools));
    return messages;
}

void Documents::TakeTargetPools(xml::Document pools) {
    targetPoolDoc_ = std::move(pools);
    targetPools_ = targetPoolDoc_.HasRoot() ? xml::GuidIndex::ForAssets(targetPoolDoc_.Root()) : xml::GuidIndex();
}

std::vector<std::string> Documents::Take(std::vector<xml::Document> docs) {
    std::vector<std::string> messages;
    for (std::size_t i = 0; i < docs.size(); ++i) {
        // Only documents without a root are reported; they are still kept, so all five slots exist
        // for the root assignments below.
        if (!docs[i].HasRoot()) messages.push_back(LoadMessage(docs[i], kFiles[i]));
    }
    docs_ = std::move(docs);
    // Because the language is reset here, Adopt always leaves the documents in German.
    language_ = dataset::kGerman;
    languageDoc_ = xml::Document();
    languageTexts_ = xml::GuidIndex();
    germanToLanguage_.clear();
    shortItemRoot_ = RootOrNull(docs_[0]);
    fullItemRoot_ = RootOrNull(docs_[1]);
    productPoolRoot_ = RootOrNull(docs_[2]);
    germanTextRoot_ = RootOrNull(docs_[3]);
    projectilePoolRoot_ = RootOrNull(docs_[4]);
    assets_ = fullItemRoot_ ? xml::GuidIndex::ForAssets(fullItemRoot_) : xml::GuidIndex();
    products_ = productPoolRoot_ ? xml::GuidIndex::ForAssets(productPoolRoot_) : xml::GuidIndex();
    texts_ = germanTextRoot_ ? xml::GuidIndex::ForTexts(germanTextRoot_) : xml::GuidIndex();
    // shortItems_ is replaced, so pointers handed out earlier by FindShortItem or ShortItems must
    // not be kept across a Take.
    shortItems_ = dataset::ReadShortItems(shortItemRoot_);
    shortItemIndex_ = IndexShortItems(shortItems_);
    return messages;
}

// The index answers //Asset[Values/Standard/GUID=…], which is the Asset above the first
// //Asset/Values/Standard[GUID=…]: assets do not nest in the item store.
xml::Node Documents::FindAsset(std::string_view guid) const { return assets_.Find(guid); }

xml::Node Documents::FindProduct(std::string_view guid) const { return products_.Find(guid); }

xml::Node Documents::FindTargetPool(std::string_view guid) const { return targetPools_.Find(guid); }

std::string Documents::ProductIcon(std::string_view guid) const {
    const xml::Node product = FindProduct(guid);
    const xml::Node file = product ? product.SelectSingle("Values/Standard/IconFilename") : xml::Node();
    return file ? dataset::IconName(file.Text()) : std::string();
}

const dataset::ShortItem* Documents::FindShortItem(std::string_view guid) const {
    const auto it = shortItemIndex_.find(std::string(guid));
    // The pointer refers into shortItems_ and stays usable until the next Take.
    return it == shortItemIndex_.end() ? nullptr : &shortItems_[it->second];
}

std::vector<const dataset::ShortItem*> Documents::ShortItems(std::string_view region) const {
    std::vector<const dataset::ShortItem*> items;
    for (const dataset::ShortItem& item : shortItems_)
        if (item.location == region) items.push_back(&item);
    return items;
}

std::string Documents::TextLookup(std::string_view guid) const { return FindText(guid).value_or(std::string()); }

// A text the chosen language lacks is shown in German.
std::optional<std::string> Documents::FindText(std::string_view guid) const {
    // The chosen language comes first, then German; TextLookup turns a text found in neither into
    // an empty string.
    xml::Node text = languageTexts_.Find(guid);
    if (!text) text = texts_.Find(guid);
    if (!text) return std::nullopt;
    return text.Text();
}

std::optional<std::string> Documents::FindGermanText(std::string_view guid) const {
    const xml::Node text = texts_.Find(guid);
    if (!text) return std::nullopt;
    return text.Text();
}

std::string Documents::GoodName(const std::string& german) const {
    const auto it = germanToLanguage_.find(german);
    return it == germanToLanguage_.end() ? german : it->second;
}

std::string Documents::ItemName(const dataset::ShortItem& item) const {
    // Only the chosen language's pool is consulted here; without a text there, the short list's
    // own name is shown.
    if (const xml::Node text = languageTexts_.Find(item.guid)) return dataset::ListName(text.Text());
    return item.name;
}

void ResolveSelection(const Documents& docs, Selection& selection) {
    selection.asset = docs.FindAsset(selection.guid);
    selection.shortItem.reset();
    // The short item is copied into the selection; shortItem stays empty when the short list lacks
    // the GUID.
    if (const dataset::ShortItem* item = docs.FindShortItem(selection.guid)) selection.shortItem = *item;
}

}  // namespace orv::browser
