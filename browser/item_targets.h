#pragma once
// The buildings an item affects, by name: what the panel names after "Beeinflußt", and where a
// target is a pool of buildings ("Alle Produktionsgebäude"), every building and group the pool
// holds, pools inside pools followed. A player looking for "Sägewerk" finds the items whose pool
// holds it. A GUID without a name in the data set's texts names nothing a player could choose.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "browser/documents.h"

namespace orv::browser {

struct TargetWord {
    std::string key;    // the German name: what the filter's settings hold
    std::string shown;  // the name in the program's language
};

// The names of the items of one load of the documents; a pool is walked once for all its items.
class ItemTargets {
public:
    explicit ItemTargets(const Documents& docs) : docs_(docs) {}

    // Each name once, the item's own targets first in their order, each followed by what its pool
    // holds (depth first, in the pool's order).
    std::vector<TargetWord> Of(std::string_view itemGuid);

private:
    const std::vector<TargetWord>& Expanded(const std::string& guid);

    const Documents& docs_;
    std::unordered_map<std::string, std::vector<TargetWord>> expanded_;  // GUID → its name and its pool's
};

}  // namespace orv::browser
