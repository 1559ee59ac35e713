// orvelin-cli prepare killed with SIGKILL at many moments of a run that replaces one game's
// data set by another's: at named points of the run (each step, the extractor at work, the
// saves of the data files, the buff step, every stage of the swap) and at timed moments.
// After each kill the data folder holds the old set or the new one, or a swap whose journal
// is written; after the next start (a reading command) exactly the old or the new set, no
// temporary file and no extractor process; and the next run succeeds.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "data_sets.h"
#include "dataset/names.h"

namespace orv::integration {
namespace {

using Clock = std::chrono::steady_clock;

// The moments named by the program's pause points, in the order a run passes them: during the
// steps, and during the swap that the last step starts.
const char* const kStepPoints[] = {
    "step:GetMainDataFromGame",
    "extract:data25.rda",
    "save:assets.xml",
    "step:ExtractMainDataFromAssetsXML",
    "save:ProductPool.xml",
    "step:CreateIconFiles",
    "extract:data2.rda",
    "step:LoadAssets",
    "step:CreateCrafterProfile",
    "save:NPCAssets.xml",
    "step:CreateCraftableItemAssets",
    "step:CreateShortItemList",
    "save:NPCShortItemAssets.xml",
    "save:BUFFIDLIST.TXT",
    "step:LoadAssets#2",
    "step:CreateBuffList",
    "buff:appended",
    "save:NPCFullItemAssets.xml",
    "step:CopyTheIcons",
    "save:icon_airship.dds",
    "step:ConvertTheImages",
    "save:icon_airship.png",
    "step:CollectTextGuids",
    "step:CreateGermanPool",
    "save:GermanPool.xml",
    "step:RemoveWork",
};
const char* const kSwapPoints[] = {
    "step:SwapIn",     "save:ORIGIN.txt",       "swap:begin",           "save:SWAP.txt",
    "swap:journal",    "swap:moved-XML",        "swap:placed-XML",      "swap:moved-ICO",
    "swap:placed-ICO", "swap:previous-removed", "swap:previous-placed", "swap:staging-removed",
};
// Timed kills, as fractions of the time a whole run takes.
const double kTimedFractions[] = {0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 0.95};

// The current and the previous set, without the staging set and the journal of a swap under way.
Files DataFolder(const fs::path& root) {
    Files files = DataSetFiles(root);
    std::erase_if(files, [](const auto& f) {
        const std::string& name = f.first;
        return !(name.rfind("XML/", 0) == 0 || name.rfind("ICO/", 0) == 0 || name.rfind("PREV/", 0) == 0);
    });
    return files;
}

// Only the current set.
Files Current(Files files) {
    std::erase_if(files, [](const auto& f) { return f.first.rfind("PREV/", 0) == 0; });
    return files;
}

// The running processes whose program is `program`.
std::vector<std::string> ProcessesOf(const fs::path& program) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        std::error_code linkEc;
        const fs::path exe = fs::read_symlink(entry.path() / "exe", linkEc);
        if (!linkEc && exe == program) found.push_back(entry.path().filename().string());
    }
    return found;
}

class KillTest : public ::testing::Test {
protected:
    // The old set: game A (without data27.rda, so with data25's older assets, and without a
    // version in its game program) over the sample game's set, which is its previous set. The
    // new set: the sample game's, with A's set as the previous one.
    static void SetUpTestSuite() {
        scratch_ = new ScratchFolder("orvelin-kill");
        const fs::path gameA = CopySampleGame(scratch_->Path() / "game A");
        fs::remove(gameA / "maindata" / "data27.rda");
        fs::resize_file(gameA / "Bin" / "Win64" / "Anno1800.exe", 0);
        const fs::path root = Template();
        ASSERT_EQ(Prepare(SampleGameDir(), root).exitCode, 0);
        ASSERT_EQ(Prepare(gameA, root).exitCode, 0);
        old_ = new Files(DataFolder(root));

        const fs::path reference = scratch_->Path() / "reference";
        fs::copy(root, reference, fs::copy_options::recursive);
        const auto start = Clock::now();
        ASSERT_EQ(Prepare(SampleGameDir(), reference).exitCode, 0);
        runTime_ = Clock::now() - start;
        new_ = new Files(WithoutMadeTime(DataFolder(reference)));
        ASSERT_NE(WithoutMadeTime(*old_), *new_);
    }
    static void TearDownTestSuite() {
        delete old_;
        delete new_;
        delete scratch_;
    }
    static fs::path Template() { return scratch_->Path() / "template"; }

    enum class Seen { Old, New, Neither };
    static Seen SetIn(const fs::path& root) {
        const Files now = DataFolder(root);
        if (now == *old_) return Seen::Old;
        // The replaced set became the previous one byte for byte, its record included.
        const bool previousExact =
            now.count("PREV/XML/ORIGIN.txt") && now.at("PREV/XML/ORIGIN.txt") == old_->at("XML/ORIGIN.txt");
        return WithoutMadeTime(now) == *new_ && previousExact ? Seen::New : Seen::Neither;
    }

