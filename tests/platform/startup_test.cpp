/*
 * Tests StartUp. It first locates the game. It then lays out XMLN below the working root, unpacks
 * the default archive when the data's origin calls for it, and copies installed tools into a
 * missing BIN. It also removes leftover temporary files and finishes or discards a data swap that
 * a killed run left behind. The fixture gives every start its own runtime folder, so the instance
 * lock held by one start does not refuse the next. UiRecorder captures the messages and program
 * ends. The tests check both the folder contents and the Folders that StartUp returns.
 */
#include <gtest/gtest.h>

#include "dataset/names.h"
#include "dataset/origin.h"
#include "platform/detail/default_data.h"
#include "platform/detail/messages.h"
#include "platform/startup.h"
#include "platform/tools_install.h"
#include "test_support.h"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;
using test::MakeGame;
using test::ReadText;
using test::TempDir;
using test::WriteText;
using test::ZipEntry;

// Builds the default archive's entries: the ICO and XML folders, two icons, and each data file.
// Every data file holds an empty asset list except GermanPool.xml, which takes the given text so
// tests can tell which archive's copy is present.
std::vector<ZipEntry> DefaultEntries(const std::string& germanPool = "<TextExport/>") {
    std::vector<ZipEntry> entries{{"ICO/", ""},
                                  {"ICO/icon_dlc_sunken_treasure.png", "png"},
                                  {"ICO/icon_dlc_passage_128.png", "png"},
                                  {"XML/", ""}};
    for (const char* name : dataset::kDataFiles)
        entries.push_back(
            {std::string("XML/") + name, name == std::string("GermanPool.xml") ? germanPool : "<AssetList/>"});
    return entries;
}

class StartUpTest : public ::testing::Test {
protected:
    StartUpTest()
        : roots_(test::RootsIn(dir_.Path())),
          game_(MakeGame(dir_ / "game")),
          archive_(test::MakeZip(DefaultEntries())) {}

    // Each start is a new process as far as the single-instance lock is concerned.
    std::optional<Folders> Start() {
        // A new runtime folder per start: otherwise the lock from the earlier start would refuse
        // this one.
        roots_.runtimeDir = dir_ / ("run" + std::to_string(++starts_));
        return StartUp(roots_, StartOptions{game_, archive_}, ui_.Ui());
    }
    fs::path Xmln(const fs::path& relative = {}) const { return roots_.workingRoot / "XMLN" / relative; }

    TempDir dir_;
    Roots roots_;
    fs::path game_;
    std::string archive_;
    test::UiRecorder ui_;
    int starts_ = 0;
};

// A working root whose XMLN is a file: one message naming it, and the user's data folder
// holds the data instead.
TEST_F(StartUpTest, AnUnusableWorkingRootFallsBackToTheUsersDataFolder) {
    // An XMLN that is a file cannot serve as the data root.
    WriteText(roots_.workingRoot / "XMLN", "not a folder");
    const auto folders = Start();
    ASSERT_TRUE(folders);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_NE(ui_.messages[0].text.find((roots_.workingRoot / "XMLN").string()), std::string::npos)
        << ui_.messages[0].text;
    const fs::path instead = roots_.dataHome / "Orvelin" / "XMLN";
    // The message also names the folder used in its place, quoted.
    EXPECT_NE(ui_.messages[0].text.find("Es nimmt stattdessen \"" + instead.string() + "\"."), std::string::npos);
    EXPECT_EQ(folders->DataRoot, instead);
    EXPECT_TRUE(fs::is_regular_file(instead / "XML" / "GermanPool.xml"));
}

TEST_F(StartUpTest, FreshStartLaysOutTheFoldersAndUnpacksTheDefaults) {
    const auto folders = Start();
    ASSERT_TRUE(folders);
    EXPECT_TRUE(ui_.messages.empty());
    for (const char* sub : {"XML", "ORG", "ICO", "TMP"}) EXPECT_TRUE(fs::is_directory(Xmln(sub))) << sub;
    // No tool folders hold tools here, so BIN is not created. DATA.zip is removed once it has been
    // unpacked.
    EXPECT_FALSE(fs::exists(Xmln("BIN")));
    EXPECT_FALSE(fs::exists(Xmln("DATA.zip")));
    for (const char* name : dataset::kDataFiles) EXPECT_TRUE(fs::is_regular_file(Xmln("XML") / name)) << name;
    EXPECT_TRUE(fs::is_regular_file(Xmln("ICO/icon_dlc_passage_128.png")));
    // The origin line is "default", the archive's hash and CRLF. Another hash later marks the data
    // as coming from other defaults.
    EXPECT_EQ(ReadText(Xmln("XML") / dataset::kOriginFile), "default " + ArchiveHash(archive_) + "\r\n");
    EXPECT_TRUE(dataset::DataFromDefaults(folders->XmlFolder));

    EXPECT_EQ(folders->ProgramFolder, roots_.workingRoot);
    EXPECT_EQ(folders->GameFolder, game_);
    EXPECT_EQ(folders->MainDataFolder, game_ / "maindata");
    EXPECT_EQ(folders->BinFolder, Xmln("BIN"));
    // The icon staging folder lies below DATA beside XMLN, not inside it.
    EXPECT_EQ(folders->IconStagingFolder, roots_.workingRoot / "DATA" / "TMP" / "IMG");
}

