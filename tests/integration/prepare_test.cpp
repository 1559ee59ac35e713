// The preparation run over the sample game, twice into empty folders: the same files byte for
// byte each time, equal to the default data the build prepared, and nothing left over.
#include <gtest/gtest.h>

#include "prepared_data.h"
#include "run_program.h"

namespace orv::integration {
namespace {

class PrepareTwice : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (auto& run : runs_) {
            run.folder = new ScratchFolder("orvelin-prepare");
            run.output = RunCli({"prepare", "--game", SampleGameDir().string(), "--root", run.folder->Path().string(),
                                 "--quiet"});
        }
    }
    static void TearDownTestSuite() {
        for (auto& run : runs_) delete run.folder;
    }

    struct Run {
        ScratchFolder* folder = nullptr;
        ProgramOutput output;
        fs::path Xmln() const { return folder->Path() / "XMLN"; }
    };
    static Run runs_[2];
};
PrepareTwice::Run PrepareTwice::runs_[2];

// Both folders hold the same files with the same bytes.
void ExpectSameFiles(const fs::path& a, const fs::path& b) {
    const std::vector<fs::path> files = FilesBelow(a);
    EXPECT_FALSE(files.empty()) << a;
    EXPECT_EQ(files, FilesBelow(b)) << a << " and " << b;
    for (const fs::path& file : files) {
        if (!fs::exists(b / file)) continue;
        EXPECT_TRUE(ReadBytes(a / file) == ReadBytes(b / file)) << file << " differs between " << a << " and " << b;
    }
}

TEST_F(PrepareTwice, BothRunsSucceed) {
    for (const Run& run : runs_) {
        EXPECT_EQ(run.output.exitCode, 0) << run.output.err;
        EXPECT_EQ(run.output.out, "");
    }
}

TEST_F(PrepareTwice, GiveIdenticalFiles) {
    for (const char* folder : {"XML", "ICO"}) ExpectSameFiles(runs_[0].Xmln() / folder, runs_[1].Xmln() / folder);
}

TEST_F(PrepareTwice, GiveTheDefaultData) {
    for (const char* folder : {"XML", "ICO"}) ExpectSameFiles(runs_[0].Xmln() / folder, DefaultsRoot() / "XMLN" / folder);
}

TEST_F(PrepareTwice, LeaveNoWorkFiles) {
    for (const Run& run : runs_) {
        EXPECT_FALSE(fs::exists(run.Xmln() / "ORG"));
        EXPECT_FALSE(fs::exists(run.Xmln() / "TMP"));
        for (const fs::path& file : FilesBelow(run.Xmln() / "ICO"))
            EXPECT_NE(file.extension(), ".dds") << file;
        EXPECT_EQ(ReadBytes(run.Xmln() / "XML" / "ORIGIN.txt"), "game\r\n");
    }
}

}  // namespace
}  // namespace orv::integration
