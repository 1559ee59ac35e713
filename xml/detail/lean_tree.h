#pragma once
// The lean tree that AssetSubset reads a file into: parsed with parse_embed_pcdata, so that an
// element's first text is the element's own value rather than a node of its own. Further texts
// (after a child element, a comment or CDATA) stay nodes. Internal to the xml layer.
#include <cstring>
#include <string>

#include <pugixml.hpp>

#include "xml/detail/tree_walk.h"

namespace orv::xml::lean {

using Raw = pugi::xml_node;
using RawPtr = pugi::xml_node_struct*;

inline bool IsElement(Raw n, const char* name) {
    return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
}

// The next node in document order below `top`, without recursion: the game nests deeply.
// With `enter` false the children of `node` are passed over.
inline Raw NextInOrder(Raw node, Raw top, bool enter = true) {
    if (enter)
        if (Raw child = node.first_child()) return child;
    for (; node != top; node = node.parent())
        if (Raw next = node.next_sibling()) return next;
    return {};
}

// Appends the XPath string value: all text below the node in document order, where an
// element's own value is its first text.
inline void AppendValue(Raw node, std::string& out) {
    out += node.value();
    if (IsText(node)) return;
    for (Raw n = NextInOrder(node, node); n; n = NextInOrder(n, node)) out += n.value();
}

}  // namespace orv::xml::lean
