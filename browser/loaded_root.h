#pragma once
// The one home of a loaded data set, for the window and the command line alike: the documents
// in the chosen language with the browser over them, the searchable facts and the query, and
// what changed since the previous data set, with both sets' stamps. Everything here is made
// once per load; nothing reads a file again until the next load. Finding the folders and
// repairing a half-swapped working root stay with the callers.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "browser/browser.h"
#include "browser/data_set_changes.h"
#include "browser/image_source.h"
#include "browser/item_query.h"
#include "browser/measurer.h"
#include "dataset/languages.h"
#include "dataset/origin.h"

namespace orv::browser {

// Whether a load compared its set with a previous one, and why not.
enum class Comparison {
    Compared,
    NoPreviousSet,  // none asked for, or no data set there
    // The previous set misses a file or cannot be read (PreviousProblems says why): half a set
    // would report every item of the other half as gone.
    PreviousBroken,
    // The current set is the sample data the program carries: it is no game version, so what
    // differs from an earlier set says nothing of an update. (A game's set compared with the
    // sample data shows what the game changed since the sample was made.)
    SampleData,
    CurrentIncomplete,  // likewise for the current set (the problems Load returned)
};

struct LoadRequest {
    std::filesystem::path xmlFolder;
    std::string language{dataset::kGerman};
    // The set to compare with (the one the last preparation run replaced, or another the
    // caller names); empty for none.
    std::filesystem::path previousXml;
    // The searchable facts and the query over them; a caller that only draws panels saves
    // drawing every item's panel once.
    bool query = true;
};

class LoadedRoot {
public:
    // The measurer and the image source must outlive the loaded root.
    LoadedRoot(const TextMeasurer& measure, const ImageSource& images);
    LoadedRoot(const LoadedRoot&) = delete;
    LoadedRoot& operator=(const LoadedRoot&) = delete;

    // Reads the set: one message per document that is missing or broken (the set stays usable
    // with what could be read). Compares it with the previous set where the one rule allows:
    // both sets whole, and the current one from the game. Both are compared in the chosen language, or both in
    // German where the previous set does not hold it (made before the data held languages).
    // The previous set is read on a thread of its own while this one draws the current panels.
    std::vector<std::string> Load(const LoadRequest& request);

    // The browser over the documents: the selection and the panel. A changed item's panel shows
    // its old values.
    Browser& View() { return browser_; }
    const Browser& View() const { return browser_; }
    const Documents& Docs() const { return browser_.Docs(); }
    const ItemQuery& Query() const { return query_; }
    const std::string& Language() const { return language_; }

    // True when a file of the loaded set was written, added or removed since the load: then
    // what the set shows may differ from the files, and only a new load tells.
    bool FilesChanged() const;

    Comparison Compared() const { return comparison_; }
    const std::vector<std::string>& PreviousProblems() const { return previousProblems_; }
    // nullptr unless the load compared.
    const DataSetChanges* Changes() const { return comparison_ == Comparison::Compared ? &changes_ : nullptr; }
    const std::set<std::string>& AddedGuids() const { return added_; }
    const std::set<std::string>& ChangedGuids() const { return changed_; }
    // Added or changed: the items a list of the changes shows.
    const std::set<std::string>& NewOrChangedGuids() const { return newOrChanged_; }
    const dataset::DataSetStamp& PreviousStamp() const { return previousStamp_; }
    const dataset::DataSetStamp& CurrentStamp() const { return currentStamp_; }

private:
    struct FileMark {
        std::string name;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool operator==(const FileMark&) const = default;
    };
    static std::vector<FileMark> MarksOf(const std::filesystem::path& folder);
    void Forget();

    const ImageSource& images_;
    Browser browser_;
    std::filesystem::path xmlFolder_;
    std::string language_{dataset::kGerman};
    std::vector<FileMark> marks_;
    ItemQuery query_;
    Comparison comparison_ = Comparison::NoPreviousSet;
    std::vector<std::string> previousProblems_;
    DataSetChanges changes_;
    std::set<std::string> added_, changed_, newOrChanged_;
    dataset::DataSetStamp previousStamp_, currentStamp_;
};

// When a data set was made, as the program's language writes it: the day ("05.03.2024"), or
// the day and the time in UTC ("05.03.2024 14:07 UTC"). The day is the one at
// `utcOffsetSeconds` east of UTC (the window's time zone). "unbekannt" without a time or for
// one that names no real moment.
enum class DateForm { Day, DayAndTimeUtc };
std::string DataSetDate(const std::optional<std::string>& made, DateForm form, int utcOffsetSeconds = 0);
// The game version a set was made from; "unbekannt" when it did not record one.
std::string DataSetVersion(const std::optional<std::string>& version);

}  // namespace orv::browser