// The default data comes as one set: what the folders held before is replaced whole.
TEST_F(StartUpTest, TheUnpackingReplacesTheWholeSet) {
    WriteText(Xmln("ICO/my_own.png"), "mine");
    // Stands for a partly written file; unpacking must replace it whole.
    WriteText(Xmln("XML/GermanPool.xml"), "half a file of a killed start");
    ASSERT_TRUE(Start());
    EXPECT_FALSE(fs::exists(Xmln("ICO/my_own.png")));
    EXPECT_EQ(ReadText(Xmln("XML/GermanPool.xml")), "<TextExport/>");
    // None of the staging or swap folders, nor the swap file, is left after the unpacking.
    for (const char* left : {"NEW", "OLD", "PREV", "SWAP.txt"}) EXPECT_FALSE(fs::exists(Xmln(left))) << left;
}

TEST_F(StartUpTest, DefaultsOfAnotherBuildReplaceAChangedFile) {
    ASSERT_TRUE(Start());
    WriteText(Xmln("XML/GermanPool.xml"), "changed");
    // A new archive, so its hash differs from the one in the origin file.
    archive_ = test::MakeZip(DefaultEntries("<TextExport>new</TextExport>"));
    ASSERT_TRUE(Start());
    EXPECT_EQ(ReadText(Xmln("XML/GermanPool.xml")), "<TextExport>new</TextExport>");
}

TEST_F(StartUpTest, SameDefaultsLeaveTheDataAlone) {
    ASSERT_TRUE(Start());
    WriteText(Xmln("XML/GermanPool.xml"), "changed");
    // The hash is the same, so the changed file is kept.
    ASSERT_TRUE(Start());
    EXPECT_EQ(ReadText(Xmln("XML/GermanPool.xml")), "changed");
}

TEST_F(StartUpTest, DataOfAPreparationRunIsNeverOverwritten) {
    ASSERT_TRUE(Start());
    WriteText(Xmln("XML/GermanPool.xml"), "from the game");
    // A game origin marks the data as produced by a preparation run. Then neither a missing file
    // nor new defaults lead to unpacking.
    dataset::WriteGameOrigin(Xmln("XML"), {});
    fs::remove(Xmln("XML/TargetPool.xml"));
    archive_ = test::MakeZip(DefaultEntries("<TextExport>new</TextExport>"));
    ASSERT_TRUE(Start());
    EXPECT_EQ(ReadText(Xmln("XML/GermanPool.xml")), "from the game");
    EXPECT_FALSE(dataset::DataFromDefaults(Xmln("XML")));
}

