/*
 * Tests the base file helpers, each test in its own scratch folder. Atomic writes must replace a
 * file whole, or fail and leave nothing behind. A failed read must name the file it could not
 * read. Path lookup must ignore letter case, and a path only counts as inside a folder once it is
 * resolved.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "base/error.h"
#include "base/files.h"
#include "base/save_file.h"
#include "tests/support/scratch_folder.h"

namespace orv {
namespace {

class FilesTest : public ::testing::Test {
protected:
    // Declared before dir_, so it is constructed first; dir_ is initialised from it.
    test::ScratchFolder scratch_{"orvelin-base"};
    const fs::path dir_ = scratch_.Path();
};

TEST_F(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
    const fs::path file = dir_ / "NPCShortItemAssets.xml";
    WriteFileAtomic(file, "old");
    // JoinCrLf with true gives the byte-order mark and CRLF after every line, the last included;
    // ReadLines returns the lines without either.
    WriteFileAtomic(file, JoinCrLf({"<Itemlist>", "</Itemlist>"}, true));
    EXPECT_EQ(ReadFile(file), "\xEF\xBB\xBF<Itemlist>\r\n</Itemlist>\r\n");
    EXPECT_EQ(ReadLines(file), (std::vector<std::string>{"<Itemlist>", "</Itemlist>"}));
    // One entry means the target alone: no temporary file is left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, FailedWriteLeavesNothingBehind) {
    EXPECT_THROW(WriteFileAtomic(dir_ / "missing" / "GermanPool.xml", "x"), Error);
    // A rename that cannot replace its target: the target stays, the temporary file goes.
    fs::create_directories(dir_ / "XML" / "kept");
    // The target is a non-empty directory, so the final rename cannot replace it.
    EXPECT_THROW(WriteFileAtomic(dir_ / "XML", "x"), Error);
    EXPECT_TRUE(fs::is_directory(dir_ / "XML" / "kept"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, ReadingAMissingFileNamesIt) {
    try {
        ReadFile(dir_ / "assets.xml");
        // Reached only if ReadFile did not throw.
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Kind(), kFileError);
        EXPECT_NE(std::string(e.what()).find("assets.xml"), std::string::npos);
    }
}

TEST_F(FilesTest, LookupIgnoresLetterCaseAndPrefersTheExactName) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows file names ignore letter case themselves: a.png and A.png are one file";
#endif
    fs::create_directories(dir_ / "Bin" / "Win64");
    std::ofstream(dir_ / "Bin" / "Win64" / "ANNO1800.EXE") << "x";
    // Each path component is matched without regard to case, so the lowercase request finds
    // Bin/Win64/ANNO1800.EXE.
    EXPECT_EQ(ResolveIgnoringCase(dir_, "bin/win64/Anno1800.exe"), dir_ / "Bin" / "Win64" / "ANNO1800.EXE");
    std::ofstream(dir_ / "a.png") << "x";
    std::ofstream(dir_ / "A.png") << "x";
    // When both a.png and A.png exist, the exact spelling wins; with no match, the path comes back
    // as asked.
    EXPECT_EQ(FindIgnoringCase(dir_, "A.png"), dir_ / "A.png");
    EXPECT_EQ(FindIgnoringCase(dir_, "none.png"), dir_ / "none.png");
}

TEST_F(FilesTest, InsideChecksTheResolvedPath) {
    EXPECT_TRUE(IsInside(dir_, dir_ / "ICO" / "x.png"));
    EXPECT_TRUE(IsInside(dir_ / "", dir_ / "XML"));
    // ".." is resolved before the comparison, so this path ends up outside XMLN.
    EXPECT_FALSE(IsInside(dir_ / "XMLN", dir_ / "XMLN" / ".." / "outside.txt"));
    // A shared name prefix is not containment: XMLNX is not inside XMLN.
    EXPECT_FALSE(IsInside(dir_ / "XMLN", dir_ / "XMLNX"));
}

}  // namespace
}  // namespace orv
