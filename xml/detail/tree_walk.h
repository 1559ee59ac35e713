#pragma once
// Walking pugixml trees without recursion: game files can nest deeply, and a walk that
// follows the sibling and parent links needs no stack at all.
#include <pugixml.hpp>

namespace orv::xml {

// The node after `node` in document order within the subtree of `top`, or an empty node.
// `level` follows the depth (children of `top` are one deeper than `top`).
inline pugi::xml_node NextInOrder(pugi::xml_node node, pugi::xml_node top, int& level) {
    if (pugi::xml_node child = node.first_child()) {
        ++level;
        return child;
    }
    while (node != top) {
        if (pugi::xml_node next = node.next_sibling()) return next;
        node = node.parent();
        --level;
    }
    return {};
}

// Calls f(node, level) for every node below `top` (not `top` itself), in document order.
template <class F>
void ForEachDescendant(pugi::xml_node top, F&& f) {
    int level = 0;
    for (pugi::xml_node n = NextInOrder(top, top, level); n; n = NextInOrder(n, top, level)) f(n, level);
}

inline bool IsText(pugi::xml_node n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

}  // namespace orv::xml