    // Starts a run over the sample game in a fresh copy of the old root and kills it when it
    // stops at `point` (named), or after `delay` (timed). False when the run ended before.
    bool KillRun(const fs::path& root, const std::string& point, std::chrono::milliseconds delay) {
        fs::copy(Template(), root, fs::copy_options::recursive);
        const fs::path signal = root.string() + ".paused";
        std::vector<std::string> env;
        if (!point.empty()) env = {"ORVELIN_PAUSE_AT=" + point, "ORVELIN_PAUSE_SIGNAL=" + signal.string()};
        const int pid =
            StartProgram(ORVELIN_CLI, {"prepare", "--game", SampleGameDir().string(), "--root", root.string()}, env);
        if (pid <= 0) return false;
        const auto deadline = Clock::now() + (point.empty() ? delay : std::chrono::milliseconds(60000));
        int status = 0;
        bool ended = false;
        while (Clock::now() < deadline && !(point.size() && fs::exists(signal))) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                ended = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(point.empty() ? 1 : 5));
        }
        if (ended) return false;
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return true;
    }

    // What must hold after a kill, after the next start and after the next run. A kill before
    // the swap began leaves the old set.
    void Check(const fs::path& root, bool beforeTheSwap = false) {
        const bool swapUnderWay = fs::exists(root / "XMLN" / dataset::kJournalFile);
        const Seen afterKill = SetIn(root);
        if (beforeTheSwap) {
            EXPECT_EQ(afterKill, Seen::Old);
            EXPECT_FALSE(swapUnderWay);
        } else if (!swapUnderWay) {
            EXPECT_NE(afterKill, Seen::Neither) << "a mixed data set after the kill";
        }

        const fs::path extractor = root / "XMLN" / "BIN" / "extract";
        std::vector<std::string> extractors = ProcessesOf(extractor);
        for (int i = 0; i < 100 && !extractors.empty(); ++i) {  // the kernel's kill reaches it at once
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            extractors = ProcessesOf(extractor);
        }
        EXPECT_TRUE(extractors.empty()) << "extractor left running: " << ::testing::PrintToString(extractors);

        // Every command that reads the root repairs it first; the kills take turns between the
        // item list's commands and the comparison with the previous set.
        static int kills = 0;
        const char* reader = ++kills % 2 ? "filters" : "changes";
        const ProgramOutput read = RunCli({reader, "--root", root.string()});
        EXPECT_EQ(read.exitCode, 0) << read.err;
        const Seen afterStart = SetIn(root);
        EXPECT_EQ(afterStart, swapUnderWay ? Seen::New : afterKill) << "after the next start";
        EXPECT_TRUE(Leftovers(root).empty()) << ::testing::PrintToString(Leftovers(root));

        const ProgramOutput run = Prepare(SampleGameDir(), root);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(Current(WithoutMadeTime(DataFolder(root))) == Current(*new_)) << "after the next run";
        if (afterStart == Seen::Old) {
            EXPECT_EQ(SetIn(root), Seen::New) << "after the next run";
        }
        EXPECT_TRUE(Leftovers(root).empty()) << ::testing::PrintToString(Leftovers(root));
    }

    template <std::size_t N>
    void KillAt(const char* const (&points)[N], bool beforeTheSwap) {
        int n = 0;
        for (const char* point : points) {
            SCOPED_TRACE(point);
            const fs::path root = scratch_->Path() / ("named " + std::to_string(++n));
            ASSERT_TRUE(KillRun(root, point, {})) << "the run never came to " << point;
            Check(root, beforeTheSwap);
            fs::remove_all(root);
        }
    }

    static ScratchFolder* scratch_;
    static Files* old_;
    static Files* new_;
    static Clock::duration runTime_;
};
ScratchFolder* KillTest::scratch_ = nullptr;
Files* KillTest::old_ = nullptr;
Files* KillTest::new_ = nullptr;
Clock::duration KillTest::runTime_{};

TEST_F(KillTest, DuringTheStepsTheDataSetIsTheOldOneAndTheNextRunSucceeds) { KillAt(kStepPoints, true); }

TEST_F(KillTest, DuringTheSwapTheDataSetIsOldOrNewAndTheNextRunSucceeds) { KillAt(kSwapPoints, false); }

TEST_F(KillTest, AtTimedMomentsTheDataSetIsOldOrNewAndTheNextRunSucceeds) {
    int n = 0;
    for (const double fraction : kTimedFractions) {
        const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(runTime_ * fraction);
        SCOPED_TRACE(::testing::Message() << "killed after " << delay.count() << " ms");
        const fs::path root = scratch_->Path() / ("timed " + std::to_string(++n));
        if (KillRun(root, "", delay)) Check(root);  // a run that was quicker this time is no kill
        fs::remove_all(root);
    }
}

}  // namespace
}  // namespace orv::integration
