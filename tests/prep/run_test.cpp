/*
 * Tests the whole preparation run on a small game made of archives, and the prepare command of the
 * built command-line program on top of it. The Run tests use PrepTest's folders and recorder,
 * which collects progress gauges, progress texts, broken-run messages and step failures; the tests
 * compare these with exact lists. A run builds data files into folders_.xml and icons into
 * folders_.icon. It must keep the previous set whenever a step fails, remove its work folders
 * unless keepWork is set, and clear temporary leftovers and stray extractor processes from earlier
 * runs.
 */
#ifdef _WIN32
// Processes started and ended beside the run: tests/windows.
#else
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

// The process environment, passed unchanged to posix_spawn for the user's own program.
extern char** environ;
#endif

#include <gtest/gtest.h>

#include <map>

#include "dataset/origin.h"
#include "game_data.h"
#include "platform/process.h"
#include "prep/run.h"
#include "prep/steps.h"
#include "prep_fixture.h"
#include "texture/texture.h"

namespace orv::prep::test {
namespace {

// Paths inside the archives; the same paths under folders_.temp are where extraction leaves its
// output.
const char* kAssetsPath = "data/config/export/main/asset/assets.xml";
const char* kTextsPath = "data/config/gui/texts_german.xml";
// The data files a successful run must leave in folders_.xml.
const char* kDataFiles[] = {"GermanPool.xml",  "NPCAssets.xml",      "NPCFullItemAssets.xml", "NPCShortItemAssets.xml",
                            "ProductPool.xml", "ProjectilePool.xml", "TargetPool.xml"};

class Run : public PrepTest {
protected:
    // The standard game in two archives: an older assets.xml in data24 that data27 replaces,
    // and a few icon textures.
    void WriteStandardArchives() {
        const std::string d3 = "data/ui/2kimages/main/3dicons/machine_items/";
        const std::string d2 = "data/ui/2kimages/main/icons/";
        // data24 holds only an empty AssetList, so the run must take data27's assets.xml; the
        // texts exist only in data24.
        WriteArchive("data24.rda", {{kAssetsPath, "<AssetList/>"}, {kTextsPath, StandardTexts()}});
        // icon_scrap is 16×16, so the later check for a 128-wide PNG shows that conversion scales
        // the icons.
        WriteArchive("data27.rda", {{kAssetsPath, StandardAssets()},
                                    {d3 + "icon_diving_bell_3_0.dds", SmallDds()},
                                    {d2 + "icon_scrap_0.dds", SmallDds(16, 16)},
                                    {d2 + "icon_airship_0.dds", SmallDds()}});
    }
};

TEST_F(Run, BuildsEveryDataFileAndCleansUp) {
    InstallExtractor();
    WriteStandardArchives();
    const RunResult result = PreparationRun(Ctx());
    EXPECT_TRUE(result.Succeeded());
    EXPECT_TRUE(recorder_.broken.empty());
    for (const char* file : kDataFiles) EXPECT_TRUE(fs::exists(folders_.xml / file)) << file;
    // No game program in this game: the set says when it was made, but names no version.
    EXPECT_EQ(dataset::ReadDataOrigin(folders_.xml), dataset::DataOrigin::Game);
    EXPECT_TRUE(dataset::ReadDataSetStamp(folders_.xml).made);
    EXPECT_FALSE(dataset::ReadDataSetStamp(folders_.xml).version);
    // NEW, org and temp are work folders; none may outlast a run without keepWork.
    EXPECT_FALSE(fs::exists(folders_.data / "NEW"));
    EXPECT_FALSE(fs::exists(folders_.org));
    EXPECT_FALSE(fs::exists(folders_.temp));
    // PNG names drop the _0 suffix of their textures.
    EXPECT_EQ(FileNames(folders_.icon),
              (std::vector<std::string>{"icon_airship.png", "icon_diving_bell_3.png", "icon_scrap.png"}));
    EXPECT_EQ(texture::ReadPng(folders_.icon / "icon_scrap.png").width, 128);
    EXPECT_EQ(result.missingTextures.size(), 22u);                       // 25 listed icons, 3 textures in the game
    EXPECT_TRUE(fs::exists(folders_.iconStaging / "icon_scrap_0.dds"));  // kept between runs

    // Gauge values in the order reported, ending at 100; together with the texts below they pin
    // the step order, so adding or moving a step changes both lists.
    const std::vector<int> gauges{2, 5, 8, 11, 14, 17, 20, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 100};
    EXPECT_EQ(recorder_.gauges, gauges);
    // Extraction reports once per archive, data24 before data27, for each file or icon group.
    EXPECT_EQ(recorder_.texts,
              (std::vector<std::string>{
                  "Extrahiere assets.xml in data24.rda", "Extrahiere assets.xml in data27.rda",
                  "Extrahiere texts_german.xml in data24.rda", "Extrahiere texts_german.xml in data27.rda",
                  "Extrahiere Product.xml", "Extrahiere ExplodingProjectile.xml", "Extrahiere ItemEffectTargetPool.xml",
                  "Extrahiere 3D Icons in data24.rda", "Extrahiere 3D Icons in data27.rda",
                  "Extrahiere 2D Icons in data24.rda", "Extrahiere 2D Icons in data27.rda", "Extrahiere 3rd_Party.xml",
                  "Erzeuge CraftableItems.xml", "Extrahiere Buffelements to NPCFullItemAssets.xml",
                  "Kopiere Icondateien", "Konvertiere Icondateien", "Erzeuge reduzierte Lokalisierungsdatei.xml",
                  "Erzeuge Pfadstrukturen", "Prozessabschluss"}));
}

TEST_F(Run, TemporaryFilesOfAKilledRunAreRemoved) {
    // Leftover .tmp files with any numeric suffix, as a run killed mid-write leaves them; they
    // must go even without an extractor, when nothing else succeeds.
    const std::vector<fs::path> leftovers{folders_.xml / "NPCFullItemAssets.xml.tmp368834",
                                          folders_.icon / "icon_automaton_2.png.tmp939196",
                                          folders_.iconStaging / "icon_scrap_0.dds.tmp3"};
    for (const fs::path& file : leftovers) WriteText(file, "half");
    PreparationRun(Ctx());
    for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
}

TEST_F(Run, KeepWorkLeavesTheWorkFolders) {
    InstallExtractor();
    WriteStandardArchives();
    EXPECT_TRUE(PreparationRun(Ctx(), {.keepWork = true}).Succeeded());
    // With keepWork the extracted assets.xml, the text GUID list and the unconverted DDS icons
    // stay.
    EXPECT_TRUE(fs::exists(folders_.org / "assets.xml"));
    EXPECT_TRUE(fs::exists(folders_.temp / "TextGUIDS.txt"));
    EXPECT_TRUE(fs::exists(folders_.icon / "icon_scrap.dds"));
}

// The current set as it was before a run, file by file.
std::map<std::string, std::string> SetFiles(const Folders& f) {
    std::map<std::string, std::string> files;
    // Keys join the folder's own name with the file name, e.g. "xml/GermanPool.xml", so both
    // folders fit in one map and two snapshots compare in one equality.
    for (const fs::path& folder : {f.xml, f.icon})
        for (const std::string& name : FileNames(folder))
            files[(folder.filename() / name).string()] = ReadText(folder / name);
    return files;
}

TEST_F(Run, FailedStepsLetTheRunFinishAndKeepTheCurrentSet) {
    WriteText(folders_.xml / "GermanPool.xml", "previous pool");
    WriteText(folders_.icon / "icon_old.png", "previous icon");
    const auto before = SetFiles(folders_);
    // No extractor: both extraction steps fail; the earlier run's output is taken all the same
    // and the run goes on to its end.
    WriteText(folders_.temp / kAssetsPath, StandardAssets());
    WriteText(folders_.temp / kTextsPath, StandardTexts());
    const RunResult result = PreparationRun(Ctx());
    // completed but not replaced: the run reached its end, yet the new set did not take the
    // current one's place.
    EXPECT_TRUE(result.completed);
    EXPECT_FALSE(result.replaced);
    EXPECT_FALSE(result.Succeeded());
    // Only the two extraction steps fail, in run order.
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_EQ(result.failures[0].step, "GetMainDataFromGame");
    EXPECT_EQ(result.failures[1].step, "CreateIconFiles");
    EXPECT_EQ(recorder_.texts.back(), "Prozessabschluss");
    EXPECT_EQ(SetFiles(folders_), before);
    EXPECT_FALSE(fs::exists(folders_.data / "NEW"));
    EXPECT_FALSE(fs::exists(folders_.temp));
    // The summary opens with the failure sentence and has three lines here, with two failures.
    EXPECT_EQ(RunSummary(result).front(),
              "Die Datenvorbereitung ist fehlgeschlagen; die bisherigen Daten bleiben unverändert.");
    EXPECT_EQ(RunSummary(result).size(), 3u);
}

TEST_F(Run, AnEscapingErrorEndsTheRunOnceAndKeepsThePreviousFiles) {
    InstallExtractor();
    // The buff that the echo sounders grant is missing from the game: the buff step breaks.
    std::string assets = StandardAssets();
    // 19 is the length of the searched element, so exactly that element becomes 999999 and the
    // buff with 113412 is no longer found.
    assets.replace(assets.find("<GUID>113412</GUID>"), 19, "<GUID>999999</GUID>");
    WriteArchive("data27.rda", {{kAssetsPath, assets}, {kTextsPath, StandardTexts()}});
    WriteText(folders_.xml / "GermanPool.xml", "previous pool");
    WriteText(folders_.xml / "NPCFullItemAssets.xml", "previous store");
    const auto before = SetFiles(folders_);
    const RunResult result = PreparationRun(Ctx());
    // The error left the step, so the run stopped there, not completed, and reported it once.
    EXPECT_FALSE(result.completed);
    ASSERT_EQ(recorder_.broken.size(), 1u);
    EXPECT_NE(recorder_.broken[0].find("113412"), std::string::npos);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].step, "CreateBuffList");
    EXPECT_EQ(SetFiles(folders_), before);
    EXPECT_FALSE(fs::exists(folders_.data / "NEW"));
    // The buff step's text is the last one, so no later step ran.
    EXPECT_EQ(recorder_.texts.back(), "Extrahiere Buffelements to NPCFullItemAssets.xml");
}

