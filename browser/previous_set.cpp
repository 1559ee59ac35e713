/*
 * Reads the data set in a folder in the given language: Missing when no data set is there, Broken
 * with one problem per file when any file fails to load, else Read with its stamp and item lines.
 */
#include "browser/previous_set.h"

#include "browser/documents.h"
#include "dataset/sets.h"

namespace orv::browser {

PreviousSet ReadPreviousSet(const std::filesystem::path& xmlFolder, std::string_view language) {
    PreviousSet set;
    if (!dataset::HoldsDataSet(xmlFolder)) return set;
    Documents docs;
    set.problems = docs.LoadDocuments(xmlFolder, language);
    if (!set.problems.empty()) {
        set.state = PreviousSet::State::Broken;
        return set;
    }
    set.state = PreviousSet::State::Read;
    set.stamp = dataset::ReadDataSetStamp(xmlFolder);
    set.lines = BuildItemLines(docs);
    return set;
}

}  // namespace orv::browser
