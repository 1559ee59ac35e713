#pragma once
// The five XML documents the browser keeps in memory (and the pool of the chosen language), the
// selection derived from `SelectedGuid`, and the text look-up.
//
// A document that is missing or broken is reported once per load (the messages that
// `LoadDocuments` returns name the file) and then behaves as an empty document: no list
// entries, no selection, empty texts. No query ever runs on a document without a root.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dataset/languages.h"
#include "dataset/short_item.h"
#include "xml/document.h"

namespace orv::browser {

// The short list's region keywords.
inline constexpr const char* kModerate = "Moderate";
inline constexpr const char* kArctic = "Arctic";

class Documents {
public:
    static constexpr std::size_t kFileCount = 5;

    // (Re)loads "NPCShortItemAssets.xml", "NPCFullItemAssets.xml", "ProductPool.xml",
    // "GermanPool.xml" and "ProjectilePool.xml" from `xmlFolder`, in this order, replacing
    // the documents held before, and for a language other than German (a code of
    // dataset::kLanguages) that language's pool too. Returns one message per document that did
    // not load.
    std::vector<std::string> LoadDocuments(const std::filesystem::path& xmlFolder,
                                           std::string_view language = dataset::kGerman);

    // The same from documents at hand (tests, tools); a Document without a root stands for a
    // missing or broken file.
    std::vector<std::string> Adopt(xml::Document shortItems, xml::Document fullItems, xml::Document germanTexts,
                                   xml::Document productPool = {}, xml::Document projectilePool = {},
                                   xml::Document targetPools = {});

    // Roots; a null Node for a document that did not load.
    const xml::Node& ShortItemRoot() const { return shortItemRoot_; }
    const xml::Node& FullItemRoot() const { return fullItemRoot_; }
    const xml::Node& ProductPoolRoot() const { return productPoolRoot_; }
    const xml::Node& GermanTextRoot() const { return germanTextRoot_; }
    const xml::Node& ProjectilePoolRoot() const { return projectilePoolRoot_; }

    // `//Asset/Values/Standard[GUID="<guid>"]/../..` on the item store, or a null Node.
    xml::Node FindAsset(std::string_view guid) const;
    // The good of that GUID in the product pool, or a null Node.
    xml::Node FindProduct(std::string_view guid) const;
    // The pool of effect targets of that GUID in "TargetPool.xml", or a null Node. The pools only
    // name the buildings an item's targets stand for; a missing or broken file leaves the targets
    // unresolved and is no problem of the load.
    xml::Node FindTargetPool(std::string_view guid) const;
    // The icon entry of a good ("" when the pool lacks the good or its icon).
    std::string ProductIcon(std::string_view guid) const;
    // The short list's item with that GUID (its first occurrence), or nullptr.
    const dataset::ShortItem* FindShortItem(std::string_view guid) const;
    // The short list's items of a region ("Moderate", "Arctic"), in file order.
    std::vector<const dataset::ShortItem*> ShortItems(std::string_view region) const;

    // `//Text[GUID="<guid>"]/Text` on the chosen language's text pool, else on the German one;
    // "" when neither has such a text.
    std::string TextLookup(std::string_view guid) const;
    // The same, but nothing when no pool has such a text (an empty text is a text).
    std::optional<std::string> FindText(std::string_view guid) const;
    // The German text alone, whatever the chosen language; nothing when the German pool lacks it.
    std::optional<std::string> FindGermanText(std::string_view guid) const;
    // The item's name in the chosen language as the list writes names (dataset::ListName), or
    // the short list's German name when that language has none.
    std::string ItemName(const dataset::ShortItem& item) const;
    // A good's name as the short list stores it (German) in the chosen language: the text of the
    // first GUID the German pool names so, where the language has one; else the German name.
    std::string GoodName(const std::string& german) const;
    // The code of the language whose texts come first ("de" when only German is loaded).
    const std::string& Language() const { return language_; }

private:
    std::vector<std::string> Take(std::vector<xml::Document> docs);
    void TakeTargetPools(xml::Document pools);

    std::vector<xml::Document> docs_;
    xml::Node shortItemRoot_, fullItemRoot_, productPoolRoot_, germanTextRoot_, projectilePoolRoot_;
    xml::GuidIndex assets_, products_, texts_;
    xml::Document targetPoolDoc_;
    xml::GuidIndex targetPools_;
    std::string language_{dataset::kGerman};
    xml::Document languageDoc_;
    xml::GuidIndex languageTexts_;
    std::unordered_map<std::string, std::string> germanToLanguage_;  // GoodName's table, per load
    std::vector<dataset::ShortItem> shortItems_;
    // Each GUID's first item: every panel refresh looks its item up, and a scan per look-up
    // makes building a whole list's panels quadratic.
    std::unordered_map<std::string, std::size_t> shortItemIndex_;
};

// The selection: `SelectedGuid` and the nodes resolved from it.
struct Selection {
    std::string guid;                             // SelectedGuid
    xml::Node asset;                              // CurrentAssetNode
    std::optional<dataset::ShortItem> shortItem;  // CurrentShortItem
};

// Sets `asset` and `shortItem` from `guid` (a null Node and nothing for a GUID the documents lack).
void ResolveSelection(const Documents& docs, Selection& selection);

}  // namespace orv::browser
