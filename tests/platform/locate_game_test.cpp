/*
 * Tests LocateGame, which finds the game folder in a fixed order. A valid recorded location comes
 * first. Otherwise the invalid record is deleted, and machine registry keys in compatibility
 * prefixes, library folders and finally a folder request are tried. Each test builds Roots in a
 * temporary folder. UiRecorder captures the messages, the folder requests and the program ends.
 * ExpectRecorded checks the four values written to the record once a folder is accepted. A game
 * named on the command line is checked and used, and refusals end the program before anything is
 * recorded.
 */
#include <gtest/gtest.h>

#include "platform/detail/instance_lock.h"
#include "platform/detail/messages.h"
#include "platform/locate_game.h"
#include "platform/program_record.h"
#include "test_support.h"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;
using test::MakeGame;
using test::MakePrefix;
using test::RegSection;
using test::TempDir;

constexpr const char* kKey1 = "Software\\Wow6432Node\\UbiSoft\\Anno 1800";
constexpr const char* kKey2 = "Software\\Wow6432Node\\Ubisoft\\Launcher\\Installs\\4553";

class LocateGameTest : public ::testing::Test {
protected:
    // dir_ is declared before roots_ and record_, so it exists when both are built from its path.
    LocateGameTest() : roots_(test::RootsIn(dir_.Path())), record_(ProgramRecord::ForUser(roots_)) {}

    std::optional<fs::path> Locate(const std::optional<fs::path>& chosen = std::nullopt) {
        return LocateGame(roots_, chosen, ui_.Ui());
    }
    // Writes a record by hand that holds only GameLocation and optional extra lines, bypassing
    // ProgramRecord.
    void Record(const fs::path& location, const std::string& extra = "") {
        test::WriteText(record_.File(),
                        std::string("[") + kProgramKey + "]\nGameLocation=" + location.string() + "\n" + extra);
    }
    // A Proton prefix of the game in the default Steam library, holding `regBody`.
    fs::path ProtonPrefix(const std::string& regBody) {
        return MakePrefix(roots_.home / ".steam" / "steam" / "steamapps" / "compatdata" / "916440" / "pfx", regBody);
    }
    void ExpectEndedWith(const char* text) {
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].caption, kStartErrorCaption);
        EXPECT_EQ(ui_.messages[0].text, text);
        EXPECT_EQ(ui_.ended, 1);
    }
    void ExpectRecorded(const fs::path& game) {
        EXPECT_EQ(record_.Read(kGameLocation), game.string());
        // PrgPath is the working root with a trailing separator.
        EXPECT_EQ(record_.Read(kPrgPath), roots_.workingRoot.string() + "/");
        EXPECT_EQ(record_.Read(kDPVer), "1.0.0.0");
        // The length of 10 is that of the short day.month.year date text.
        EXPECT_EQ(record_.Read(kTimeStamp).size(), 10u);
    }

    TempDir dir_;
    Roots roots_;
    ProgramRecord record_;
    test::UiRecorder ui_;
};

TEST_F(LocateGameTest, ValidRecordedLocationIsKeptWithoutLookingFurther) {
    const fs::path game = MakeGame(dir_ / "game");
    Record(game);
    const fs::path keyFolder = dir_ / "keygame";
    // A machine key that points to a folder which does not exist yet. Had the key been used, the
    // mods folder would have been created inside it.
    ProtonPrefix(RegSection(kKey1, "Z:" + keyFolder.string()));

    EXPECT_EQ(Locate(), game);
    // A recorded folder that is already valid gets no mods folder.
    EXPECT_FALSE(fs::exists(game / "mods"));
    EXPECT_FALSE(fs::exists(keyFolder));  // the machine key was not taken
    EXPECT_EQ(ui_.folderRequests, 0);
    ExpectRecorded(game);
}

TEST_F(LocateGameTest, InvalidRecordIsRemovedBeforeItIsWrittenAnew) {
    Record(dir_ / "gone", "Company=Old\n");
    const fs::path game = MakeGame(dir_ / "chosen");
    ui_.folderAnswer = game;
    bool recordGoneWhenAsked = false;
    // Checked at the moment the folder is requested, which shows that deletion comes before the
    // request.
    ui_.onFolderRequest = [&] { recordGoneWhenAsked = !record_.Exists(); };

    EXPECT_EQ(Locate(), game);
    EXPECT_TRUE(recordGoneWhenAsked);
    EXPECT_EQ(ui_.instruction, kChooseGameFolderText);
    EXPECT_TRUE(ui_.messages.empty());
    ExpectRecorded(game);
    // The extra line of the old record is gone, so the record was rewritten rather than merged.
    EXPECT_EQ(test::ReadText(record_.File()).find("Company"), std::string::npos);
}

