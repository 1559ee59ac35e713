/*
 * Tests SaveFile, which writes to a temporary file beside its target and replaces the target only
 * on Commit(). Dropping a SaveFile without committing leaves the old file and deletes the
 * temporary. The file also tests CopyFileAtomic, the rule for what counts as a temporary name, and
 * the removal of temporaries left behind by an interrupted run.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "base/error.h"
#include "base/files.h"
#include "base/save_file.h"
#include "tests/support/scratch_folder.h"

namespace orv {
namespace {

class SaveFileTest : public ::testing::Test {
protected:
    // Sorted so positions are stable: "GermanPool.xml" sorts before its longer temporary name,
    // which is therefore at index 1.
    std::vector<std::string> Names(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::ScratchFolder scratch_{"orvelin-save"};
    const fs::path dir_ = scratch_.Path();
};

TEST_F(SaveFileTest, TheTargetChangesOnlyAtCommit) {
    const fs::path file = scratch_.Write("GermanPool.xml", "old");
    {
        SaveFile save(file);
        save.Write("new ");
        // This write does not fit the buffer, so data reaches the temporary file before Commit(),
        // yet the target still reads "old".
        save.Write(std::string(300 * 1024, 'x'));  // more than the buffer holds
        EXPECT_EQ(ReadFile(file), "old");
        ASSERT_EQ(Names(dir_).size(), 2u);
        EXPECT_TRUE(IsTemporaryName(Names(dir_)[1])) << Names(dir_)[1];
        save.Commit();
    }
    // 4 bytes of "new " plus 300 × 1024 = 307200 gives 307204.
    EXPECT_EQ(ReadFile(file).size(), 4u + 300 * 1024);
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"GermanPool.xml"});
}

TEST_F(SaveFileTest, AnUnfinishedSaveLeavesThePreviousFileAndNoTemporaryFile) {
    const fs::path file = scratch_.Write("NPCAssets.xml", "old");
    {
        SaveFile save(file);
        save.Write("half");
    }
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"NPCAssets.xml"});
}

TEST_F(SaveFileTest, WriteAtFillsInEarlierBytesAndAppendsAfterwards) {
    const fs::path file = dir_ / "data27.rda";
    SaveFile save(file);
    save.Write("head----tail");
    // Overwrites "----" at bytes 4 to 7; the next Write still appends at the end, so 12 + 1 = 13
    // bytes.
    save.WriteAt(4, "1234");
    save.Write("!");
    EXPECT_EQ(save.Size(), 13u);
    // Bytes 11 to 13 would end at 14, past the 13 written, so WriteAt throws.
    EXPECT_THROW(save.WriteAt(11, "xyz"), Error);  // beyond what was written
    save.Commit();
    EXPECT_EQ(ReadFile(file), "head1234tail!");
}

TEST_F(SaveFileTest, ACopyKeepsThePermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "no permission bits on Windows";
#endif
    const fs::path tool = scratch_.Write("extract", "#!/bin/sh\n");
    fs::permissions(tool, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    CopyFileAtomic(tool, dir_ / "copy");
    EXPECT_EQ(ReadFile(dir_ / "copy"), "#!/bin/sh\n");
    EXPECT_EQ(fs::status(dir_ / "copy").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    // A failed copy leaves the earlier copy untouched.
    EXPECT_THROW(CopyFileAtomic(dir_ / "missing", dir_ / "copy"), Error);
    EXPECT_EQ(ReadFile(dir_ / "copy"), "#!/bin/sh\n");
}

// A temporary name is a non-empty name followed by ".tmp" and digits up to the end. ".tmp123" has
// no name before it, "a.tmp" has no digits, "a.tmp12x" and "a.tmp12.png" have text after the
// digits, and "notes.tmpl" has a letter instead of digits.
TEST_F(SaveFileTest, TemporaryNames) {
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {"NPCFullItemAssets.xml.tmp368834", true},
        {"icon_automaton_2.png.tmp9", true},
        {"x.tmp0", true},
        {"NPCFullItemAssets.xml", false},
        {".tmp123", false},
        {"a.tmp", false},
        {"a.tmp12x", false},
        {"a.tmp12.png", false},
        {"notes.tmpl", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsTemporaryName(c.name), c.temporary) << c.name;
}

TEST_F(SaveFileTest, LeftoverTemporariesAreRemovedAndNothingElse) {
    scratch_.Write("XML/NPCFullItemAssets.xml.tmp368834", "half");
    scratch_.Write("XML/NPCFullItemAssets.xml", "kept");
    scratch_.Write("ICO/icon_automaton_2.png.tmp939196", "half");
    scratch_.Write("ORIGIN.txt.tmp1", "half");
    fs::create_directories(dir_ / "folder.tmp5");
    // Without recursion, only ORIGIN.txt.tmp1 at the top is removed; folder.tmp5 is a directory
    // and stays.
    EXPECT_EQ(RemoveTemporaries(dir_, /*recursive=*/false), 1u);
    EXPECT_TRUE(fs::exists(dir_ / "XML/NPCFullItemAssets.xml.tmp368834"));
    // Now the XML and ICO leftovers go; ORIGIN.txt.tmp1 was already counted in the earlier pass.
    EXPECT_EQ(RemoveTemporaries(dir_, /*recursive=*/true), 2u);
    EXPECT_EQ(Names(dir_ / "XML"), std::vector<std::string>{"NPCFullItemAssets.xml"});
    EXPECT_TRUE(Names(dir_ / "ICO").empty());
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.tmp5"));
}

}  // namespace
}  // namespace orv
