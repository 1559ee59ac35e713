// What a game update changed for the crafter's items: two games made from the sample game's
// sources, the second with the edits an update might bring (one value, one cost amount, one
// German text, one item more and one less at the crafter), each prepared into a working root
// of its own; then `orvelin-cli changes` and the library compare the two roots.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "browser/data_set_changes.h"
#include "browser/documents.h"
#include "dataset/names.h"
#include "dataset/origin.h"
#include "edited_game.h"
#include "platform/folders.h"
#include "prepared_data.h"
#include "run_program.h"

namespace orv::integration {
namespace {

using Json = nlohmann::ordered_json;

// The exact sentence the command prints when a root has no previous set to compare against.
constexpr const char* kNoPreviousSet = "Keine vorherigen Daten vorhanden: es gibt nichts zu vergleichen.\n";

// Truncates and writes the bytes; an existing file is replaced in full.
void Overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class ChangesAfterAnUpdate : public ::testing::Test {
protected:
    // Game A is the unedited sample and B carries SampleUpdate with kUpdateVersion; both are
    // prepared by the command line into roots of their own.
    static void SetUpTestSuite() {
        scratch_ = new ScratchFolder("orvelin-changes");
        WriteEditedGame(Game("A"), [](samplegame::SampleSources&) {});
        WriteEditedGame(Game("B"), SampleUpdate, kUpdateVersion);
        for (const char* which : {"A", "B"}) {
            const ProgramOutput run =
                RunCli({"prepare", "--game", Game(which).string(), "--root", Root(which).string(), "--quiet"});
            // prepared_ starts true and stays true only if both runs exit with 0; SetUp then stops
            // every test at once if either failed.
            prepared_ &= run.exitCode == 0;
            EXPECT_EQ(run.exitCode, 0) << run.err;
        }
        // The stamp as a run writes it for A; B's run is taken for one that recorded nothing.
        Overwrite(Xml("A") / dataset::kOriginFile, "game\r\nmade 2024-03-05T14:07:09Z\r\nversion 17.1.1234.5678\r\n");
        Overwrite(Xml("B") / dataset::kOriginFile, "game\r\n");
    }
    static void TearDownTestSuite() { delete scratch_; }

    void SetUp() override { ASSERT_TRUE(prepared_); }

    static fs::path Game(const std::string& which) { return *scratch_ / ("game " + which); }
    static fs::path Root(const std::string& which) { return *scratch_ / ("root " + which); }
    // Resolving the XML folder through MakeFolders keeps the tests on the same layout the program
    // uses.
    static fs::path Xml(const std::string& which) { return platform::MakeFolders(Root(which), {}).XmlFolder; }

    static ProgramOutput Changes(std::vector<std::string> args) {
        args.insert(args.begin(), "changes");
        return RunCli(args);
    }
    // Parsing without exceptions turns output that is not JSON into a discarded value and a test
    // failure instead of a throw.
    static Json ChangesJson(const std::vector<std::string>& args) {
        const ProgramOutput run = Changes(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const Json parsed = Json::parse(run.out, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << run.out;
        return parsed;
    }

    static ScratchFolder* scratch_;
    static bool prepared_;
};
ScratchFolder* ChangesAfterAnUpdate::scratch_ = nullptr;
bool ChangesAfterAnUpdate::prepared_ = true;

struct LoadedSet {
    browser::Documents docs;
    // LoadDocuments returns its messages; any message is a failure, because a partly loaded set
    // would distort the comparison.
    explicit LoadedSet(const fs::path& xml) { EXPECT_TRUE(docs.LoadDocuments(xml).empty()) << xml; }
};

std::vector<std::string> Guids(const std::vector<browser::ItemRef>& items) {
    std::vector<std::string> guids;
    for (const browser::ItemRef& item : items) guids.push_back(item.guid);
    return guids;
}

// The same four fields joined the same way as the JSON lines in JsonIsTheLibrarysResult, so the
// two can be compared as plain lists.
std::vector<std::string> Lines(const browser::ChangedItem& item) {
    std::vector<std::string> lines;
    for (const browser::LineChange& l : item.lines)
        lines.push_back(l.control + " | " + l.caption + " | " + l.oldValue + " | " + l.newValue);
    return lines;
}

// Each edit of the update must appear exactly once: one item added, one removed, and three
// changed, listed in GUID order.
TEST_F(ChangesAfterAnUpdate, ListsExactlyTheEdits) {
    const LoadedSet before(Xml("A")), now(Xml("B"));
    const browser::DataSetChanges changes = browser::CompareDataSets(before.docs, now.docs);
    EXPECT_EQ(Guids(changes.added), std::vector<std::string>{"191000"});
    EXPECT_EQ(Guids(changes.removed), std::vector<std::string>{"112569"});
    ASSERT_EQ(changes.changed.size(), 3u);
    EXPECT_EQ(changes.changed[0].item.guid, "112366");
    EXPECT_EQ(Lines(changes.changed[0]), std::vector<std::string>{"Productivity | Produktivität | +25% | +30%"});
    EXPECT_EQ(changes.changed[1].item.guid, "112374");
    EXPECT_EQ(Lines(changes.changed[1]), std::vector<std::string>{"ProductAmountLAB_0 | Schrott | 10 | 12"});
    EXPECT_EQ(changes.changed[2].item.guid, "112548");
    EXPECT_EQ(Lines(changes.changed[2]),
              std::vector<std::string>{std::string("InfoDescription |  | ") + kOldText + " | " + kNewText});
}

// The same game prepared twice (here, and by the build for the default data) gives no changes.
TEST_F(ChangesAfterAnUpdate, ASecondRunOnTheSameGameChangesNothing) {
    const LoadedSet a(Xml("A")), defaults(DefaultsXml());
    // Comparing the defaults with A, and A with itself, must both find nothing, so preparation
    // gives the same result every time.
    EXPECT_TRUE(browser::CompareDataSets(defaults.docs, a.docs).Empty());
    EXPECT_TRUE(browser::CompareDataSets(a.docs, a.docs).Empty());

    const Json json = ChangesJson({"--root", Root("A").string(), "--old", DefaultsRoot().string(), "--json"});
    for (const char* list : {"added", "removed", "changed"}) EXPECT_TRUE(json[list].empty()) << list;

    const ProgramOutput text = Changes({"--root", Root("A").string(), "--old", DefaultsRoot().string()});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    // The build prepared the defaults' set just now, from the sample game's version.
    EXPECT_TRUE(std::regex_match(
        text.out, std::regex("Vorher: erstellt [0-9.]+ [0-9:]+ UTC, Spielversion 17\\.1\\.1234\\.5678\n"
                             "Jetzt: erstellt 05\\.03\\.2024 14:07 UTC, Spielversion 17\\.1\\.1234\\.5678\n"
                             "Keine Änderungen\\.\n")))
        << text.out;
}

// Both overloads render a missing value as "null" and a JSON value that is not a string as "?", so
// a stamp and its JSON can be compared as text.
std::string Optional(const std::optional<std::string>& text) { return text.value_or("null"); }
std::string Optional(const Json& value) {
    return value.is_null() ? "null" : value.is_string() ? value.get<std::string>() : "?";
}

void ExpectSameStamp(const Json& json, const fs::path& xml) {
    const dataset::DataSetStamp stamp = dataset::ReadDataSetStamp(xml);
    EXPECT_EQ(Optional(json["date"]), Optional(stamp.made)) << xml;
    EXPECT_EQ(Optional(json["version"]), Optional(stamp.version)) << xml;
}

std::vector<std::string> Texts(const Json& list) { return list.get<std::vector<std::string>>(); }

// Every field of the command's JSON is the library's answer.
TEST_F(ChangesAfterAnUpdate, JsonIsTheLibrarysResult) {
    const Json json = ChangesJson({"--root", Root("B").string(), "--old", Root("A").string(), "--json"});
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    // The key order is only kept because Json is nlohmann's ordered_json.
    EXPECT_EQ(keys, (std::vector<std::string>{"old", "new", "added", "removed", "changed"}));
    ExpectSameStamp(json["old"], Xml("A"));
    ExpectSameStamp(json["new"], Xml("B"));
    EXPECT_EQ(Optional(json["old"]["date"]), "2024-03-05T14:07:09Z");
    // B's origin file records no version, so the JSON has null there.
    EXPECT_EQ(Optional(json["new"]["version"]), "null");

    const LoadedSet before(Xml("A")), now(Xml("B"));
    const browser::DataSetChanges changes = browser::CompareDataSets(before.docs, now.docs);
    EXPECT_EQ(Texts(json["added"]), Guids(changes.added));
    EXPECT_EQ(Texts(json["removed"]), Guids(changes.removed));
    ASSERT_EQ(json["changed"].size(), changes.changed.size());
    for (std::size_t i = 0; i < changes.changed.size(); ++i) {
        const Json& item = json["changed"][i];
        EXPECT_EQ(item["guid"], changes.changed[i].item.guid);
        EXPECT_EQ(item["name"], changes.changed[i].item.name);
        std::vector<std::string> lines;
        for (const Json& l : item["lines"])
            lines.push_back(l["control"].get<std::string>() + " | " + l["caption"].get<std::string>() + " | " +
                            l["old"].get<std::string>() + " | " + l["new"].get<std::string>());
        EXPECT_EQ(lines, Lines(changes.changed[i]));
    }
}

// In English both sets are read in English: the names are English, and the update, which
// edited only German texts, changes no description there.
TEST_F(ChangesAfterAnUpdate, InAnotherLanguageBothSetsSpeakIt) {
    // Read in English, only 112366 and 112374 change; 112548's change was a German text alone.
    const Json json =
        ChangesJson({"--root", Root("B").string(), "--old", Root("A").string(), "--language", "en", "--json"});
    std::vector<std::string> guids;
    for (const Json& item : json["changed"]) guids.push_back(item["guid"].get<std::string>());
    EXPECT_EQ(guids, (std::vector<std::string>{"112366", "112374"}));
    const LoadedSet now(Xml("B"));
    const dataset::ShortItem* item = now.docs.FindShortItem("112366");
    ASSERT_NE(item, nullptr);
    // The JSON name must differ from the German name that the short item list holds.
    EXPECT_NE(json["changed"][0]["name"].get<std::string>(), item->name);  // not the German name
}

TEST_F(ChangesAfterAnUpdate, TextHasOneBlockPerItemByGuid) {
    const ProgramOutput run = Changes({"--root", Root("B").string(), "--old", Root("A").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Header lines for both sets, a count line, then one block per item sorted by GUID across all
    // three kinds, which is why the removed 112569 precedes the added 191000.
    EXPECT_EQ(run.out, std::string("Vorher: erstellt 05.03.2024 14:07 UTC, Spielversion 17.1.1234.5678\n"
                                   "Jetzt: erstellt unbekannt, Spielversion unbekannt\n"
                                   "1 neu, 3 geändert, 1 entfernt\n"
                                   "\n"
                                   "112366 Hebebühne V2: geändert\n"
                                   "  Produktivität: +25% → +30%\n"
                                   "\n"
                                   "112374 Nates simple Kraftmaschine: geändert\n"
                                   "  Schrott: 10 → 12\n"
                                   "\n"
                                   "112548 Geballastete Taucherglocke: geändert\n"
                                   "  ") +
                           kOldText + " → " + kNewText +
                           "\n"
                           "\n"
                           "112569 Tiefseegrabenbagger: entfernt\n"
                           "\n"
                           "191000 Meisterbäcker: neu\n");
}

// The previous set that a preparation run keeps in XMLN/PREV compares as the other root does.
TEST_F(ChangesAfterAnUpdate, ThePreviousSetOfTheRoot) {
    // A root holding B as its current set and A under PREV/XML must give the same JSON as naming A
    // with --old.
    const fs::path root = *scratch_ / "root with previous set";
    const platform::Folders folders = platform::MakeFolders(root, {});
    fs::create_directories(folders.DataRoot / "PREV");
    fs::copy(Xml("B"), folders.XmlFolder, fs::copy_options::recursive);
    fs::copy(Xml("A"), folders.DataRoot / "PREV" / "XML", fs::copy_options::recursive);
    const ProgramOutput withPrevious = Changes({"--root", root.string(), "--json"});
    const ProgramOutput withOld = Changes({"--root", Root("B").string(), "--old", Root("A").string(), "--json"});
    EXPECT_EQ(withPrevious.exitCode, 0) << withPrevious.err;
    EXPECT_EQ(withPrevious.out, withOld.out);
}

// These need no game of their own: the default data the build prepared has no previous set.
const std::string kDefaults = DefaultsRoot().string();

TEST(CliChanges, WithoutAPreviousSetItSaysSo) {
    // Without --json the sentence goes to standard output and the exit code is still 0.
    const ProgramOutput text = RunCli({"changes", "--root", kDefaults});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, kNoPreviousSet);
    EXPECT_EQ(text.err, "");
    // A reader of the JSON gets nothing to parse; the sentence goes to the error output.
    const ProgramOutput json = RunCli({"changes", "--root", kDefaults, "--json"});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out, "");
    EXPECT_EQ(json.err, kNoPreviousSet);
}

TEST(CliChanges, ARootWithoutDataIsAnError) {
    // An empty folder and a folder that does not exist, each as the old root and as the current
    // one: every case must exit with 1, print nothing to standard output, and name the path in the
    // error.
    ScratchFolder empty("orvelin-no-data");
    const struct {
        std::vector<std::string> args;
        fs::path named;
    } cases[] = {
        {{"changes", "--root", kDefaults, "--old", empty.Path().string()}, empty.Path()},
        {{"changes", "--root", kDefaults, "--old", (empty / "not there").string()}, empty / "not there"},
        {{"changes", "--root", empty.Path().string(), "--old", kDefaults}, empty.Path()},
        {{"changes", "--root", empty.Path().string()}, empty.Path()},
    };
    for (const auto& c : cases) {
        const ProgramOutput run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.named;
        EXPECT_EQ(run.out, "") << c.named;
        EXPECT_NE(run.err.find(c.named.string()), std::string::npos) << run.err;
    }
}

// A previous set with a broken file is not compared: every item would count as gone.
TEST(CliChanges, ABrokenPreviousSetIsAnError) {
    ScratchFolder root("orvelin-broken-previous");
    const fs::path previous = platform::MakeFolders(root.Path(), {}).DataRoot / "PREV" / "XML";
    fs::create_directories(previous.parent_path());
    fs::copy(DefaultsXml(), platform::MakeFolders(root.Path(), {}).XmlFolder, fs::copy_options::recursive);
    fs::copy(DefaultsXml(), previous, fs::copy_options::recursive);
    // Truncated XML in the previous set's short item list; the command must fail and name both the
    // folder and the file.
    Overwrite(previous / "NPCShortItemAssets.xml", "<Itemlist><Item");
    const ProgramOutput run = RunCli({"changes", "--root", root.Path().string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(previous.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("NPCShortItemAssets.xml"), std::string::npos) << run.err;
}

TEST(CliChanges, RefusesUnknownOptions) {
    // An option changes does not take, options lacking their value, and an extra word must all
    // exit with 2 and print the usage line.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"changes", "--game", "x"}, {"changes", "--old"}, {"changes", "--root"}, {"changes", "extra"}}) {
        const ProgramOutput run = RunCli(args);
        EXPECT_EQ(run.exitCode, 2) << args.back();
        EXPECT_NE(run.err.find("changes [--root ORDNER] [--language SPRACHE] [--old ORDNER] [--json]"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace orv::integration
