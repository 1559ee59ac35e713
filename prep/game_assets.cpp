#include "prep/game_assets.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/text.h"
#include "prep/common.h"
#include "prep/file_buffer.h"

namespace orv::prep {

namespace {

using Raw = pugi::xml_node;
using RawPtr = pugi::xml_node_struct*;

// The plain options (as xml::Document::Load uses them), but an element's first text is kept
// in the element itself: a third fewer nodes in the game's asset file.
constexpr unsigned kLeanParse = pugi::parse_default | pugi::parse_embed_pcdata;

bool IsText(Raw n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }
bool IsElement(Raw n, const char* name) { return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0; }

// The next node in document order below `top`, without recursion: the game nests deeply.
Raw NextInOrder(Raw node, Raw top, bool enter = true) {
    if (enter)
        if (Raw child = node.first_child()) return child;
    for (; node != top; node = node.parent())
        if (Raw next = node.next_sibling()) return next;
    return {};
}

// --- String values in the lean tree -------------------------------------------------------

// The XPath string value: all text below the node in document order, where an element's own
// value is its first text.
void AppendValue(Raw node, std::string& out) {
    out += node.value();
    if (IsText(node)) return;
    for (Raw n = NextInOrder(node, node); n; n = NextInOrder(n, node)) out += n.value();
}

// The value without a copy in the usual case of an element that holds one text.
class Values {
public:
    std::string_view Of(Raw node) {
        if (!node.first_child()) return node.value();
        std::string& kept = kept_.emplace_back();
        AppendValue(node, kept);
        return kept;
    }

private:
    std::deque<std::string> kept_;  // stable addresses for the views handed out
};

// Calls f on every element that the child path `parts` (from index i) leads to from `from`.
void Along(Raw from, const std::vector<std::string>& parts, size_t i, const std::function<void(Raw)>& f) {
    if (i == parts.size()) return f(from);
    for (Raw child : from.children(parts[i].c_str())) Along(child, parts, i + 1, f);
}

std::vector<std::string> PathParts(std::string_view path) {
    std::vector<std::string> parts;
    for (size_t start = 0; start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        parts.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// --- Choosing the assets ------------------------------------------------------------------

// One pass over the lean tree: the GUID index as //Asset[Values/Standard/GUID=$g] answers it
// (first asset in document order), and the pool assets.
struct Scan {
    Values values;
    std::unordered_map<std::string_view, RawPtr> firstByGuid;
    std::unordered_set<RawPtr> wanted;

    explicit Scan(Raw root) {
        for (Raw n = root; n; n = NextInOrder(n, root))
            if (IsElement(n, "Asset")) Add(n);
    }

    void Add(Raw asset) {
        for (Raw v : asset.children("Values"))
            for (Raw s : v.children("Standard"))
                for (Raw g : s.children("GUID")) firstByGuid.try_emplace(values.Of(g), asset.internal_object());
        for (Raw t : asset.children("Template")) {
            const std::string_view kind = values.Of(t);
            for (const Pool& pool : kPools)
                if (kind == pool.templateName) wanted.insert(asset.internal_object());
        }
    }

    // Looked up as the steps do: with the trimmed text of the referring element.
    RawPtr Want(Raw referrer) {
        const auto it = firstByGuid.find(Trim(values.Of(referrer)));
        if (it == firstByGuid.end()) return nullptr;
        wanted.insert(it->second);
        return it->second;
    }

    // The profiles, the items they list and the buffs of those items.
    void WantCrafterItems() {
        const auto buffParts = PathParts(kActiveBuff);
        for (const char* guid : kProfileGuids) {
            const auto profile = firstByGuid.find(guid);
            if (profile == firstByGuid.end()) continue;
            wanted.insert(profile->second);
            for (const char* region : kRegions) {
                const auto parts = PathParts(std::string(kRegionItemsHead) + region + std::string(kRegionItemsTail));
                Along(Raw(profile->second), parts, 0, [&](Raw entry) {
                    if (RawPtr item = Want(entry)) Along(Raw(item), buffParts, 0, [&](Raw buff) { Want(buff); });
                });
            }
        }
    }
};

// --- Writing the chosen assets as text that reads back to the same plain document ---------

class SubsetWriter {
public:
    std::string text = "<AssetList>";
    std::unordered_set<RawPtr> assetsWritten;

    // Writes every wanted node that is not inside another wanted one, in document order.
    void WriteWanted(Raw root, const std::unordered_set<RawPtr>& wanted) {
        for (Raw n = root; n;) {
            if (!wanted.count(n.internal_object())) {
                n = NextInOrder(n, root);
                continue;
            }
            WriteSubtree(n);
            n = NextInOrder(n, root, /*enter=*/false);
        }
        text += "</AssetList>";
    }

private:
    void WriteSubtree(Raw top) {
        for (Raw n = top;;) {
            if (n.type() == pugi::node_element) {
                Open(n);
                if (Raw child = n.first_child()) {
                    n = child;
                    continue;
                }
                Close(n);
            } else {
                WriteText(n);
            }
            for (;;) {  // on to the next sibling, closing the elements whose children are done
                if (n == top) return;
                if (Raw next = n.next_sibling()) {
                    n = next;
                    break;
                }
                n = n.parent();
                Close(n);
            }
        }
    }

    void Open(Raw e) {
        if (IsElement(e, "Asset")) assetsWritten.insert(e.internal_object());
        text += '<';
        text += e.name();
        for (pugi::xml_attribute a : e.attributes()) {
            text += ' ';
            text += a.name();
            text += "=\"";
            Escape(a.value(), /*attribute=*/true);
            text += '"';
        }
        text += '>';
        if (*e.value()) Escape(e.value(), false);
    }

    void Close(Raw e) {
        text += "</";
        text += e.name();
        text += '>';
    }

    void WriteText(Raw n) {
        if (n.type() == pugi::node_cdata) {
            text += "<![CDATA[";
            text += ReplaceAll(n.value(), "]]>", "]]]]><![CDATA[>");
            text += "]]>";
            return;
        }
        // Two texts in a row stay two, as the plain reading splits them where a comment stood.
        const Raw before = n.previous_sibling();
        if (before ? before.type() == pugi::node_pcdata : *n.parent().value() != 0) text += "<!---->";
        Escape(n.value(), false);
    }

    // Escapes so that reading gives the value back: references for the characters that the
    // reader would change (line ends, blanks in attributes, text of nothing but blanks,
    // which it would drop).
    void Escape(std::string_view s, bool attribute) {
        const bool onlyBlanks = !attribute && s.find_first_not_of(" \t\r\n") == std::string_view::npos;
        for (char c : s) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '&') text += "&amp;";
            else if (c == '<') text += "&lt;";
            else if (c == '>') text += "&gt;";
            else if (c == '"' && attribute) text += "&quot;";
            else if ((u < 32 && (attribute || onlyBlanks || (c != '\t' && c != '\n'))) || (c == ' ' && onlyBlanks))
                text += "&#" + std::to_string(u) + ";";
            else text += c;
        }
    }
};

std::uint64_t HashOf(std::string_view guid) { return std::hash<std::string_view>()(guid); }

// The chosen assets as text, and the hashes of the GUIDs whose first asset is not among them;
// nothing when the file does not load.
std::optional<std::string> ChooseAssets(const std::filesystem::path& path, std::vector<std::uint64_t>& elsewhere) {
    FileBuffer file(path);  // outlives the tree, whose text stays in it
    pugi::xml_document lean;
    if (!file.Ok() || !lean.load_buffer_inplace(file.Data(), file.Size(), kLeanParse) || !lean.document_element())
        return std::nullopt;
    Scan scan(lean.document_element());
    scan.WantCrafterItems();
    SubsetWriter writer;
    writer.WriteWanted(lean.document_element(), scan.wanted);
    for (const auto& [guid, asset] : scan.firstByGuid)
        if (!writer.assetsWritten.count(asset)) elsewhere.push_back(HashOf(guid));
    std::sort(elsewhere.begin(), elsewhere.end());
    return std::move(writer.text);
}

}  // namespace

GameAssets::GameAssets(std::filesystem::path path) : path_(std::move(path)) {
    std::optional<std::string> text = ChooseAssets(path_, elsewhere_);
    if (!text) {
        // Read again the plain way, which tells the player why in the program's words.
        subset_ = xml::Document::Load(path_);
        return;
    }
    ReturnFreedMemory();  // the lean tree is gone
    subset_ = xml::Document::Parse(*text, path_.string());
    subsetIndex_ = xml::GuidIndex::ForAssets(subset_.Root());
}

bool GameAssets::AnswerLiesElsewhere(std::string_view guid) const {
    return std::binary_search(elsewhere_.begin(), elsewhere_.end(), HashOf(guid));
}

xml::Node GameAssets::Find(std::string_view guid) {
    if (!subset_.HasRoot()) return subset_.Root();  // null, telling why the file did not load
    if (!AnswerLiesElsewhere(guid)) return subsetIndex_.Find(guid);
    if (!whole_) {
        const xml::Document whole = xml::Document::Load(path_);
        whole_ = whole.HasRoot() ? xml::GuidIndex::ForAssets(whole.Root()) : xml::GuidIndex();
    }
    return whole_->Find(guid);
}

}  // namespace orv::prep
