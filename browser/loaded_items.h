#pragma once
// What a load of the documents reads off the listed items' panels: the facts to find items by
// and the lines to compare the data set with the previous one, from a single pass that draws
// each panel once.
#include <vector>

#include "browser/documents.h"
#include "browser/image_source.h"
#include "browser/item_facts.h"
#include "browser/item_lines.h"

namespace orv::browser {

struct LoadedItems {
    std::vector<ItemFacts> facts;  // as BuildItemFacts gives them
    std::vector<ItemLines> lines;  // as BuildItemLines gives them
};

LoadedItems ReadLoadedItems(const Documents& docs, const ImageSource& images);

}  // namespace orv::browser