#ifdef _WIN32
// tests/windows has the Windows case.
#else
// Linux processes and their states.
// A process state as the system shows it: 'Z' once it has ended; '?' when it is gone.
char ProcessState(pid_t pid) {
    const std::string stat = ReadText(fs::path("/proc") / std::to_string(pid) / "stat");
    const size_t close = stat.rfind(')');
    // The state letter sits two characters after the last ')'; without a ')' or enough text the
    // result is '?'.
    return close != std::string::npos && stat.size() > close + 2 ? stat[close + 2] : '?';
}

TEST_F(Run, EndsAnExtractorLeftRunningButNotTheUsersOwn) {
    // A long-running program under the extractor's name: one left behind by us, one of the user.
    const fs::path stray = dir_ / "stray" / "EXTRACT";
    fs::create_directories(stray.parent_path());
    fs::copy_file("/bin/sleep", stray);
    // Started through the platform layer like an extractor of an earlier run; the copy started by
    // posix_spawn below bypasses that layer and plays the user's own program.
    const platform::StartResult ours = platform::StartDetached(stray, {"30"}, {});
    ASSERT_TRUE(ours.started) << ours.error;
    std::string path = stray.string(), arg = "30";
    char* argv[] = {path.data(), arg.data(), nullptr};
    pid_t users = 0;
    ASSERT_EQ(posix_spawn(&users, path.c_str(), nullptr, nullptr, argv, environ), 0);

    PreparationRun(Ctx());
    // States are read before the user's copy is killed: ours must be ended and reaped ('?'), the
    // user's must still run, neither gone nor a zombie.
    const char oursAfter = ProcessState(static_cast<pid_t>(ours.pid));
    const char usersAfter = ProcessState(users);
    // Killed and reaped after reading, so no process outlives the test whatever the checks give.
    kill(users, SIGKILL);
    waitpid(users, nullptr, 0);
    EXPECT_EQ(oursAfter, '?');  // ended and collected
    EXPECT_NE(usersAfter, '?');
    EXPECT_NE(usersAfter, 'Z');
    EXPECT_TRUE(platform::StartedProcesses().empty());
}
#endif

