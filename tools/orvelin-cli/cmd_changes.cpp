// orvelin-cli changes: what changed for the crafter's items between the previous data set of a
// working root (or the data of another root) and its current data.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/path_text.h"
#include "base/program_text.h"
#include "base/text.h"
#include "browser/data_set_changes.h"
#include "browser/loaded_root.h"
#include "command.h"
#include "dataset/languages.h"
#include "dataset/sets.h"
#include "platform/data_set_lock.h"
#include "platform/folders.h"
#include "platform/roots.h"

namespace orv::cli {

namespace {

namespace fs = std::filesystem;
using browser::DataSetChanges;

constexpr const char* kNothing = "—";

struct ChangesOptions {
    std::optional<fs::path> root, old;
    std::string language{dataset::kGerman};
    bool json = false;
};

// The reasons a set cannot be compared, on standard error.
void ReportIncomplete(const fs::path& xmlFolder, const std::vector<std::string>& messages) {
    const std::string head = FillIn(Tr("CommandLine", "Die Daten in \"%1\" sind unvollständig:"), {PathToUtf8(xmlFolder)});
    std::fprintf(stderr, "%s\n", head.c_str());
    for (const std::string& message : messages) std::fprintf(stderr, "%s\n", message.c_str());
}

int NoDataAt(const fs::path& root) {
    const std::string message =
        FillIn(Tr("CommandLine", "Unter \"%1\" liegen keine Daten des Programms (XMLN/XML)."), {PathToUtf8(root)});
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

// Nothing to compare is no failure; a script that reads the JSON gets no output rather than a
// sentence.
int NothingToCompare(const std::string& why, bool json) {
    const std::string text = why + "\n";
    std::fputs(text.c_str(), json ? stderr : stdout);
    return 0;
}

// `pattern` takes the date (%1) and the game version (%2) of the set.
std::string StampLine(const std::string& pattern, const dataset::DataSetStamp& stamp) {
    return FillIn(pattern, {browser::DataSetDate(stamp.made, browser::DateForm::DayAndTimeUtc),
                            browser::DataSetVersion(stamp.version)}) +
           "\n";
}

// One line of text for a value: line breaks become " / ", nothing becomes a dash.
std::string OneLine(const std::string& value) {
    if (value.empty()) return kNothing;
    std::string line;
    for (const std::string& part : SplitLines(value)) line += (line.empty() ? "" : " / ") + part;
    return line;
}

std::string ItemHead(const browser::ItemRef& item, const std::string& status) {
    return "\n" + item.guid + " " + OneLine(item.name) + ": " + status + "\n";
}

std::string Block(const browser::ItemRef& item, const DataSetChanges& changes) {
    switch (changes.StatusOf(item.guid)) {
    case browser::ItemStatus::Added: return ItemHead(item, Tr("CommandLine", "neu"));
    case browser::ItemStatus::Removed: return ItemHead(item, Tr("CommandLine", "entfernt"));
    default: break;
    }
    std::string block = ItemHead(item, Tr("CommandLine", "geändert"));
    for (const browser::LineChange& line : changes.Changed(item.guid)->lines)
        block += "  " + (line.caption.empty() ? "" : OneLine(line.caption) + ": ") + OneLine(line.oldValue) + " → " +
                 OneLine(line.newValue) + "\n";
    return block;
}

std::string Text(const browser::LoadedRoot& loaded) {
    const DataSetChanges& changes = *loaded.Changes();
    std::string text = StampLine(Tr("CommandLine", "Vorher: erstellt %1, Spielversion %2"), loaded.PreviousStamp()) +
                       StampLine(Tr("CommandLine", "Jetzt: erstellt %1, Spielversion %2"), loaded.CurrentStamp());
    if (changes.Empty()) return text + Tr("CommandLine", "Keine Änderungen.") + "\n";
    text += FillIn(Tr("CommandLine", "%1 neu, %2 geändert, %3 entfernt"),
                   {std::to_string(changes.added.size()), std::to_string(changes.changed.size()),
                    std::to_string(changes.removed.size())}) +
            "\n";
    std::vector<browser::ItemRef> items = changes.added;
    items.insert(items.end(), changes.removed.begin(), changes.removed.end());
    for (const browser::ChangedItem& c : changes.changed) items.push_back(c.item);
    std::sort(items.begin(), items.end(),
              [](const browser::ItemRef& a, const browser::ItemRef& b) { return browser::GuidLess(a.guid, b.guid); });
    for (const browser::ItemRef& item : items) text += Block(item, changes);
    return text;
}

nlohmann::ordered_json Optional(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json StampJson(const dataset::DataSetStamp& stamp) {
    return {{"date", Optional(stamp.made)}, {"version", Optional(stamp.version)}};
}

nlohmann::ordered_json Guids(const std::vector<browser::ItemRef>& items) {
    nlohmann::ordered_json guids = nlohmann::ordered_json::array();
    for (const browser::ItemRef& item : items) guids.push_back(item.guid);
    return guids;
}

nlohmann::ordered_json ChangedJson(const browser::ChangedItem& item) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const browser::LineChange& line : item.lines)
        lines.push_back(
            {{"control", line.control}, {"caption", line.caption}, {"old", line.oldValue}, {"new", line.newValue}});
    return {{"guid", item.item.guid}, {"name", item.item.name}, {"lines", std::move(lines)}};
}

std::string Json(const browser::LoadedRoot& loaded) {
    const DataSetChanges& changes = *loaded.Changes();
    nlohmann::ordered_json changed = nlohmann::ordered_json::array();
    for (const browser::ChangedItem& item : changes.changed) changed.push_back(ChangedJson(item));
    const nlohmann::ordered_json json{{"old", StampJson(loaded.PreviousStamp())},
                                      {"new", StampJson(loaded.CurrentStamp())},
                                      {"added", Guids(changes.added)},
                                      {"removed", Guids(changes.removed)},
                                      {"changed", std::move(changed)}};
    // The game's texts are not checked for UTF-8 on their way here; a broken byte must not end the output.
    return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int Changes(const ChangesOptions& o) {
    const fs::path root = ProgramRoot(o.root);
    const platform::Folders folders = platform::MakeFolders(root, {});
    // A swap that a killed run left half done is finished first, so that the current and the
    // previous set are each whole. A root given with --old (a backup, say) is only read.
    platform::RepairWorkingRoot(folders);
    const fs::path now = folders.XmlFolder;
    const fs::path before = o.old ? platform::MakeFolders(*o.old, {}).XmlFolder : dataset::PreviousSet(folders.DataRoot).xml;
    if (o.old && !dataset::HoldsDataSet(before)) return NoDataAt(*o.old);
    if (!dataset::HoldsDataSet(now)) return NoDataAt(root);
    if (!dataset::HoldsDataSet(before))
        return NothingToCompare(Tr("CommandLine", "Keine vorherigen Daten vorhanden: es gibt nichts zu vergleichen."),
                                o.json);
    // Both sets in the chosen language: a text in two languages would count as changed.
    RequireOffered(now, o.language);
    RequireOffered(before, o.language);
    const browser::FixedMeasurer measure;
    const browser::FixedImageSource images;
    browser::LoadedRoot loaded(measure, images);
    const std::vector<std::string> problems =
        loaded.Load({.xmlFolder = now, .language = o.language, .previousXml = before, .query = false});
    switch (loaded.Compared()) {
    case browser::Comparison::Compared: break;
    case browser::Comparison::PreviousBroken: ReportIncomplete(before, loaded.PreviousProblems()); return 1;
    case browser::Comparison::CurrentIncomplete: ReportIncomplete(now, problems); return 1;
    case browser::Comparison::SampleData:
        return NothingToCompare(
            Tr("CommandLine", "Die Beispieldaten des Programms sind keine Spielversion: es gibt nichts zu vergleichen."),
            o.json);
    case browser::Comparison::NoPreviousSet:
        return NothingToCompare(Tr("CommandLine", "Keine vorherigen Daten vorhanden: es gibt nichts zu vergleichen."),
                                o.json);
    }
    Print(o.json ? Json(loaded) : Text(loaded));
    return 0;
}

CommandRun ChangesCommand(CLI::App& command) {
    auto o = std::make_shared<ChangesOptions>();
    AddRoot(command, o->root);
    AddLanguage(command, o->language);
    AddPath(
        command, "--old", [o](fs::path dir) { o->old = std::move(dir); },
        Tr("CommandLine", "Ein anderer Arbeitsordner zum Vergleich, etwa eine Sicherung (sonst die Daten, die der "
                          "letzte Lauf ersetzt hat)"))
        ->type_name(Tr("CommandLine", "ORDNER"));
    command.add_flag(
        "--json", o->json,
        Tr("CommandLine", "Als JSON: Datum und Version beider Datensätze, neue, entfallene und geänderte Items"));
    return [o] { return Changes(*o); };
}

}  // namespace

const Registrar kChanges("changes",
                         TrNoop("CommandLine", "Was sich für die Items seit den vorherigen Daten geändert hat"),
                         ChangesCommand);

}  // namespace orv::cli