TEST_F(LocateGameTest, TheChosenLanguageOutlivesAnInvalidRecord) {
    Record(dir_ / "gone");
    record_.WriteValue(kLanguage, "en");
    ui_.folderAnswer = MakeGame(dir_ / "chosen");
    EXPECT_EQ(Locate(), dir_ / "chosen");
    ExpectRecorded(dir_ / "chosen");
    // The language value set beside the invalid record is still there after the record is
    // rewritten.
    EXPECT_EQ(record_.Read(kLanguage), "en");
}

// D:/Games/Anno 1800/ under either key, D: being a dosdevices link of the prefix. The second
// key drops the value's last character; the first keeps it, and the folder is then recorded
// without the final separator all the same, as every game folder is.
TEST_F(LocateGameTest, MachineKeysGiveTheFolderWithoutAFinalSeparator) {
    struct Case {
        const char* key;
        const char* expectedTail;
    };
    for (const Case c : {Case{kKey1, "Games/Anno 1800"}, Case{kKey2, "Games/Anno 1800"}}) {
        TempDir dir;
        // Each case gets fresh roots and a fresh record in its own folder, so the prefix of one
        // case is not seen by the next. ui_ is not reset, so folderRequests counts both cases.
        roots_ = test::RootsIn(dir.Path());
        record_ = ProgramRecord::ForUser(roots_);
        const fs::path prefix = ProtonPrefix(RegSection(c.key, "D:/Games/Anno 1800/"));
        fs::create_directories(dir / "ddrive");
        // The d: link under dosdevices maps the D: drive of the value to a host folder.
        fs::create_directory_symlink(dir / "ddrive", prefix / "dosdevices" / "d:");

        const auto game = Locate();
        const std::string expected = (dir / "ddrive").string() + "/" + c.expectedTail;
        ASSERT_TRUE(game) << c.key;
        EXPECT_EQ(game->string(), expected) << c.key;
        EXPECT_TRUE(fs::is_directory(dir / "ddrive" / "Games" / "Anno 1800" / "mods")) << c.key;
        // Nothing in ddrive makes it a valid game, yet the key's folder is recorded and gets a
        // mods folder.
        EXPECT_EQ(record_.Read(kGameLocation), expected) << c.key;  // trusted without the validation file
        EXPECT_EQ(ui_.folderRequests, 0);
    }
}

TEST_F(LocateGameTest, FirstKeyWinsOverTheSecondInAnyPrefix) {
    ProtonPrefix(RegSection(kKey2, "C:\\Launcher\\Anno 1800\\"));
    const fs::path wine = MakePrefix(roots_.home / ".wine", RegSection(kKey1, "C:\\Anno"));
    // The first key wins even from another prefix. Its C: value maps into that prefix's drive_c,
    // and no game is made there to validate it.
    EXPECT_EQ(Locate(), wine / "drive_c" / "Anno");
}

TEST_F(LocateGameTest, ProtonPrefixInAnotherSteamLibraryIsMappedIntoDriveC) {
    const fs::path library = dir_ / "SteamLibrary";
    // The library list file names one more library path, which is where the prefix is searched.
    test::WriteText(roots_.home / ".local" / "share" / "Steam" / "steamapps" / "libraryfolders.vdf",
                    "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + library.string() + "\"\n\t}\n}\n");
    const fs::path prefix =
        MakePrefix(library / "steamapps" / "compatdata" / "916440" / "pfx",
                   RegSection(kKey2, "C:\\Program Files (x86)\\Ubisoft\\Ubisoft Game Launcher\\games\\Anno 1800\\"));
    const fs::path expected =
        prefix / "drive_c" / "Program Files (x86)" / "Ubisoft" / "Ubisoft Game Launcher" / "games" / "Anno 1800";
    MakeGame(expected);

    EXPECT_EQ(Locate(), expected);
    ExpectRecorded(expected);
}

