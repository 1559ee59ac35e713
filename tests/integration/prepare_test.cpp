// The preparation run over the sample game, twice into empty folders: the same files byte for
// byte each time, equal to the default data the build prepared, and nothing left over. Once
// more with both folders given as a player may type them, relative to the current folder.
#include <gtest/gtest.h>

#include <regex>

#include "base/text.h"
#include "dataset/names.h"
#include "dataset/origin.h"
#include "platform/folders.h"
#include "platform/game_version.h"
#include "prepared_data.h"
#include "run_program.h"

namespace orv::integration {
namespace {

// `folder` relative to the current folder, in the form `tail` gives it.
std::string Relative(const fs::path& folder, const char* tail) {
    return (fs::relative(folder, fs::current_path()) / tail).string();
}

class PrepareTwice : public ::testing::Test {
protected:
    struct Run {
        ScratchFolder* folder = nullptr;
        ProgramOutput output;
        platform::Folders Folders() const { return platform::MakeFolders(folder->Path(), {}); }
        void Prepare(const std::string& game, const std::string& root) {
            output = RunCli({"prepare", "--game", game, "--root", root, "--quiet"});
        }
    };

    static void SetUpTestSuite() {
        for (Run* run : {&runs_[0], &runs_[1]}) run->folder = new ScratchFolder("orvelin-prepare");
        // Below the current folder: on Windows the temporary folder may lie on another drive,
        // and no relative path leads there.
        relative_.folder = new ScratchFolder("orvelin-prepare", fs::current_path());
        for (Run& run : runs_) run.Prepare(SampleGameDir().string(), run.folder->Path().string());
        relative_.Prepare(Relative(SampleGameDir() / "maindata", "../"), Relative(relative_.folder->Path(), "./"));
    }
    static void TearDownTestSuite() {
        for (Run* run : {&runs_[0], &runs_[1], &relative_}) delete run->folder;
    }

    static Run runs_[2];
    static Run relative_;
};
PrepareTwice::Run PrepareTwice::runs_[2];
PrepareTwice::Run PrepareTwice::relative_;

// Both folders hold the same files with the same bytes; ORIGIN.txt only says when each set was made.
void ExpectSameFiles(const fs::path& a, const fs::path& b) {
    const std::vector<fs::path> files = FilesBelow(a);
    EXPECT_FALSE(files.empty()) << a;
    EXPECT_EQ(files, FilesBelow(b)) << a << " and " << b;
    for (const fs::path& file : files) {
        if (!fs::exists(b / file) || file == dataset::kOriginFile) continue;
        EXPECT_TRUE(ReadBytes(a / file) == ReadBytes(b / file)) << file << " differs between " << a << " and " << b;
    }
}

// The data files and the icons below both working roots are the same.
void ExpectSameData(const platform::Folders& a, const platform::Folders& b) {
    ExpectSameFiles(a.XmlFolder, b.XmlFolder);
    ExpectSameFiles(a.IconFolder, b.IconFolder);
}

TEST_F(PrepareTwice, BothRunsSucceed) {
    for (const Run& run : runs_) {
        EXPECT_EQ(run.output.exitCode, 0) << run.output.err;
        EXPECT_EQ(run.output.out, "");
    }
}

TEST_F(PrepareTwice, GiveIdenticalFiles) { ExpectSameData(runs_[0].Folders(), runs_[1].Folders()); }

TEST_F(PrepareTwice, GiveTheDefaultData) {
    ExpectSameData(runs_[0].Folders(), platform::MakeFolders(DefaultsRoot(), {}));
}

TEST_F(PrepareTwice, RelativeFoldersGiveTheSameFiles) {
    EXPECT_EQ(relative_.output.exitCode, 0) << relative_.output.err;
    ExpectSameData(relative_.Folders(), runs_[0].Folders());
}

TEST_F(PrepareTwice, LeaveNoWorkFiles) {
    for (const Run& run : runs_) {
        const platform::Folders f = run.Folders();
        EXPECT_FALSE(fs::exists(f.OrgFolder));
        EXPECT_FALSE(fs::exists(f.TempFolder));
        for (const fs::path& file : FilesBelow(f.IconFolder)) EXPECT_NE(file.extension(), ".dds") << file;
        EXPECT_FALSE(fs::exists(f.DataRoot / dataset::kStagingFolder));
        EXPECT_FALSE(fs::exists(f.DataRoot / dataset::kJournalFile));
    }
}

// The set records that it came from the game, when it was made and from which game version.
TEST_F(PrepareTwice, RecordWhenAndFromWhichVersion) {
    const std::optional<std::string> version = platform::ReadGameVersion(SampleGameDir());
    ASSERT_TRUE(version);
    const std::regex made("made \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ");
    for (const Run& run : runs_) {
        const std::string origin = ReadBytes(run.Folders().XmlFolder / dataset::kOriginFile);
        const std::vector<std::string> lines = SplitLines(origin);
        ASSERT_EQ(lines.size(), 3u) << origin;
        EXPECT_EQ(lines[0], "game");
        EXPECT_TRUE(std::regex_match(lines[1], made)) << lines[1];
        EXPECT_EQ(lines[2], "version " + *version);
        const dataset::DataSetStamp stamp = dataset::ReadDataSetStamp(run.Folders().XmlFolder);
        EXPECT_EQ(stamp.made, lines[1].substr(5));
        EXPECT_EQ(stamp.version, version);
    }
}

}  // namespace
}  // namespace orv::integration
