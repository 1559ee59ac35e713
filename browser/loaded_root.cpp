/*
 * Loads a data set folder into the browser and compares its items with a previous set when one is
 * given. The previous set is read on its own thread while the current documents load. One panel
 * pass then feeds the query facts and the comparison lines, each only when needed. Load first
 * clears every earlier result through Forget and records the folder's file marks for FilesChanged.
 * It then leaves a Comparison state that tells why no comparison was made, or that one was.
 * DataSetDate and DataSetVersion turn stored stamps into shown text.
 */
#include "browser/loaded_root.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <system_error>
#include <utility>

#include "base/path_text.h"
#include "base/program_text.h"
#include "browser/item_facts.h"
#include "browser/item_lines.h"
#include "browser/listed_panels.h"
#include "browser/previous_set.h"
#include "dataset/sets.h"
#include "xml/query_cache.h"

namespace orv::browser {

namespace {

// TrNoop only marks the word for translation, and Tr translates it where it is shown.
constexpr const char* kUnknown = TrNoop("List", "unbekannt");

bool HoldsLanguage(const std::filesystem::path& xmlFolder, std::string_view language) {
    const std::vector<const dataset::Language*> held = dataset::HeldLanguages(xmlFolder);
    return std::any_of(held.begin(), held.end(), [&](const dataset::Language* l) { return l->code == language; });
}

// What the thread beside the load reads: the previous set, and where it is compared in
// German while the window shows another language, the current set's lines in German.
struct PreviousRead {
    PreviousSet set;
    std::optional<std::vector<ItemLines>> germanLines;
};

PreviousRead ReadPrevious(const std::filesystem::path& previousXml, const std::filesystem::path& currentXml,
                          const std::string& language) {
    const xml::ThreadQueryCache queries;  // the thread's compiled queries end with it
    PreviousRead read;
    const bool both = HoldsLanguage(previousXml, language);
    read.set = ReadPreviousSet(previousXml, both ? std::string_view(language) : dataset::kGerman);
    if (!both && language != dataset::kGerman && read.set.state == PreviousSet::State::Read) {
        Documents german;
        german.LoadDocuments(currentXml);
        read.germanLines = BuildItemLines(german);
    }
    return read;
}

std::set<std::string> GuidsOf(const std::vector<ItemRef>& items) {
    std::set<std::string> guids;
    for (const ItemRef& item : items) guids.insert(item.guid);
    return guids;
}

// For example, 5 gives "05" and 12 gives "12".
std::string TwoDigits(unsigned n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

LoadedRoot::LoadedRoot(const TextMeasurer& measure, const ImageSource& images)
    : images_(images), browser_(measure, images) {}

void LoadedRoot::Forget() {
    // The browser is detached from changes_ before changes_ is cleared, so it never points at a
    // half-reset comparison.
    browser_.SetChanges(nullptr);
    query_ = {};
    comparison_ = Comparison::NoPreviousSet;
    previousProblems_.clear();
    changes_ = {};
    added_.clear();
    changed_.clear();
    newOrChanged_.clear();
    previousStamp_ = currentStamp_ = {};
}

std::vector<std::string> LoadedRoot::Load(const LoadRequest& request) {
    Forget();
    xmlFolder_ = request.xmlFolder;
    language_ = request.language;
    marks_ = MarksOf(xmlFolder_);

    // Reading the previous set takes as long as reading the current one: it runs beside it.
    std::future<PreviousRead> previous;
    // Without a previous path, or with one that holds no data set, the future stays invalid and
    // comparison_ keeps NoPreviousSet from Forget.
    if (!request.previousXml.empty() && dataset::HoldsDataSet(request.previousXml))
        previous = std::async(std::launch::async, ReadPrevious, request.previousXml, xmlFolder_, language_);

    std::vector<std::string> problems = browser_.LoadDocuments(xmlFolder_, language_);
    ItemFactsReader facts(browser_.Docs());
    ItemLinesReader lines;
    const bool sampleData = dataset::DataFromDefaults(xmlFolder_);
    // Lines are read only under the same conditions that later allow a comparison: a previous read
    // is running, the load had no problems and the data are not sample data.
    const bool compareLines = previous.valid() && problems.empty() && !sampleData;
    // When neither query facts nor lines are wanted, the panel pass is skipped entirely.
    if (request.query || compareLines) {
        ReadListedPanels(browser_.Docs(), images_, [&](const ListedPanel& listed) {
            if (request.query) facts.Read(listed);
            if (compareLines) lines.Read(listed);
        });
    }
    // Without request.query, query_ stays the empty query set by Forget.
    if (request.query) query_ = ItemQuery(facts.Take());
    if (!previous.valid()) return problems;

    // get() waits here for the previous set's thread to finish.
    PreviousRead read = previous.get();
    // The checks run in a fixed order: a broken previous set, then a missing one, then sample
    // data, then an incomplete current load. Only when all four pass are the sets compared.
    if (read.set.state == PreviousSet::State::Broken) {
        comparison_ = Comparison::PreviousBroken;
        previousProblems_ = std::move(read.set.problems);
        return problems;
    }
    if (read.set.state == PreviousSet::State::Missing) return problems;
    if (sampleData) {
        comparison_ = Comparison::SampleData;
        return problems;
    }
    if (!problems.empty()) {
        comparison_ = Comparison::CurrentIncomplete;
        return problems;
    }
    comparison_ = Comparison::Compared;
    // Both sides of the comparison are in the same language: either the German lines built beside
    // the previous set, or this pass's lines in the shared language.
    changes_ = CompareItemLines(read.set.lines, read.germanLines ? *read.germanLines : lines.Take());
    added_ = GuidsOf(changes_.added);
    for (const ChangedItem& item : changes_.changed) changed_.insert(item.item.guid);
    // newOrChanged_ is the union of added and changed GUIDs.
    newOrChanged_ = added_;
    newOrChanged_.insert(changed_.begin(), changed_.end());
    previousStamp_ = read.set.stamp;
    currentStamp_ = dataset::ReadDataSetStamp(xmlFolder_);
    // The browser holds a pointer to changes_, which stays valid until the next Forget.
    browser_.SetChanges(&changes_);
    return problems;
}

std::vector<LoadedRoot::FileMark> LoadedRoot::MarksOf(const std::filesystem::path& folder) {
    std::vector<FileMark> marks;
    std::error_code ec;
    // The listing stops at the first directory error and keeps the marks gathered so far. A file
    // whose size or time cannot be read is still listed, with the error values std::filesystem
    // returns.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        marks.push_back({PathToUtf8(it->path().filename()), it->file_size(fileError), it->last_write_time(fileError)});
    }
    // Sorting by name makes the comparison in FilesChanged independent of the directory's listing
    // order.
    std::sort(marks.begin(), marks.end(), [](const FileMark& a, const FileMark& b) { return a.name < b.name; });
    return marks;
}

// Any file added, removed, resized or rewritten since the last Load counts as a change.
bool LoadedRoot::FilesChanged() const { return MarksOf(xmlFolder_) != marks_; }

std::string DataSetDate(const std::optional<std::string>& made, DateForm form, int utcOffsetSeconds) {
    using namespace std::chrono;
    const auto number = [&](std::size_t at, std::size_t digits) {
        int n = 0;
        // Reads `digits` decimal digits starting at position `at` of *made.
        for (std::size_t i = at; i < at + digits; ++i) n = n * 10 + ((*made)[i] - '0');
        return n;
    };
    // The form the program writes its stamps in: "2024-03-05T14:07:09Z".
    const bool written = made && made->size() == 20 && (*made)[4] == '-' && (*made)[7] == '-' &&
                         (*made)[10] == 'T' && (*made)[13] == ':' && (*made)[16] == ':' && made->back() == 'Z' &&
                         std::all_of(made->begin(), made->end() - 1, [](char c) {
                             return (c >= '0' && c <= '9') || c == '-' || c == 'T' || c == ':';
                         });
    if (!written) return Tr("List", kUnknown);
    const year_month_day day{year(number(0, 4)), month(unsigned(number(5, 2))), std::chrono::day(unsigned(number(8, 2)))};
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // day.ok() rejects impossible days such as month 13 or a 30th of February, which the character
    // check alone lets through.
    if (!day.ok() || hour > 23 || minute > 59 || second > 59) return Tr("List", kUnknown);
    const sys_seconds moment = sys_days(day) + hours(hour) + minutes(minute) + seconds(second);
    // Only the Day form shifts the moment into local time. For example, 23:30:00Z with an offset
    // of 3600 seconds falls on the next day in that form, while the other form keeps the UTC day
    // and 23:30.
    const sys_seconds shown = form == DateForm::Day ? moment + seconds(utcOffsetSeconds) : moment;
    const sys_days shownDay = floor<days>(shown);
    const year_month_day d{shownDay};
    const std::string date = FillIn(Tr("List", "%1.%2.%3"), {TwoDigits(unsigned(d.day())), TwoDigits(unsigned(d.month())),
                                                             std::to_string(int(d.year()))});
    if (form == DateForm::Day) return date;
    // This is the time since the shown day's midnight. Seconds are read and checked but never
    // shown.
    const hh_mm_ss time{shown - shownDay};
    return FillIn(Tr("List", "%1 %2 UTC"),
                  {date, TwoDigits(unsigned(time.hours().count())) + ":" + TwoDigits(unsigned(time.minutes().count()))});
}

// The stored version is shown as it stands, and a missing one shows the translated "unbekannt".
std::string DataSetVersion(const std::optional<std::string>& version) { return version ? *version : Tr("List", kUnknown); }

}  // namespace orv::browser
