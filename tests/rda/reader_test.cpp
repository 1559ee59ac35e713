// Archives written by the writer read back to the same files, for every block kind.
#include <gtest/gtest.h>

#include "base/error.h"
#include "fixtures.h"
#include "rda/archive.h"
#include "rda/format.h"

namespace orv::rda::test {
namespace {

struct RoundTrip {
    std::string name;
    std::vector<Block> blocks;
    std::vector<File> expected;  // Entries() in order
};

const std::string kBig = SampleText(700 * 1024 + 3);  // spans several read and inflate pieces
const std::string kNoise = NoiseBytes(600 * 1024 + 1);

std::vector<RoundTrip> Cases() {
    const File a{"data/a.txt", "alpha"}, b{"data/b.bin", NoiseBytes(300)}, c{"data/c.xml", SampleText(5000)};
    const File empty{"data/empty.txt", ""};
    return {
        {"OneFile", {{0, {a}}}, {a}},
        {"SeveralFiles", {{0, {a, b, c}}}, {a, b, c}},
        {"ZeroLengthFile", {{0, {a, empty, b}}}, {a, empty, b}},
        {"Compressed", {{kCompressed, {a, empty, c}}}, {a, empty, c}},
        {"Encrypted", {{kEncrypted, {a, b, c}}}, {a, b, c}},
        {"CompressedEncrypted", {{kCompressed | kEncrypted, {a, b, empty, c}}}, {a, b, empty, c}},
        {"OddLengthEncrypted", {{kEncrypted, {{"odd", "abcde"}, {"one", "x"}}}}, {{"odd", "abcde"}, {"one", "x"}}},
        {"OddLengthCompressedEncrypted", {{kCompressed | kEncrypted, {{"odd", "abcde"}}}}, {{"odd", "abcde"}}},
        {"MemoryResident", {{kMemoryResident, {a, empty, b}}}, {a, empty, b}},
        {"MemoryResidentCompressedEncrypted", {{kMemoryResident | kCompressed | kEncrypted, {a, b, c}}}, {a, b, c}},
        {"MemoryResidentCompressed", {{kMemoryResident | kCompressed, {a, c}}}, {a, c}},
        {"EmptyBlock", {{0, {a}}, {kCompressed, {}}, {kMemoryResident, {}}, {0, {b}}}, {a, b}},
        {"OnlyAnEmptyBlock", {{kCompressed | kEncrypted, {}}}, {}},
        {"NoBlocks", {}, {}},
        {"DeletedBlockInTheMiddle",
         {{0, {a}}, {kDeleted | kCompressed, {{"data/a.txt", "gone"}, b}}, {0, {c}}},
         {a, c}},
        {"DeletedMemoryResidentBlock", {{kDeleted | kMemoryResident, {b}}, {0, {a}}}, {a}},
        {"SamePathLaterBlockWins",
         {{0, {{"data/a.txt", "old"}, b}}, {kCompressed, {{"data/a.txt", "new"}}}},
         {{"data/a.txt", "new"}, b}},
        {"SamePathIgnoringCaseAndSeparator",
         {{0, {{"Data/A.txt", "old"}}}, {0, {{"data\\a.TXT", "new"}}}},
         {{"data\\a.TXT", "new"}}},
        {"LargeFilesAcrossPieces",
         {{kCompressed | kEncrypted, {{"big.xml", kBig}, {"noise", kNoise}}}, {kEncrypted, {{"noise2", kNoise}}}},
         {{"big.xml", kBig}, {"noise", kNoise}, {"noise2", kNoise}}},
        {"LargeMemoryResident",
         {{kMemoryResident | kCompressed | kEncrypted, {{"big.xml", kBig}, a}}},
         {{"big.xml", kBig}, a}},
        {"NonAsciiPaths",
         {{kCompressed, {{"data/ui/Fischöl_0.dds", "f"}, {"data/\xF0\x9F\x90\x9F.txt", "g"}}}},
         {{"data/ui/Fischöl_0.dds", "f"}, {"data/\xF0\x9F\x90\x9F.txt", "g"}}},
    };
}

class ReaderTest : public ScratchTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(ReaderTest, ReadsBackWhatWasWritten) {
    const RoundTrip& c = GetParam();
    Archive archive(WriteBlocks("test.rda", c.blocks));
    ASSERT_EQ(archive.Entries().size(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
        const Entry& entry = archive.Entries()[i];
        EXPECT_EQ(entry.path, c.expected[i].path);
        EXPECT_EQ(entry.size, c.expected[i].content.size()) << entry.path;
        EXPECT_TRUE(archive.Read(entry) == c.expected[i].content) << entry.path;
        EXPECT_EQ(archive.Find(entry.path), &entry);
    }
}

TEST_P(ReaderTest, ExtractsToFiles) {
    const RoundTrip& c = GetParam();
    Archive archive(WriteBlocks("test.rda", c.blocks));
    for (size_t i = 0; i < archive.Entries().size(); ++i) {
        const fs::path target = dir_ / ("out" + std::to_string(i));
        archive.ExtractToFile(archive.Entries()[i], target);
        EXPECT_TRUE(ReadBytes(target) == c.expected[i].content) << c.expected[i].path;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1 + archive.Entries().size())
        << "no temporary file may stay behind";
}

INSTANTIATE_TEST_SUITE_P(Archives, ReaderTest, ::testing::ValuesIn(Cases()),
                         [](const auto& paramInfo) { return paramInfo.param.name; });

class ArchiveTest : public ScratchTest {};

TEST_F(ArchiveTest, FindIgnoresCaseAndSeparatorKind) {
    Archive archive(WriteBlocks("t.rda", {{0, {{"data/config/gui/texts_german.xml", "x"}}}}));
    ASSERT_NE(archive.Find("DATA\\Config\\GUI\\texts_german.XML"), nullptr);
    EXPECT_EQ(archive.Find("data/config/gui/texts_english.xml"), nullptr);
}

TEST_F(ArchiveTest, KeepsTimestampsAndBlockFlags) {
    const fs::path path = dir_ / "t.rda";
    WriteArchive(path, {{kCompressed, {{"a", "x", 1700000000}}}, {kMemoryResident, {{"b", "y"}}}});
    Archive archive(path);
    ASSERT_EQ(archive.Entries().size(), 2u);
    EXPECT_EQ(archive.Entries()[0].timestamp, 1700000000u);
    EXPECT_EQ(archive.Entries()[0].flags, kCompressed);
    EXPECT_EQ(archive.Entries()[1].flags, kMemoryResident);
    EXPECT_EQ(archive.Entries()[1].block, 1u);
}

TEST_F(ArchiveTest, ExtractToFileReplacesAnExistingFile) {
    Archive archive(WriteBlocks("t.rda", {{kCompressed, {{"a", "new"}}}}));
    const fs::path target = dir_ / "a.txt";
    WriteBytes(target, "an older and longer content");
    archive.ExtractToFile(archive.Entries()[0], target);
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST_F(ArchiveTest, WriterTakesContentFromFilesAndCallbacks) {
    WriteBytes(dir_ / "source.xml", kBig);
    const fs::path path = dir_ / "t.rda";
    auto producer = [](const FileContent::Emit& emit) {
        for (int i = 0; i < 1000; ++i) emit("<Item>" + std::to_string(i) + "</Item>\r\n");
    };
    WriteArchive(path, {{kCompressed,
                         {{"from-file.xml", FileContent::FromFile(dir_ / "source.xml")},
                          {"from-callback.xml", FileContent::FromProducer(producer)}}},
                        {kMemoryResident, {{"memres.xml", FileContent::FromFile(dir_ / "source.xml")}}}});
    Archive archive(path);
    EXPECT_TRUE(archive.Read(*archive.Find("from-file.xml")) == kBig);
    EXPECT_TRUE(archive.Read(*archive.Find("memres.xml")) == kBig);
    std::string expected;
    producer([&](std::string_view piece) { expected.append(piece); });
    EXPECT_EQ(archive.Read(*archive.Find("from-callback.xml")), expected);
}

TEST_F(ArchiveTest, WriterRefusesPathsTooLongForAnEntry) {
    const std::string fits(259, 'a'), tooLong(260, 'a');
    EXPECT_NO_THROW(WriteArchive(dir_ / "ok.rda", {{0, {{fits, "x"}}}}));
    EXPECT_EQ(Archive(dir_ / "ok.rda").Entries()[0].path, fits);
    try {
        WriteArchive(dir_ / "long.rda", {{0, {{tooLong, "x"}}}});
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Kind(), kArchiveError);
    }
    EXPECT_FALSE(fs::exists(dir_ / "long.rda"));
}

TEST_F(ArchiveTest, MissingArchiveIsAnArchiveError) {
    try {
        Archive archive(dir_ / "missing.rda");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Kind(), kArchiveError);
        EXPECT_NE(std::string(e.what()).find("missing.rda"), std::string::npos);
    }
}

}  // namespace
}  // namespace orv::rda::test
