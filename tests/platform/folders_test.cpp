// The folder model: every form in which a folder reaches the program becomes one absolute,
// normal path, and every folder derived from it is absolute.
#include <gtest/gtest.h>

#include "platform/folders.h"
#include "platform/locate_game.h"
#include "platform/program_record.h"
#include "test_support.h"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;
using test::MakeGame;
using test::TempDir;

// A game below real/ and a link to it, so that a form may go through the link.
class FolderModelTest : public ::testing::Test {
protected:
    FolderModelTest() : game_(fs::canonical(MakeGame(dir_ / "real" / "game"))) {
        fs::create_directory_symlink(game_, dir_ / "link");
    }
    // `folder` relative to the current folder.
    static std::string Relative(const fs::path& folder) { return fs::relative(folder, fs::current_path()).string(); }

    TempDir dir_;
    fs::path game_;
};

TEST_F(FolderModelTest, EveryFormOfTheGameFolderBecomesOnePath) {
    const std::string root = dir_.Path().string();
    const struct {
        const char* what;
        std::string given;
    } cases[] = {
        {"absolute", game_.string()},
        {"relative to the current folder", Relative(game_)},
        {"relative with a trailing separator", Relative(game_) + "/"},
        {"with . and ..", root + "/real/./game/Bin/../"},
        {"with doubled separators", root + "//real///game"},
        {"through a link", root + "/link"},
        {"through a link, relative", Relative(dir_ / "link") + "/"},
        // ".." after a link climbs from the link's target, as the file system does.
        {"through a link and back up", root + "/link/../game"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalFolder(c.given), game_) << c.what << ": " << c.given;
        EXPECT_TRUE(IsGameFolder(NormalFolder(c.given))) << c.what;
    }
}

TEST_F(FolderModelTest, AFolderThatIsNotThereIsOnlyTidied) {
    EXPECT_EQ(NormalFolder(dir_ / "missing" / "a" / ".." / "b" / ""), fs::canonical(dir_.Path()) / "missing" / "b");
    EXPECT_EQ(NormalFolder(dir_ / "link" / "new" / ""), game_ / "new");
    EXPECT_EQ(NormalFolder("/"), fs::path("/"));
    EXPECT_EQ(NormalFolder(""), fs::path());
}

TEST_F(FolderModelTest, FoldersAreAbsoluteWhateverFormTheyWereGivenIn) {
    const fs::path root = fs::canonical(dir_.Path()) / "root";
    const Folders f = MakeFolders(Relative(dir_ / "root") + "/./", Relative(dir_ / "link") + "/");
    EXPECT_EQ(f.ProgramFolder, root);
    EXPECT_EQ(f.GameFolder, game_);
    EXPECT_EQ(f.MainDataFolder, game_ / "maindata");
    EXPECT_EQ(f.BinFolder, root / "XMLN" / "BIN");
    EXPECT_EQ(f.TempFolder, root / "XMLN" / "TMP");
    EXPECT_EQ(f.IconStagingFolder, root / "DATA" / "TMP" / "IMG");
    for (const fs::path& folder : {f.DataRoot, f.XmlFolder, f.OrgFolder, f.IconFolder})
        EXPECT_TRUE(folder.is_absolute() && folder.has_filename()) << folder;
}

TEST_F(FolderModelTest, FoldersOnDiskAreTakenInTheirOwnLetterCase) {
    fs::create_directories(game_ / "MainData");
    fs::create_directories(dir_ / "root" / "xmln" / "Xml");
    const Folders f = MakeFolders(dir_ / "root", game_);
    EXPECT_EQ(f.MainDataFolder, game_ / "MainData");
    const fs::path xmln = fs::canonical(dir_.Path()) / "root" / "xmln";
    EXPECT_EQ(f.XmlFolder, xmln / "Xml");
    EXPECT_EQ(f.IconFolder, xmln / "ICO");  // not there yet: as the program names it
}

TEST_F(FolderModelTest, WithoutAGameOnlyTheWorkingRootsFoldersAreSet) {
    const Folders f = MakeFolders(dir_ / "root", {});
    EXPECT_TRUE(f.GameFolder.empty());
    EXPECT_TRUE(f.MainDataFolder.empty());
    EXPECT_FALSE(f.XmlFolder.empty());
}

// The game lookup checks and records the folder in that one form, whichever source gave it.
TEST_F(FolderModelTest, TheRecordHoldsTheNormalFolderFromEverySource) {
    const Roots roots = test::RootsIn(dir_ / "user");
    const ProgramRecord record = ProgramRecord::ForUser(roots);
    const struct {
        const char* what;
        std::optional<fs::path> chosen;   // --game
        std::string recorded;             // GameLocation before the start
        std::optional<fs::path> browsed;  // the folder browser's answer
    } cases[] = {
        {"--game", Relative(dir_ / "link") + "/", "", std::nullopt},
        {"a record in another form", std::nullopt, dir_.Path().string() + "/link/../game/", std::nullopt},
        {"the folder browser", std::nullopt, "", dir_ / "real" / "game" / "Bin" / ".."},
    };
    int starts = 0;
    for (const auto& c : cases) {
        std::error_code ec;
        fs::remove(record.File(), ec);
        if (!c.recorded.empty())
            test::WriteText(record.File(), std::string("[") + kProgramKey + "]\nGameLocation=" + c.recorded + "\n");
        Roots r = roots;
        r.runtimeDir = dir_ / ("run" + std::to_string(++starts));  // each start is a new process to the lock
        test::UiRecorder ui;
        ui.folderAnswer = c.browsed;
        EXPECT_EQ(LocateGame(r, c.chosen, ui.Ui()), game_) << c.what;
        EXPECT_EQ(record.Read(kGameLocation), game_.string()) << c.what;
        EXPECT_EQ(ui.folderRequests, c.browsed ? 1 : 0) << c.what;
    }
}

}  // namespace
}  // namespace orv::platform