TEST(DefaultsNeeded, FollowsTheOriginAndTheDataFiles) {
    struct Case {
        const char* name;
        const char* origin;  // nullptr: no ORIGIN.txt
        bool complete;
        bool expected;
    };
    // The defaults are needed when a data file is missing under no origin or a default origin, or
    // when the default hash differs from "abc". A game origin never needs them. Complete data with
    // no origin file is kept.
    const Case cases[] = {
        {"nothing there", nullptr, false, true},
        {"file missing", "default abc", false, true},
        {"same defaults", "default abc", true, false},
        {"other defaults", "default def", true, true},
        {"game data", "game", true, false},
        {"game data with a file missing", "game", false, false},
        {"complete data of unknown origin", nullptr, true, false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        for (const char* name : dataset::kDataFiles)
            if (c.complete || name != std::string("GermanPool.xml")) WriteText(dir / name, "x");
        if (c.origin) WriteText(dir / dataset::kOriginFile, std::string(c.origin) + "\r\n");
        EXPECT_EQ(DefaultsNeeded(dir.Path(), "abc"), c.expected) << c.name;
    }
}

TEST_F(StartUpTest, EntriesLeavingXmlnAreRefusedAndReported) {
    std::vector<ZipEntry> entries = DefaultEntries();
    // Each entry escapes XMLN: through a parent step, through a parent step nested in XML, as an
    // absolute path, or through a parent step with a backslash.
    for (const char* evil : {"../evil.txt", "XML/../../evil2.txt", "/tmp/orvelin-evil-absolute.txt", "..\\evil3.txt"})
        entries.push_back({evil, "evil"});
    archive_ = test::MakeZip(entries);
    ASSERT_TRUE(Start());
    // The backslash entry is checked both as a separated path and as a literal file name in the
    // working root.
    for (const char* name : {"evil.txt", "evil2.txt", "evil3.txt", "..\\evil3.txt"})
        EXPECT_FALSE(fs::exists(roots_.workingRoot / name)) << name;
    EXPECT_FALSE(fs::exists("/tmp/orvelin-evil-absolute.txt"));
    // The refused entries do not stop the valid ones from being unpacked.
    EXPECT_TRUE(fs::is_regular_file(Xmln("XML/GermanPool.xml")));
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].caption, kAbortCaption);
    EXPECT_EQ(ui_.messages[0].text.rfind("Einträge außerhalb von XMLN", 0), 0u) << ui_.messages[0].text;
    // The message is checked only by its fixed beginning and ending.
    EXPECT_TRUE(ui_.messages[0].text.ends_with("installieren Sie Orvelin neu. Das Programm startet trotzdem."));
}

TEST_F(StartUpTest, BrokenArchiveIsReportedAndStartUpGoesOn) {
    archive_ = "not a zip";
    // A broken archive does not stop the start, which still returns folders.
    ASSERT_TRUE(Start());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].caption, kAbortCaption);
    // What the player reads names no error kind, and says what to do.
    EXPECT_EQ(ui_.messages[0].text.find("Error"), std::string::npos) << ui_.messages[0].text;
    EXPECT_TRUE(ui_.messages[0].text.ends_with("installieren Sie Orvelin neu. Das Programm startet trotzdem."));
    EXPECT_FALSE(fs::exists(Xmln("DATA.zip")));
    EXPECT_TRUE(fs::is_directory(Xmln("TMP")));
    // Nothing was unpacked, so the data is not marked as from the defaults.
    EXPECT_FALSE(dataset::DataFromDefaults(Xmln("XML")));
}

// A DATA.zip that cannot be replaced nor deleted (here a folder that is not empty): each
// failure is reported, and the working folders are created all the same.
TEST_F(StartUpTest, UndeletableArchiveIsReportedAndStartUpGoesOn) {
    // A non-empty folder named DATA.zip can be neither overwritten by the archive nor removed.
    WriteText(Xmln("DATA.zip/blocker"), "x");
    ASSERT_TRUE(Start());
    ASSERT_EQ(ui_.messages.size(), 3u);  // writing, extracting, deleting
    for (const auto& m : ui_.messages) EXPECT_EQ(m.caption, kAbortCaption);
    // The text of the extraction failure is not checked. The writing and deleting failures both
    // end with the same advice.
    for (const std::size_t i : {0u, 2u}) {
        EXPECT_EQ(ui_.messages[i].text.find("Error"), std::string::npos) << ui_.messages[i].text;
        EXPECT_TRUE(ui_.messages[i].text.ends_with("ob der Datenträger Platz hat.")) << ui_.messages[i].text;
    }
    EXPECT_TRUE(fs::is_directory(Xmln("TMP")));
}

