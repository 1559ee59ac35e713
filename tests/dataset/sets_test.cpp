// The swap of a whole data set, and its repair from every state a kill can leave it in.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "base/error.h"
#include "base/files.h"
#include "dataset/names.h"
#include "dataset/origin.h"
#include "dataset/sets.h"
#include "tests/support/scratch_folder.h"

namespace orv::dataset {
namespace {

using Files = std::map<std::string, std::string>;

class Sets : public ::testing::Test {
protected:
    fs::path Root() const { return dir_.Path() / kDataRoot; }

    // Writes a whole set below `setRoot` (XML and ICO); `origin` is the first line of ORIGIN.txt.
    void WriteSet(const fs::path& setRoot, const std::string& tag, const std::string& origin) {
        for (const char* name : kDataFiles)
            dir_.Write(fs::relative(setRoot / kXmlFolder / name, dir_.Path()), tag + name);
        dir_.Write(fs::relative(setRoot / kXmlFolder / kOriginFile, dir_.Path()), origin + "\r\n");
        dir_.Write(fs::relative(setRoot / kIconFolder / (tag + ".png"), dir_.Path()), tag);
    }
    // Every file below the set root's XML and ICO folders, by relative path.
    Files SetAt(const fs::path& setRoot) const {
        Files files;
        for (const char* part : {kXmlFolder, kIconFolder}) {
            const fs::path folder = setRoot / part;
            if (!fs::exists(folder)) continue;
            for (const auto& e : fs::recursive_directory_iterator(folder))
                if (e.is_regular_file()) files[fs::relative(e.path(), setRoot).string()] = ReadFile(e.path());
        }
        return files;
    }
    // Only the current set, the previous set and what the program keeps there otherwise.
    void ExpectNothingLeft() const {
        for (const char* left : {kStagingFolder, kReplacedFolder, kJournalFile})
            EXPECT_FALSE(fs::exists(Root() / left)) << left;
    }

