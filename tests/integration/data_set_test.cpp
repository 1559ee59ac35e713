// orvelin-cli prepare replaces the data set whole or not at all: a damaged archive fails the
// run and leaves the current and the previous set byte for byte; a completed run keeps the
// set it replaces as the previous one when that came from a game.
#include <gtest/gtest.h>

#include "base/text.h"
#include "data_sets.h"
#include "dataset/names.h"
#include "dataset/origin.h"

namespace orv::integration {
namespace {

class DataSets : public ::testing::Test {
protected:
    // A working root after two runs over the sample game: the second run's set is current,
    // the first one's the previous set.
    static void SetUpTestSuite() {
        scratch_ = new ScratchFolder("orvelin-datasets");
        const fs::path root = Template();
        ASSERT_EQ(Prepare(SampleGameDir(), root).exitCode, 0);
        firstRun_ = new Files(DataSetFiles(root));
        ASSERT_EQ(Prepare(SampleGameDir(), root).exitCode, 0);
    }
    static void TearDownTestSuite() {
        delete firstRun_;
        delete scratch_;
    }
    static fs::path Template() { return scratch_->Path() / "template"; }

    // A copy of the template root for one test.
    fs::path Root(const std::string& name) const {
        const fs::path root = scratch_->Path() / name;
        fs::copy(Template(), root, fs::copy_options::recursive);
        return root;
    }

    static ScratchFolder* scratch_;
    static Files* firstRun_;
};
ScratchFolder* DataSets::scratch_ = nullptr;
Files* DataSets::firstRun_ = nullptr;

TEST_F(DataSets, ASecondRunKeepsTheFirstRunsSetAsThePreviousOne) {
    const Files now = DataSetFiles(Template());
    for (const auto& [name, bytes] : *firstRun_) {
        ASSERT_TRUE(now.count("PREV/" + name)) << name;
        EXPECT_TRUE(now.at("PREV/" + name) == bytes) << name;
    }
    EXPECT_EQ(WithoutMadeTime(*firstRun_).at("XML/ORIGIN.txt"), WithoutMadeTime(now).at("XML/ORIGIN.txt"));
    EXPECT_TRUE(Leftovers(Template()).empty()) << ::testing::PrintToString(Leftovers(Template()));
}

// data27.rda damaged in the ways a broken download or a full disk leaves it, while data25.rda
// still holds an older assets.xml that the run must not take instead.
TEST_F(DataSets, ADamagedArchiveFailsTheRunAndKeepsBothSets) {
    const struct {
        const char* name;
        void (*damage)(const fs::path&);
    } cases[] = {
        {"cut", [](const fs::path& a) { CutArchive(a, 5000); }},
        {"garbage", FillWithGarbage},
        {"damaged compressed entry", DamageCompressedEntry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path game = CopySampleGame(scratch_->Path() / (std::string("game ") + c.name));
        c.damage(game / "maindata" / "data27.rda");
        const fs::path root = Root(c.name);
        const Files before = DataSetFiles(root);

        const ProgramOutput run = Prepare(game, root);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        const std::string report = "Das Spielarchiv data27.rda ist beschädigt. Prüfen Sie die Spieldateien";
        EXPECT_NE(run.err.find(report), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Die Datenvorbereitung ist fehlgeschlagen; die bisherigen Daten bleiben unverändert."),
                  std::string::npos)
            << run.err;
        EXPECT_TRUE(DataSetFiles(root) == before) << "the data set changed";
        EXPECT_TRUE(Leftovers(root).empty()) << ::testing::PrintToString(Leftovers(root));
    }
}

// Without the archive of the region pictures the run goes through as it always did; the
// missing textures are listed and the two pictures are missing.
TEST_F(DataSets, AGameWithoutData24PreparesAsBefore) {
    const fs::path game = CopySampleGame(scratch_->Path() / "game without data24");
    fs::remove(game / "maindata" / "data24.rda");
    const fs::path root = scratch_->Path() / "without data24";
    const ProgramOutput run = Prepare(game, root);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    Files expected = WithoutMadeTime(DataSetFiles(Template()));
    std::erase_if(expected, [](const auto& file) { return file.first.rfind("PREV/", 0) == 0; });
    expected.erase("ICO/icon_dlc_passage_128.png");
    expected.erase("ICO/icon_dlc_sunken_treasure.png");
    EXPECT_TRUE(WithoutMadeTime(DataSetFiles(root)) == expected);
}

// The default data never becomes a previous set.
TEST_F(DataSets, ARunOverTheDefaultDataKeepsNoPreviousSet) {
    const fs::path root = scratch_->Path() / "over the defaults";
    fs::create_directories(root / "XMLN");
    fs::copy(DefaultsXml(), root / "XMLN" / "XML", fs::copy_options::recursive);
    fs::copy(DefaultsIcons(), root / "XMLN" / "ICO", fs::copy_options::recursive);
    dataset::WriteDefaultsOrigin(root / "XMLN" / "XML", "0123456789abcdef");
    const ProgramOutput run = Prepare(SampleGameDir(), root);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(dataset::ReadDataOrigin(root / "XMLN" / "XML"), dataset::DataOrigin::Game);
    EXPECT_FALSE(fs::exists(root / "XMLN" / dataset::kPreviousFolder));
}

}  // namespace
}  // namespace orv::integration
