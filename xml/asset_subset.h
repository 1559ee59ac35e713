#pragma once
// A few assets out of a very large asset file, without ever holding the file as a Document.
//
// The game's assets.xml is some 270 MB, and a Document of it holds more than two and a half
// times that in memory, while a caller may need only a few thousand of its 150,000 assets.
// AssetSubset::Load reads the file once into a lean tree (an element's first text kept in the
// element itself: a third fewer nodes), lets the caller pick elements from it, writes those as
// text, reads that back as a small Document and drops the lean tree before it returns.
//
// Contract:
// - The subset has one AssetList root holding the picked elements, each whole, in the order
//   of the file. A picked element inside another picked one is there only as part of it.
// - Each of them reads back as the same element that Document::Load gives for the whole file:
//   the same attributes and texts (character references, CDATA, blanks, text split by a
//   comment, mixed content), so it serialises to the same bytes. A query therefore answers
//   from the subset as from the whole file, as far as its answers were picked.
// - AssetElsewhere(guid) says when the subset's first Asset of a GUID (what GuidIndex::ForAssets
//   finds) may differ from the whole file's: only then need a caller look further.
// - A file that does not load (missing, unreadable, not well-formed, without a root) gives
//   what Document::Load gives: a document without a root and the same LoadError. The pick
//   function is not called.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "xml/document.h"

namespace orv::xml {

// An element of the lean tree; valid only inside the pick function. Null when default-made.
class LeanElement {
public:
    LeanElement() = default;
    explicit LeanElement(pugi::xml_node_struct* node) : node_(node) {}  // for the xml layer
    explicit operator bool() const { return node_ != nullptr; }

    std::string Text() const;  // the string value as stored (not trimmed), as a query sees it
    // The elements that the child path leads to ("A/B": the B children of the A children),
    // in document order.
    std::vector<LeanElement> Children(std::string_view path) const;

private:
    pugi::xml_node_struct* node_ = nullptr;
    friend class AssetPicker;
};

// What the pick function chooses from.
class AssetPicker {
public:
    // Every Asset element of the file in document order, nested ones included.
    const std::vector<LeanElement>& Assets() const { return assets_; }
    // The first Asset in document order whose Values/Standard/GUID is exactly `guid`, as
    // GuidIndex::ForAssets over the whole file finds it; null when there is none.
    LeanElement Find(std::string_view guid) const;
    void Keep(LeanElement element);  // into the subset; null elements are ignored

private:
    explicit AssetPicker(pugi::xml_node_struct* root);
    std::string_view TextKey(pugi::xml_node_struct* element);

    std::vector<LeanElement> assets_;
    std::unordered_map<std::string_view, pugi::xml_node_struct*> firstByGuid_;
    std::unordered_set<pugi::xml_node_struct*> kept_;
    std::deque<std::string> joinedKeys_;  // keys that are not one stored text, at stable addresses
    friend class AssetSubset;
};

class AssetSubset {
public:
    // Never throws for a file that does not load (see above); passes on what `pick` throws.
    static AssetSubset Load(const std::filesystem::path& path, const std::function<void(AssetPicker&)>& pick);

    const xml::Document& Document() const { return document_; }
    // True when the whole file's first Asset with that GUID is not in the subset; rarely also
    // for another GUID (the GUIDs are kept as hashes), which costs a caller a slower look-up,
    // never a wrong answer. False for a file that did not load.
    bool AssetElsewhere(std::string_view guid) const;

private:
    // The picked elements as text, and the hashes of the GUIDs whose first Asset is not among
    // them; nothing when the file does not load.
    static std::optional<std::string> WritePicked(const std::filesystem::path& path,
                                                  const std::function<void(AssetPicker&)>& pick,
                                                  std::vector<std::uint64_t>& elsewhere);

    xml::Document document_;
    std::vector<std::uint64_t> elsewhere_;  // sorted hashes
};

}  // namespace orv::xml
