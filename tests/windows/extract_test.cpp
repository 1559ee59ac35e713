// extract.exe over the sample game's archives with the filters of a preparation run, with a
// game folder and a working root whose names hold umlauts, blanks and a letter outside the
// ANSI code page.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/folders.h"
#include "platform/process.h"
#include "rda/archive.h"
#include "rda/filter.h"
#include "windows_support.h"

namespace orv::windows_test {
namespace {

// The preparation run's passes: the filter and the archives it reads, in their order.
const std::vector<std::string> kMainArchives = {"data24.rda", "data25.rda", "data26.rda", "data27.rda"};
const std::string kAssetsFilter = "*data\\config\\export\\main\\asset\\assets.xml";
const std::string kTextsFilter = "*data\\config\\gui\\texts_german.xml";
const std::string kIcons3dFilter = "*data\\ui\\2kimages\\main\\3dicons\\*_0.*";
const std::string kIcons2dFilter = "*data\\ui\\2kimages\\main\\icons\\*_0.*";

class SampleGameExtraction : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path sample = PathFromUtf8(ORVELIN_SAMPLEGAME_DIR) / "maindata";
        ASSERT_TRUE(fs::is_directory(sample)) << "build the sample game on the Linux side first";
        const fs::path awkward = scratch_ / PathFromUtf8(kAwkwardName);
        folders_ = platform::MakeFolders(awkward / "Orvelin Übung", awkward / "Spiele Ärger" / "Anno 1800");
        fs::create_directories(folders_.MainDataFolder);
        for (const auto& entry : fs::directory_iterator(sample))
            if (entry.path().extension() == ".rda") {
                fs::copy_file(entry.path(), folders_.MainDataFolder / entry.path().filename());
                archives_.push_back(entry.path().filename().string());
            }
        rda::SortNatural(archives_);
        const fs::path extract = PathFromUtf8(ORVELIN_EXTRACT);
        fs::create_directories(folders_.BinFolder);
        fs::copy_file(extract, folders_.BinFolder / "extract.exe");
        fs::copy_file(extract.parent_path() / "cb7.bms", folders_.BinFolder / "cb7.bms");
        fs::create_directories(folders_.TempFolder);
    }

    // One pass: the extractor once per archive that is there, as the preparation run starts it.
    void Pass(const std::string& filter, const std::vector<std::string>& archives) {
        for (const std::string& name : archives) {
            if (!fs::exists(folders_.MainDataFolder / name)) continue;
            const platform::RunResult run =
                platform::RunAndWait(folders_.BinFolder / "extract.exe",
                                     {"-f", filter, "-o", "-Q", "-R", PathToUtf8(folders_.BinFolder / "cb7.bms"),
                                      PathToUtf8(folders_.MainDataFolder / name), PathToUtf8(folders_.TempFolder)},
                                     folders_.BinFolder, {});
            ASSERT_TRUE(run.started) << run.error;
            EXPECT_EQ(run.exitCode, 0) << name << ": " << run.message;
            EXPECT_EQ(run.message, "");
        }
    }

    // What the pass must write: every matching inner path, with the bytes of the last archive
    // in the pass's order that holds it.
    std::map<std::string, std::string> Expected(const std::string& filter, const std::vector<std::string>& archives) {
        std::map<std::string, std::string> files;
        for (const std::string& name : archives) {
            if (!fs::exists(folders_.MainDataFolder / name)) continue;
            rda::Archive archive(folders_.MainDataFolder / name);
            for (const rda::Entry& entry : archive.Entries())
                if (rda::MatchesFilter(entry.path, filter)) files[rda::InnerPathKey(entry.path)] = archive.Read(entry);
        }
        return files;
    }

    void ExpectWritten(const std::map<std::string, std::string>& expected) {
        for (const auto& [inner, bytes] : expected) {
            const fs::path file = folders_.TempFolder / PathFromUtf8(inner);
            ASSERT_TRUE(fs::is_regular_file(file)) << inner;
            EXPECT_TRUE(scratch_.Read(file) == bytes) << inner;
        }
    }

    test::ScratchFolder scratch_;
    platform::Folders folders_;
    std::vector<std::string> archives_;  // every data*.rda of the game
};

TEST_F(SampleGameExtraction, TheGamesFilesLandBelowTheWorkingRoot) {
    for (const std::string& filter : {kAssetsFilter, kTextsFilter}) {
        const auto expected = Expected(filter, kMainArchives);
        ASSERT_EQ(expected.size(), 1u) << filter;
        Pass(filter, kMainArchives);
        ExpectWritten(expected);
    }
    const std::string assets = scratch_.Read(folders_.TempFolder / "data/config/export/main/asset/assets.xml");
    EXPECT_NE(assets.find("<Asset>"), std::string::npos);
}

TEST_F(SampleGameExtraction, EveryIconTextureOfEveryArchive) {
    std::set<std::string> wanted;
    for (const std::string& filter : {kIcons3dFilter, kIcons2dFilter}) {
        const auto expected = Expected(filter, archives_);
        EXPECT_FALSE(expected.empty()) << filter;
        Pass(filter, archives_);
        ExpectWritten(expected);
        for (const auto& [inner, bytes] : expected) wanted.insert(inner);
    }
    std::set<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(folders_.TempFolder))
        if (entry.is_regular_file())
            written.insert(rda::InnerPathKey(PathToUtf8(fs::relative(entry.path(), folders_.TempFolder))));
    EXPECT_EQ(written, wanted);
}

}  // namespace
}  // namespace orv::windows_test
