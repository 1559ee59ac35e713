#pragma once
// Chosen elements of a lean tree as text that Document::Parse reads back to exactly the
// elements that Document::Load gives for the whole file. Internal to the xml layer.
#include <string>
#include <unordered_set>

#include "xml/detail/lean_tree.h"

namespace orv::xml::lean {

struct Written {
    std::string text;                   // <AssetList>…</AssetList>
    std::unordered_set<RawPtr> assets;  // every Asset element written, nested ones included
};

// Writes every element of `kept` that is not inside another one of them, whole and in document
// order, below one AssetList root.
Written WriteKept(Raw root, const std::unordered_set<RawPtr>& kept);

}  // namespace orv::xml::lean
