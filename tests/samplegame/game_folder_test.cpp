// The built sample game folder: which archive holds which file, block kinds, the stale copies of
// assets.xml, and that the tool writes the same bytes on every run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "base/files.h"
#include "built_game.h"
#include "platform/game_version.h"
#include "platform/locate_game.h"
#include "rda/bytes.h"
#include "rda/filter.h"
#include "rda/format.h"
#include "sample_game.h"
#include "tools/samplegame/game_plan.h"
#include "tools/samplegame/game_program.h"

extern char** environ;

namespace orv::samplegame_test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAssets = "data/config/export/main/asset/assets.xml";
constexpr const char* kTexts = "data/config/gui/texts_german.xml";
constexpr const char* kEnglishTexts = "data/config/gui/texts_english.xml";

std::string ReadEntry(const std::string& archive, const char* path) {
    rda::Archive& a = Game().Open(archive);
    const rda::Entry* e = a.Find(path);
    return e ? a.Read(*e) : std::string();
}

// The flags of every block along the chain, deleted ones included (the reader hides those).
std::vector<uint32_t> BlockFlags(const fs::path& archive) {
    const std::string bytes = ReadFile(archive);
    std::vector<uint32_t> flags;
    for (uint64_t at = rda::LoadLe<uint64_t>(bytes.data() + rda::kFirstBlockField); at < bytes.size();
         at = rda::LoadLe<uint64_t>(bytes.data() + at + rda::kBlockNext))
        flags.push_back(rda::LoadLe<uint32_t>(bytes.data() + at + rda::kBlockFlags));
    return flags;
}

std::string Value(const std::string& xml, const char* query) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(xml.data(), xml.size()));
    return doc.select_node(query).node().text().get();
}

TEST(BuiltGame, HasTheGameFoldersShape) {
    const fs::path exe = Game().folder / "Bin" / "Win64" / "Anno1800.exe";
    ASSERT_TRUE(fs::is_regular_file(exe));
    EXPECT_LE(fs::file_size(exe), 4096u);
    EXPECT_EQ(platform::ReadFileVersion(exe), samplegame::kGameVersionText);
    EXPECT_TRUE(platform::IsGameFolder(Game().folder));
    std::vector<std::string> names = Game().archiveNames;
    rda::SortNatural(names);
    const std::vector<std::string> expected = {"data2.rda",  "data10.rda", "data24.rda",
                                               "data25.rda", "data26.rda", "data27.rda"};
    EXPECT_EQ(names, expected);  // data10 sorts after data2
}

TEST(BuiltGame, EachXmlFileLiesInItsArchives) {
    struct Case {
        const char* path;
        std::set<std::string> archives;
    };
    const Case cases[] = {
        {kAssets, {"data25.rda", "data27.rda"}},
        {kTexts, {"data26.rda"}},
        {kEnglishTexts, {"data26.rda"}},
    };
    for (const Case& c : cases)
        for (const std::string& name : Game().archiveNames)
            EXPECT_EQ(Game().Open(name).Find(c.path) != nullptr, c.archives.count(name) == 1)
                << c.path << " in " << name;
}

TEST(BuiltGame, CurrentFilesAreTheSourcesByteForByte) {
    EXPECT_EQ(ReadEntry("data27.rda", kAssets), Sample().assetsBytes);
    EXPECT_EQ(ReadEntry("data26.rda", kTexts), Sample().textsBytes);
    EXPECT_EQ(ReadEntry("data26.rda", kEnglishTexts), Sample().englishBytes);
}

TEST(BuiltGame, OlderReleaseInData25DiffersInOneValue) {
    const std::string older = ReadEntry("data25.rda", kAssets);
    ASSERT_EQ(older.size(), Sample().assetsBytes.size());
    EXPECT_NE(older, Sample().assetsBytes);
    const char* price = "//Assets/Asset[Values/Standard/GUID='112548']/Values/Item/TradePrice";
    EXPECT_EQ(Value(older, price), "64000");
    EXPECT_EQ(Value(Sample().assetsBytes, price), "80000");
}

TEST(BuiltGame, DeletedBlockInData27IsNotListed) {
    const std::vector<uint32_t> flags = BlockFlags(Game().folder / "maindata" / "data27.rda");
    const std::vector<uint32_t> expected = {rda::kCompressed, rda::kCompressed | rda::kDeleted};
    EXPECT_EQ(flags, expected);
    rda::Archive& data27 = Game().Open("data27.rda");
    ASSERT_EQ(data27.Entries().size(), 1u);
    EXPECT_EQ(data27.Entries()[0].block, 0u);
}

TEST(BuiltGame, MixesCompressedPlainAndMemoryResidentBlocks) {
    std::set<uint32_t> kinds;
    std::set<uint64_t> stamps;
    for (const auto& [name, archive] : Game().archives)
        for (const rda::Entry& e : archive->Entries()) {
            kinds.insert(e.flags);
            stamps.insert(e.timestamp);
        }
    const std::set<uint32_t> expected = {0, rda::kCompressed, rda::kCompressed | rda::kMemoryResident};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(stamps, std::set<uint64_t>{samplegame::kEntryTimestamp});
}

// Runs the tool into a scratch folder and compares every file with the built game.
class ToolRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("orvelin-samplegame-" + std::to_string(std::random_device()()));
    }
    void TearDown() override { fs::remove_all(dir_); }

    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), ORVELIN_SAMPLEGAME_TOOL);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) return -1;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir_;
};

TEST_F(ToolRun, WritesTheSameBytesOnEveryRun) {
    // A leftover archive of an earlier, larger game must go.
    fs::create_directories(dir_ / "maindata");
    std::ofstream(dir_ / "maindata" / "data3.rda") << "left over";
    ASSERT_EQ(Run({dir_.string()}), 0);
    std::set<std::string> written;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir_)) {
        if (!e.is_regular_file()) continue;
        const fs::path relative = fs::relative(e.path(), dir_);
        written.insert(relative.generic_string());
        EXPECT_EQ(ReadFile(e.path()), ReadFile(Game().folder / relative)) << relative;
    }
    EXPECT_EQ(written.size(), Game().archiveNames.size() + 1);  // the archives and the program
    EXPECT_FALSE(written.count("maindata/data3.rda"));
}

TEST_F(ToolRun, RefusesBadCommandLinesAndMissingSources) {
    EXPECT_EQ(Run({}), 2);
    EXPECT_EQ(Run({dir_.string(), "--seed", "x"}), 2);
    EXPECT_EQ(Run({dir_.string(), "--data", (dir_ / "nowhere").string()}), 1);
    EXPECT_FALSE(fs::exists(dir_ / "maindata"));
}

}  // namespace
}  // namespace orv::samplegame_test