    test::ScratchFolder dir_{"orvelin-sets"};
};

TEST_F(Sets, ASetFromAGameBecomesThePreviousSet) {
    WriteSet(Root() / kPreviousFolder, "older", "game");
    WriteSet(Root(), "old", "game");
    const Files old = SetAt(Root());
    const SetFolders staged = BeginStaging(Root());
    EXPECT_EQ(staged.xml, Root() / kStagingFolder / kXmlFolder);
    WriteSet(Root() / kStagingFolder, "new", "game");
    const Files fresh = SetAt(Root() / kStagingFolder);
    SwapIn(Root(), Replaced::KeptIfFromGame);
    EXPECT_EQ(SetAt(Root()), fresh);
    EXPECT_EQ(SetAt(Root() / kPreviousFolder), old);  // only the last previous set is kept
    ExpectNothingLeft();
}

TEST_F(Sets, OtherSetsAreDropped) {
    const struct {
        const char* origin;
        Replaced replaced;
    } cases[] = {
        {"default 0123", Replaced::KeptIfFromGame}, {"", Replaced::KeptIfFromGame}, {"game", Replaced::Dropped}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origin);
        fs::remove_all(Root());
        WriteSet(Root() / kPreviousFolder, "older", "game");
        const Files older = SetAt(Root() / kPreviousFolder);
        WriteSet(Root(), "old", c.origin);
        BeginStaging(Root());
        WriteSet(Root() / kStagingFolder, "new", "game");
        const Files fresh = SetAt(Root() / kStagingFolder);
        SwapIn(Root(), c.replaced);
        EXPECT_EQ(SetAt(Root()), fresh);
        EXPECT_EQ(SetAt(Root() / kPreviousFolder), older);
        ExpectNothingLeft();
    }
}

TEST_F(Sets, TheFirstSetNeedsNoCurrentOne) {
    BeginStaging(Root());
    WriteSet(Root() / kStagingFolder, "new", "default 0123");
    const Files fresh = SetAt(Root() / kStagingFolder);
    SwapIn(Root(), Replaced::KeptIfFromGame);
    EXPECT_EQ(SetAt(Root()), fresh);
    EXPECT_FALSE(fs::exists(Root() / kPreviousFolder));
    ExpectNothingLeft();
}

TEST_F(Sets, AnIncompleteStagingSetIsNotSwappedIn) {
    WriteSet(Root(), "old", "game");
    const Files old = SetAt(Root());
    BeginStaging(Root());
    fs::remove_all(Root() / kStagingFolder / kIconFolder);
    EXPECT_THROW(SwapIn(Root(), Replaced::KeptIfFromGame), Error);
    EXPECT_EQ(SetAt(Root()), old);
    EXPECT_FALSE(fs::exists(Root() / kJournalFile));
}

// Without a journal a staging set is what a killed run or start left unfinished: it goes, and
// the current and the previous set stay as they are.
TEST_F(Sets, RepairRemovesAnUnfinishedStagingSet) {
    WriteSet(Root() / kPreviousFolder, "older", "game");
    WriteSet(Root(), "old", "game");
    const Files old = SetAt(Root()), older = SetAt(Root() / kPreviousFolder);
    BeginStaging(Root());
    dir_.Write(fs::relative(Root() / kStagingFolder / kXmlFolder / "GermanPool.xml", dir_.Path()), "half");
    dir_.Write(fs::relative(Root() / kXmlFolder / "GermanPool.xml.tmp4711", dir_.Path()), "half");
    dir_.Write(fs::relative(Root() / kDefaultsArchiveFile, dir_.Path()), "zip");
    const RepairReport report = RepairDataSet(Root());
    EXPECT_TRUE(report.removedStaging);
    EXPECT_FALSE(report.finishedSwap);
    EXPECT_EQ(report.temporaries, 1u);
    EXPECT_EQ(SetAt(Root()), old);
    EXPECT_EQ(SetAt(Root() / kPreviousFolder), older);
    EXPECT_FALSE(fs::exists(Root() / kDefaultsArchiveFile));
    ExpectNothingLeft();
    DiscardStaging(Root());  // nothing there: nothing happens
}

// A swap interrupted after its journal, at each of the states between its renames: the repair
// finishes it, and the result is the same as that of a swap that was never interrupted.
TEST_F(Sets, RepairFinishesASwapFromEveryState) {
    const fs::path root = Root();
    const auto move = [root](const char* from, const char* to) {
        fs::create_directories((root / to).parent_path());
        fs::rename(root / from, root / to);
    };
    using Step = std::function<void()>;
    const std::vector<std::pair<const char*, Step>> steps{
        {"journal written", [] {}},
        {"XML moved aside", [=] { move("XML", "OLD/XML"); }},
        {"XML placed", [=] { move("NEW/XML", "XML"); }},
        {"ICO moved aside", [=] { move("ICO", "OLD/ICO"); }},
        {"ICO placed", [=] { move("NEW/ICO", "ICO"); }},
        {"previous set half removed", [=] { fs::remove_all(root / "PREV/ICO"); }},
        {"previous set removed", [=] { fs::remove_all(root / "PREV"); }},
        {"replaced set is the previous one", [=] { move("OLD", "PREV"); }},
        {"staging folder removed", [=] { fs::remove_all(root / "NEW"); }},
    };
    for (const bool keep : {true, false}) {
        for (std::size_t done = 0; done < steps.size(); ++done) {
            if (!keep && done >= 5) break;  // a dropped set never touches the previous one
            SCOPED_TRACE(::testing::Message() << (keep ? "kept" : "dropped") << ", after: " << steps[done].first);
            fs::remove_all(root);
            WriteSet(root / kPreviousFolder, "older", "game");
            WriteSet(root, "old", keep ? "game" : "default 0123");
            const Files old = SetAt(root), older = SetAt(root / kPreviousFolder);
            BeginStaging(root);
            WriteSet(root / kStagingFolder, "new", "game");
            const Files fresh = SetAt(root / kStagingFolder);
            dir_.Write(fs::relative(root / kJournalFile, dir_.Path()),
                       keep ? "swap\r\nprevious keep\r\n" : "swap\r\nprevious drop\r\n");
            for (std::size_t i = 0; i <= done; ++i) steps[i].second();
            const RepairReport report = RepairDataSet(root);
            EXPECT_TRUE(report.finishedSwap);
            EXPECT_EQ(SetAt(root), fresh);
            EXPECT_EQ(SetAt(root / kPreviousFolder), keep ? old : older);
            ExpectNothingLeft();
        }
    }
}

}  // namespace
}  // namespace orv::dataset
