// One pass over the tree instead of one XPath scan per look-up: the preparation steps look
// up thousands of GUIDs in the game's asset file, which holds some 150,000 assets.
#include <cstring>
#include <unordered_map>

#include "base/program_text.h"
#include "xml/detail/document_data.h"
#include "xml/detail/tree_walk.h"
#include "xml/document.h"

namespace orv::xml {

namespace {

struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

bool Named(pugi::xml_node n, const char* name) {
    return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
}

}  // namespace

struct GuidIndex::Impl {
    std::shared_ptr<DocumentData> owner;
    std::unordered_map<std::string, pugi::xml_node_struct*, Hash, std::equal_to<>> nodes;
    const char* what = "";

    // The first node in document order wins, as with the first match of a query.
    void Add(pugi::xml_node guid, pugi::xml_node target) {
        nodes.try_emplace(StringValue(guid), target.internal_object());
    }
};

GuidIndex::GuidIndex() : impl_(std::make_shared<Impl>()) {}

// //Asset[Values/Standard/GUID=$g]: every GUID reached by that child path counts.
GuidIndex GuidIndex::ForAssets(const Node& root) {
    GuidIndex index;
    index.impl_->owner = root.Owner();
    index.impl_->what = "Asset";
    ForEachDescendant(root.Use("GuidIndex").root(), [&](pugi::xml_node asset, int) {
        if (!Named(asset, "Asset")) return;
        for (pugi::xml_node values : asset.children("Values")) {
            for (pugi::xml_node standard : values.children("Standard")) {
                for (pugi::xml_node guid : standard.children("GUID")) index.impl_->Add(guid, asset);
            }
        }
    });
    return index;
}

// //Text[GUID=$g]/Text: the answers are inner Text elements, so walking those in document
// order and keying each by its parent's GUID children gives the first match.
GuidIndex GuidIndex::ForTexts(const Node& root) {
    GuidIndex index;
    index.impl_->owner = root.Owner();
    index.impl_->what = "Text";
    ForEachDescendant(root.Use("GuidIndex").root(), [&](pugi::xml_node text, int) {
        if (!Named(text, "Text") || !Named(text.parent(), "Text")) return;
        for (pugi::xml_node guid : text.parent().children("GUID")) index.impl_->Add(guid, text);
    });
    return index;
}

Node GuidIndex::Find(std::string_view guid) const {
    if (auto it = impl_->nodes.find(guid); it != impl_->nodes.end()) {
        return Node(impl_->owner, pugi::xml_node(it->second));
    }
    // The element's name ("Asset", "Text") stays as the files write it.
    return Node::Null(FillIn(Tr("Messages", "Kein %1 mit der GUID \"%2\" gefunden."), {impl_->what, guid}));
}

std::size_t GuidIndex::Size() const { return impl_->nodes.size(); }

}  // namespace orv::xml
