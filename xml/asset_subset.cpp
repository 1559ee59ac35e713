#include "xml/asset_subset.h"

#include <algorithm>
#include <utility>

#include "base/path_text.h"
#include "xml/detail/file_buffer.h"
#include "xml/detail/lean_tree.h"
#include "xml/detail/lean_writer.h"

namespace orv::xml {
namespace {

using lean::Raw;
using lean::RawPtr;

// The options of Document::Load, but an element's first text is kept in the element itself:
// a third fewer nodes in the game's asset file.
constexpr unsigned kLeanParse = pugi::parse_default | pugi::parse_embed_pcdata;

std::uint64_t HashOf(std::string_view guid) { return std::hash<std::string_view>()(guid); }

// Appends the elements below `from` that the child path leads to, in document order.
void Along(Raw from, std::string_view path, std::vector<LeanElement>& found) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (Raw child = from.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || child.name() != name) continue;
        if (slash == std::string_view::npos)
            found.emplace_back(child.internal_object());
        else
            Along(child, path.substr(slash + 1), found);
    }
}

}  // namespace

// --- The lean tree as the pick function sees it --------------------------------------------

std::string LeanElement::Text() const {
    std::string value;
    if (node_) lean::AppendValue(Raw(node_), value);
    return value;
}

std::vector<LeanElement> LeanElement::Children(std::string_view path) const {
    std::vector<LeanElement> found;
    if (node_) Along(Raw(node_), path, found);
    return found;
}

// One pass: the assets, and the GUID index as //Asset[Values/Standard/GUID=$g] answers it
// (the first asset in document order).
AssetPicker::AssetPicker(RawPtr rootPtr) {
    const Raw root(rootPtr);
    for (Raw n = root; n; n = lean::NextInOrder(n, root)) {
        if (!lean::IsElement(n, "Asset")) continue;
        assets_.push_back(LeanElement(n.internal_object()));
        for (Raw values : n.children("Values"))
            for (Raw standard : values.children("Standard"))
                for (Raw guid : standard.children("GUID"))
                    firstByGuid_.try_emplace(TextKey(guid.internal_object()), n.internal_object());
    }
}

// The string value without a copy in the usual case of an element that holds one text.
std::string_view AssetPicker::TextKey(RawPtr element) {
    if (!Raw(element).first_child()) return Raw(element).value();
    return joinedKeys_.emplace_back(LeanElement(element).Text());
}

LeanElement AssetPicker::Find(std::string_view guid) const {
    const auto it = firstByGuid_.find(guid);
    return it == firstByGuid_.end() ? LeanElement() : LeanElement(it->second);
}

void AssetPicker::Keep(LeanElement element) {
    if (element) kept_.insert(element.node_);
}

// --- The subset -----------------------------------------------------------------------------

std::optional<std::string> AssetSubset::WritePicked(const std::filesystem::path& path,
                                                    const std::function<void(AssetPicker&)>& pick,
                                                    std::vector<std::uint64_t>& elsewhere) {
    FileBuffer file(path);  // outlives the lean tree, whose texts stay in it
    pugi::xml_document tree;
    // The NUL after the data is parsed as well, as pugixml's own file loading does, so that
    // both take the same bytes of a file that holds a NUL of its own.
    if (!file.Ok() || !tree.load_buffer_inplace(file.Data(), file.Size() + 1, kLeanParse) || !tree.document_element())
        return std::nullopt;
    // The whole tree, not just the document element: the parser takes elements after the first
    // one as well, and a Document of the file and its queries see them too.
    AssetPicker picker(tree.internal_object());
    pick(picker);
    lean::Written written = lean::WriteKept(tree, picker.kept_);
    for (const auto& [guid, asset] : picker.firstByGuid_)
        if (!written.assets.count(asset)) elsewhere.push_back(HashOf(guid));
    std::sort(elsewhere.begin(), elsewhere.end());
    return std::move(written.text);
}

AssetSubset AssetSubset::Load(const std::filesystem::path& path, const std::function<void(AssetPicker&)>& pick) {
    AssetSubset subset;
    const std::optional<std::string> text = WritePicked(path, pick, subset.elsewhere_);
    // A file that does not load is read again the plain way, which tells why in the program's
    // words; the lean tree and the file's bytes are gone by then.
    subset.document_ = text ? xml::Document::Parse(*text, PathToUtf8(path)) : xml::Document::Load(path);
    return subset;
}

bool AssetSubset::AssetElsewhere(std::string_view guid) const {
    return std::binary_search(elsewhere_.begin(), elsewhere_.end(), HashOf(guid));
}

}  // namespace orv::xml
