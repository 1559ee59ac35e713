#pragma once
// The data set that the last preparation run replaced (XMLN/PREV), read as the current set is
// compared with it: its stamp and the comparable lines of its items.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "browser/item_lines.h"
#include "dataset/languages.h"
#include "dataset/origin.h"

namespace orv::browser {

struct PreviousSet {
    enum class State {
        Missing,  // no data file there: nothing to compare with
        Broken,   // a data file is missing or cannot be read: half a set would report every
                  // item of the other half as gone, so it is not compared
        Read,
    };
    State state = State::Missing;
    std::vector<std::string> problems;  // Broken: one message per missing or broken file
    dataset::DataSetStamp stamp;
    std::vector<ItemLines> lines;  // Read: as BuildItemLines gives them
};

// Its texts in `language`, so that it compares with a current set read in the same one.
PreviousSet ReadPreviousSet(const std::filesystem::path& xmlFolder, std::string_view language = dataset::kGerman);

}  // namespace orv::browser