TEST_F(LocateGameTest, SteamLibraryFolderCountsWhenItHoldsTheGame) {
    const fs::path game = MakeGame(roots_.home / ".local" / "share" / "Steam" / "steamapps" / "common" / "Anno 1800");
    EXPECT_EQ(Locate(), game);
    // A game found in a library folder gets no mods folder.
    EXPECT_FALSE(fs::exists(game / "mods"));
}

TEST_F(LocateGameTest, ValidationIgnoresLetterCase) {
    const fs::path game = dir_ / "game";
    // The executable is named in mixed case, which only validates if the check ignores case.
    test::WriteText(game / "bin" / "WIN64" / "anno1800.EXE", "x");
    EXPECT_EQ(Locate(game), game);
}

// A game named on the command line is used at once, but replaces the recorded one only once a
// preparation run from it succeeded: a damaged copy tried once never becomes the game.
TEST_F(LocateGameTest, GameOptionIsUsedAndRecordedAfterASuccessfulRun) {
    const fs::path recorded = MakeGame(dir_ / "recorded");
    Record(recorded);
    const fs::path chosen = MakeGame(dir_ / "chosen");
    EXPECT_EQ(Locate(chosen), chosen);
    ExpectRecorded(recorded);
    // RecordGame is what stores the chosen folder once a preparation run succeeds.
    RecordGame(roots_, chosen);
    ExpectRecorded(chosen);
}

TEST_F(LocateGameTest, GameOptionIsRecordedWhenNoGameIsRecorded) {
    const fs::path chosen = MakeGame(dir_ / "chosen");
    EXPECT_EQ(Locate(chosen), chosen);
    ExpectRecorded(chosen);
}

TEST_F(LocateGameTest, InvalidGameOptionEndsTheProgram) {
    EXPECT_FALSE(Locate(dir_ / "nothing"));
    ExpectEndedWith(kNotGameFolderText);
    // An ended lookup leaves no record file behind.
    EXPECT_FALSE(fs::exists(record_.File()));
}

// Without a game the program goes on with the data it carries, and records nothing: the next
// start looks again.
TEST_F(LocateGameTest, CancelledFolderChoiceGoesOnWithoutAGame) {
    // With no folder answer set, the request is taken as cancelled. The empty path means the
    // program goes on without a game, with no message and no end.
    EXPECT_EQ(Locate(), fs::path());
    EXPECT_EQ(ui_.folderRequests, 1);
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_EQ(ui_.ended, 0);
    EXPECT_FALSE(fs::exists(record_.File()));
}

TEST_F(LocateGameTest, ChosenFolderWithoutTheGameIsSaidAndTheStartGoesOn) {
    ui_.folderAnswer = dir_ / "empty";
    EXPECT_EQ(Locate(), fs::path());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, kChosenNotGameText);
    // The start goes on without a game; ended stays 0 here.
    EXPECT_EQ(ui_.ended, 0);
    EXPECT_FALSE(fs::exists(record_.File()));
}

TEST_F(LocateGameTest, SecondCopyIsRefused) {
    // The lock taken here stands for a running first copy in the same runtime folder.
    ASSERT_EQ(AcquireInstanceLock(roots_.runtimeDir), LockResult::Acquired);  // the first copy
    const fs::path game = MakeGame(dir_ / "game");
    EXPECT_FALSE(Locate(game));
    ExpectEndedWith(kAlreadyRunningText);
    // The lock is checked before any folder request is made.
    EXPECT_EQ(ui_.folderRequests, 0);
    EXPECT_FALSE(fs::exists(record_.File()));
}

TEST(InstanceLock, RefusesAForeignRuntimeFolderLink) {
    TempDir dir;
    fs::create_directories(dir / "real");
    fs::create_directory_symlink(dir / "real", dir / "link");
    // A runtime folder that is a symlink is refused.
    EXPECT_EQ(AcquireInstanceLock(dir / "link"), LockResult::Unavailable);
    EXPECT_EQ(AcquireInstanceLock(dir / "fresh"), LockResult::Acquired);
    // A new runtime folder is created with owner-only access.
    EXPECT_EQ(fs::status(dir / "fresh").permissions() & fs::perms::all, fs::perms::owner_all);
    // The second acquire fails because the first one still holds the lock.
    EXPECT_EQ(AcquireInstanceLock(dir / "fresh"), LockResult::HeldElsewhere);
}

}  // namespace
}  // namespace orv::platform