TEST_F(StartUpTest, InstalledToolsAreCopiedIntoAMissingBin) {
    const std::string extractor = kToolFiles[0];
    const fs::path installed = dir_ / "libexec";
    WriteText(installed / extractor, "#!/bin/sh\n");
    fs::permissions(installed / extractor, fs::perms::owner_all);
    WriteText(installed / "cb7.bms", "script");
    // The first folder lacks cb7.bms and holds an empty first tool file. The copied files show
    // that the second folder was used.
    roots_.toolDirs = {dir_ / "incomplete", installed};
    WriteText(dir_ / "incomplete" / extractor, "");

    ASSERT_TRUE(Start());
    EXPECT_EQ(ReadText(Xmln("BIN/cb7.bms")), "script");
    // The copy keeps the owner's execute permission.
    EXPECT_EQ(fs::status(Xmln("BIN") / extractor).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    // BIN.new is where the tools are staged, and it must be gone once BIN is in place.
    EXPECT_FALSE(fs::exists(Xmln("BIN.new")));
}

TEST(InstallTools, ExistingBinIsLeftAlone) {
    TempDir dir;
    WriteText(dir / "tools" / "extract", "new");
    WriteText(dir / "tools" / "cb7.bms", "new");
    WriteText(dir / "BIN" / "extract", "old");
    // A BIN that exists is not touched, even when only some of the files are in it, and
    // InstallTools reports false.
    EXPECT_FALSE(InstallTools(dir / "BIN", {dir / "tools"}));
    EXPECT_EQ(ReadText(dir / "BIN" / "extract"), "old");
}

TEST_F(StartUpTest, TemporaryFilesOfAKilledRunAreRemoved) {
    // Leftovers are named after a real file plus ".tmp" and digits. They lie in XMLN, below
    // DATA/TMP/IMG and in the config folder.
    const std::vector<fs::path> leftovers{Xmln("XML/NPCFullItemAssets.xml.tmp368834"),
                                          Xmln("ICO/icon_automaton_2.png.tmp939196"),
                                          Xmln("TMP/data/config/gui/texts_german.xml.tmp5"),
                                          Xmln("DATA.zip.tmp77"),
                                          roots_.workingRoot / "DATA/TMP/IMG/icon_scrap_0.dds.tmp12",
                                          roots_.configHome / "Orvelin/Orvelin.ini.tmp4"};
    for (const fs::path& file : leftovers) WriteText(file, "half");
    // A file of the same name without the temporary suffix must survive.
    WriteText(roots_.workingRoot / "DATA/TMP/IMG/icon_scrap_0.dds", "kept");
    ASSERT_TRUE(Start());
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_EQ(ReadText(roots_.workingRoot / "DATA/TMP/IMG/icon_scrap_0.dds"), "kept");
}

// What a killed run or start left is put right before anything reads the data: an
// interrupted swap is finished, an unfinished staging set removed.
TEST_F(StartUpTest, AKilledRunIsRepairedAtTheNextStart) {
    ASSERT_TRUE(Start());
    dataset::WriteGameOrigin(Xmln("XML"), {});
    for (const char* name : dataset::kDataFiles) WriteText(Xmln("NEW/XML") / name, std::string("new ") + name);
    // The staged set carries a game origin of its own, apart from the current data.
    dataset::WriteGameOrigin(Xmln("NEW/XML"), {"2026-12-16T21:05:00Z", std::nullopt});
    WriteText(Xmln("NEW/ICO/icon_new.png"), "new");
    // The swap file is written as a killed swap would have left it.
    WriteText(Xmln("SWAP.txt"), "swap\r\nprevious keep\r\n");
    fs::create_directories(Xmln("OLD"));
    // The kill is taken to have come after XML moved to OLD but before NEW moved into place.
    fs::rename(Xmln("XML"), Xmln("OLD/XML"));  // as far as the kill let the swap come

    ASSERT_TRUE(Start());
    EXPECT_EQ(ReadText(Xmln("XML/GermanPool.xml")), "new GermanPool.xml");
    EXPECT_EQ(ReadText(Xmln("ICO/icon_new.png")), "new");
    // Finishing the swap moves the old set to PREV, which here still holds the unpacked defaults.
    EXPECT_EQ(ReadText(Xmln("PREV/XML/GermanPool.xml")), "<TextExport/>");
    EXPECT_TRUE(fs::exists(Xmln("PREV/ICO/icon_dlc_passage_128.png")));
    for (const char* left : {"NEW", "OLD", "SWAP.txt"}) EXPECT_FALSE(fs::exists(Xmln(left))) << left;

    // A run killed before its swap: its staging set goes, the data stays.
    WriteText(Xmln("NEW/XML/GermanPool.xml"), "half");
    ASSERT_TRUE(Start());
    EXPECT_FALSE(fs::exists(Xmln("NEW")));
    EXPECT_EQ(ReadText(Xmln("XML/GermanPool.xml")), "new GermanPool.xml");
    // Both repairs happen without a message.
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(StartUpTest, EndedLookupCreatesNothing) {
    // A game folder that does not exist makes the lookup end the program, so StartUp returns
    // nothing and creates no XMLN.
    game_ = dir_ / "no game";
    EXPECT_FALSE(Start());
    EXPECT_EQ(ui_.ended, 1);
    EXPECT_FALSE(fs::exists(Xmln()));
}

}  // namespace
}  // namespace orv::platform
