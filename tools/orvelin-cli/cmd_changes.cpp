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
#include "browser/documents.h"
#include "command.h"
#include "dataset/languages.h"
#include "dataset/origin.h"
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

// The previous data set a preparation run keeps beside the current one.
fs::path PreviousXmlFolder(const platform::Folders& folders) { return dataset::PreviousSet(folders.DataRoot).xml; }

struct DataSet {
    fs::path xmlFolder;
    browser::Documents docs;
    dataset::DataSetStamp stamp;
};

// False (with the reasons on standard error) when a file of the set is missing or broken: a
// comparison with half a set would report every item of the other half as gone.
bool Load(DataSet& set, const std::string& language) {
    const std::vector<std::string> messages = set.docs.LoadDocuments(set.xmlFolder, language);
    set.stamp = dataset::ReadDataSetStamp(set.xmlFolder);
    if (messages.empty()) return true;
    const std::string head =
        FillIn(Tr("CommandLine", "Die Daten in \"%1\" sind unvollständig:"), {PathToUtf8(set.xmlFolder)});
    std::fprintf(stderr, "%s\n", head.c_str());
    for (const std::string& message : messages) std::fprintf(stderr, "%s\n", message.c_str());
    return false;
}

int NoDataAt(const fs::path& root) {
    const std::string message =
        FillIn(Tr("CommandLine", "Unter \"%1\" liegen keine Daten des Programms (XMLN/XML)."), {PathToUtf8(root)});
    std::fprintf(stderr, "%s\n", message.c_str());
    return 1;
}

// "2024-03-05T14:07:09Z" → "05.03.2024 14:07 UTC" in German (each language orders day, month,
// year and time its own way); any other text as it is.
std::string LocalTime(const std::string& made) {
    if (made.size() != 20 || made[10] != 'T' || made.back() != 'Z') return made;
    return FillIn(Tr("CommandLine", "%1.%2.%3 %4 UTC"),
                  {made.substr(8, 2), made.substr(5, 2), made.substr(0, 4), made.substr(11, 5)});
}

// `pattern` takes the date (%1) and the game version (%2) of the set.
std::string StampLine(const std::string& pattern, const dataset::DataSetStamp& stamp) {
    const std::string unknown = Tr("CommandLine", "unbekannt");
    return FillIn(pattern, {stamp.made ? LocalTime(*stamp.made) : unknown, stamp.version.value_or(unknown)}) + "\n";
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

std::string Text(const DataSetChanges& changes, const DataSet& before, const DataSet& now) {
    std::string text = StampLine(Tr("CommandLine", "Vorher: erstellt %1, Spielversion %2"), before.stamp) +
                       StampLine(Tr("CommandLine", "Jetzt: erstellt %1, Spielversion %2"), now.stamp);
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

std::string Json(const DataSetChanges& changes, const DataSet& before, const DataSet& now) {
    nlohmann::ordered_json changed = nlohmann::ordered_json::array();
    for (const browser::ChangedItem& item : changes.changed) changed.push_back(ChangedJson(item));
    const nlohmann::ordered_json json{{"old", StampJson(before.stamp)},
                                      {"new", StampJson(now.stamp)},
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
    DataSet now{folders.XmlFolder, {}, {}};
    DataSet before{o.old ? platform::MakeFolders(*o.old, {}).XmlFolder : PreviousXmlFolder(folders), {}, {}};
    if (o.old && !dataset::HoldsDataSet(before.xmlFolder)) return NoDataAt(*o.old);
    if (!dataset::HoldsDataSet(now.xmlFolder)) return NoDataAt(root);
    if (!dataset::HoldsDataSet(before.xmlFolder)) {
        // A script that reads the JSON gets no output rather than a sentence.
        const std::string text =
            Tr("CommandLine", "Keine vorherigen Daten vorhanden: es gibt nichts zu vergleichen.") + "\n";
        std::fputs(text.c_str(), o.json ? stderr : stdout);
        return 0;
    }
    // Both sets in the chosen language: a text in two languages would count as changed.
    RequireOffered(now.xmlFolder, o.language);
    RequireOffered(before.xmlFolder, o.language);
    if (!Load(before, o.language) || !Load(now, o.language)) return 1;
    const DataSetChanges changes = browser::CompareDataSets(before.docs, now.docs);
    Print(o.json ? Json(changes, before, now) : Text(changes, before, now));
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
