#include <gtest/gtest.h>

#include "base/path_text.h"
#include "game_data.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/tools_install.h"
#include "prep/steps.h"
#include "prep_fixture.h"

namespace orv::prep::test {
namespace {

using Extraction = PrepTest;

const char* kAssetsPath = "data/config/export/main/asset/assets.xml";
const char* kTextsPath = "data/config/gui/texts_german.xml";

TEST_F(Extraction, ParameterTextQuotesEveryValue) {
    Folders f;
    f.bin = "/opt/Orvelin Program/XMLN/BIN";
    f.mainData = "/games/Anno 1800/maindata";
    f.temp = "/opt/Orvelin Program/XMLN/TMP/";
    // Joined with the system's separator.
    const std::string script = PathToUtf8(f.bin / "cb7.bms");
    const auto archive = [&](const char* name) { return PathToUtf8(f.mainData / name); };
    EXPECT_EQ(ExtractorParameterText(f, kAssetsFilter, "data24.rda"),
              "-f \"*data\\config\\export\\main\\asset\\assets.xml\" -o -Q -R \"" + script + "\" \"" +
                  archive("data24.rda") + "\" \"/opt/Orvelin Program/XMLN/TMP\"");
    EXPECT_EQ(ExtractorArguments(f, kIcons3dFilter, "data2.rda"),
              (std::vector<std::string>{"-f", "*data\\ui\\2kimages\\main\\3dicons\\*_0.*", "-o", "-Q", "-R", script,
                                        archive("data2.rda"), "/opt/Orvelin Program/XMLN/TMP"}));
    EXPECT_EQ(ExtractorProgram(f), f.bin / platform::kToolFiles[0]);
}

// The extractor runs in the bin folder: folders given relative to where the program was
// started must reach it absolute.
TEST_F(Extraction, EveryPathHandedToTheExtractorIsAbsolute) {
    const Folders f = Folders::Of(platform::MakeFolders("root/./", "../game/"));
    const std::vector<std::string> args = ExtractorArguments(f, kAssetsFilter, "data24.rda");
    ASSERT_EQ(args.size(), 8u);
    for (const std::string& path : {args[5], args[6], args[7], ExtractorProgram(f).string()})
        EXPECT_TRUE(fs::path(path).is_absolute()) << path;
}

TEST_F(Extraction, OnlyData26RunsTheExtractorTwice) {
    // The program's and the game's paths hold blanks; every value reaches the extractor whole.
    ASSERT_NE(folders_.mainData.string().find(' '), std::string::npos);
    ASSERT_NE(folders_.temp.string().find(' '), std::string::npos);
    InstallExtractor();
    WriteArchive("data26.rda", {{kAssetsPath, "<AssetList>26</AssetList>"}, {kTextsPath, "<TextExport/>"}});
    WriteArchive("data30.rda", {{kAssetsPath, "<AssetList>30</AssetList>"}});  // not one of the four
    EXPECT_TRUE(GetMainDataFromGame(Ctx()));
    EXPECT_EQ(Ctx().Gauge(), 6);
    EXPECT_EQ(recorder_.texts, (std::vector<std::string>{"Extrahiere assets.xml in data26.rda",
                                                         "Extrahiere texts_german.xml in data26.rda"}));
    EXPECT_EQ(ReadText(folders_.org / "assets.xml"), "<AssetList>26</AssetList>");
    EXPECT_EQ(ReadText(folders_.org / "texts_german.xml"), "<TextExport/>");
    // No count of the window's pumps here: a busy machine lets the small extraction end before
    // its first wait. RunAndWait's own test shows the pump turning during a longer one.
    EXPECT_TRUE(recorder_.stepFailures.empty());
}

TEST_F(Extraction, TheLastArchiveHoldingTheFileWins) {
    InstallExtractor();
    WriteArchive("data25.rda", {{kAssetsPath, "from 25"}});
    WriteArchive("data27.rda", {{kAssetsPath, "from 27"}});
    WriteArchive("data24.rda", {{kTextsPath, "texts 24"}});
    EXPECT_TRUE(GetMainDataFromGame(Ctx()));
    EXPECT_EQ(ReadText(folders_.org / "assets.xml"), "from 27");
    EXPECT_EQ(ReadText(folders_.org / "texts_german.xml"), "texts 24");
    EXPECT_EQ(Ctx().Gauge(), 18);
}

TEST_F(Extraction, MissingBinFolderFailsOnceAndStillTakesEarlierOutput) {
    WriteArchive("data24.rda", {{kAssetsPath, "new"}});
    WriteText(folders_.temp / kAssetsPath, "left by an earlier run");
    EXPECT_FALSE(GetMainDataFromGame(Ctx()));
    EXPECT_EQ(recorder_.stepFailures.size(), 1u);
    EXPECT_EQ(ReadText(folders_.org / "assets.xml"), "left by an earlier run");
    EXPECT_FALSE(CreateIconFiles(Ctx()));
    EXPECT_EQ(recorder_.stepFailures.size(), 2u);
    EXPECT_EQ(Ctx().Gauge(), 0);
}

TEST_F(Extraction, AMissingExtractorFailsTheStepOncePerArchive) {
    fs::create_directories(folders_.bin);
    WriteArchive("data24.rda", {{kAssetsPath, "x"}});
    WriteArchive("data25.rda", {{kAssetsPath, "y"}});
    EXPECT_FALSE(GetMainDataFromGame(Ctx()));
    const fs::path program = ExtractorProgram(folders_);
    const std::string why = platform::RunAndWait(program, {}, {}, {}).error;  // the system's own words
    EXPECT_EQ(
        recorder_.stepFailures,
        (std::vector<std::string>{"EToolErrorDas Archiv data24.rda konnte nicht gelesen werden: Das Programm \"" +
                                      PathToUtf8(program) + "\" kann nicht gestartet werden: " + why,
                                  "EToolErrorDas Archiv data25.rda konnte nicht gelesen werden: Das Programm \"" +
                                      PathToUtf8(program) + "\" kann nicht gestartet werden: " + why}));
    EXPECT_FALSE(fs::exists(folders_.org / "assets.xml"));
    EXPECT_EQ(Ctx().Gauge(), 12);  // the passes went on
    ASSERT_EQ(Ctx().Failures().size(), 2u);
    EXPECT_EQ(Ctx().Failures()[0].step, "GetMainDataFromGame");
    // The icon step over the same archives reports nothing new, and fails all the same.
    EXPECT_FALSE(CreateIconFiles(Ctx()));
    EXPECT_EQ(recorder_.stepFailures.size(), 2u);
}

// What the extractor says about a damaged archive fails the step, named after the archive;
// the other archives are read all the same, and a missing one is no failure.
TEST_F(Extraction, ADamagedArchiveFailsTheStepWithTheExtractorsMessage) {
    InstallExtractor();
    WriteArchive("data25.rda", {{kAssetsPath, "older"}});
    WriteArchive("data26.rda", {{kTextsPath, "texts"}});
    WriteText(folders_.mainData / "data27.rda", "Resource File V2.2 but nothing after it");
    EXPECT_FALSE(GetMainDataFromGame(Ctx()));
    ASSERT_EQ(recorder_.stepFailures.size(), 1u);
    const std::string& report = recorder_.stepFailures[0];
    EXPECT_EQ(report.rfind("EArchiveErrorDas Archiv data27.rda konnte nicht gelesen werden: Das Archiv \"", 0), 0u)
        << report;
    EXPECT_NE(report.find("beschädigt"), std::string::npos) << report;
    EXPECT_EQ(report.find("extract: "), std::string::npos) << report;
    EXPECT_EQ(ReadText(folders_.org / "assets.xml"), "older");
    EXPECT_EQ(ReadText(folders_.org / "texts_german.xml"), "texts");
}

TEST_F(Extraction, IconTexturesOneFolderDownAreCollectedTwoDownAreNot) {
    InstallExtractor();
    const std::string d3 = "data/ui/2kimages/main/3dicons/";
    const std::string d2 = "data/ui/2kimages/main/icons/";
    WriteArchive("data2.rda", {{d3 + "icon_top_0.dds", "top"},
                               {d3 + "machine_items/icon_sub_0.dds", "sub"},
                               {d3 + "machine_items/deeper/icon_deep_0.dds", "deep"},
                               {d3 + "icon_top_1.dds", "lod 1"},
                               {d2 + "icon_flat_0.dds", "old flat"}});
    WriteArchive("data10.rda", {{d2 + "icon_flat_0.dds", "new flat"}});
    EXPECT_TRUE(CreateIconFiles(Ctx()));
    EXPECT_EQ(FileNames(folders_.iconStaging),
              (std::vector<std::string>{"icon_flat_0.dds", "icon_sub_0.dds", "icon_top_0.dds"}));
    // data10 comes after data2, as the game lets the higher-numbered archive override.
    EXPECT_EQ(ReadText(folders_.iconStaging / "icon_flat_0.dds"), "new flat");
    EXPECT_EQ(Ctx().Gauge(), 4);
    EXPECT_EQ(recorder_.texts,
              (std::vector<std::string>{"Extrahiere 3D Icons in data2.rda", "Extrahiere 3D Icons in data10.rda",
                                        "Extrahiere 2D Icons in data2.rda", "Extrahiere 2D Icons in data10.rda"}));
}

}  // namespace
}  // namespace orv::prep::test