TEST_F(Run, AssetsAreLoadedOnceWhileTheFileIsUnchanged) {
    PlaceAssets(AssetsXml({ProductAsset("1", "")}));
    PrepContext& ctx = Ctx();
    // A second Assets() call gives the same document owner, so the file is parsed once; after a
    // new file is placed the next call reloads it, as GUID 2 shows.
    const xml::Node first = ctx.Assets().Root();
    EXPECT_EQ(ctx.Assets().Root().Owner(), first.Owner());
    PlaceAssets(AssetsXml({ProductAsset("1", ""), ProductAsset("2", "")}));
    EXPECT_TRUE(ctx.Assets().Root().Has("//Asset[Values/Standard/GUID='2']"));
}

// The command line: the built orvelin-cli over the same game.
class Cli : public Run {
protected:
    void SetUp() override {
        Run::SetUp();
        // The prepare command accepts the game folder only when this file exists; removing it
        // gives the refusal tested below.
        WriteText(folders_.game / "Bin" / "Win64" / "Anno1800.exe", "MZ");  // what makes the folder the game's
    }
    platform::RunResult Prepare(const std::vector<std::string>& extra) {
        std::vector<std::string> args{"prepare", "--game", folders_.game.string(), "--root", folders_.program.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // Runs the built program with prepare, the game folder, the program root and any extra
        // options; no working folder and no pump.
        return platform::RunAndWait(fs::path(ORVELIN_CLI), args, {}, {});
    }
};

TEST_F(Cli, PrepareFillsTheBinFolderAndSucceeds) {
    WriteStandardArchives();
    // No InstallExtractor here, so the command itself puts the extractor and its script into bin.
    const auto r = Prepare({"--quiet"});
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(fs::exists(ExtractorProgram(folders_)));
    EXPECT_TRUE(fs::exists(folders_.bin / "cb7.bms"));
    EXPECT_EQ(dataset::ReadDataOrigin(folders_.xml), dataset::DataOrigin::Game);
    EXPECT_FALSE(fs::exists(folders_.org));
}

TEST_F(Cli, PrepareKeepsWorkAndFailsWhenAStepFails) {
    WriteArchive("data27.rda", {{kTextsPath, StandardTexts()}});  // no assets.xml anywhere
    // Without assets.xml a step fails: exit code 1, the temp folder stays because of --keep-work,
    // and no ORIGIN.txt marks a new set.
    const auto r = Prepare({"--keep-work"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(fs::exists(folders_.temp));
    EXPECT_FALSE(fs::exists(folders_.xml / "ORIGIN.txt"));
}

// A folder that is not the game's is said so in one sentence, before any step runs.
TEST_F(Cli, PrepareRefusesAFolderThatIsNotTheGames) {
    fs::remove(folders_.game / "Bin" / "Win64" / "Anno1800.exe");
    const auto r = Prepare({});
    EXPECT_EQ(r.exitCode, 1);
    // message is the first line of standard error, so the refusal must be a single line.
    EXPECT_EQ(r.message,
              folders_.game.string() + " ist nicht der Ordner von Anno 1800: darin fehlt Bin/Win64/Anno1800.exe.");
    EXPECT_FALSE(fs::exists(folders_.xml / "ORIGIN.txt"));
}

TEST_F(Cli, PrepareWantsBothFolders) {
    // Without --root the command ends with exit code 2, apart from the 1 of a failed preparation.
    EXPECT_EQ(platform::RunAndWait(fs::path(ORVELIN_CLI), {"prepare", "--game", "x"}, {}, {}).exitCode, 2);
}

}  // namespace
}  // namespace orv::prep::test
