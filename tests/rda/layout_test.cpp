// The bytes the writer lays down, read without the reader: header, block chain, directories,
// memory-resident trailer and the XOR key stream, as the game's archives have them.
#include <gtest/gtest.h>
#include <zlib.h>

#include "fixtures.h"
#include "rda/format.h"

namespace orv::rda::test {
namespace {

std::string Inflate(const std::string& stream, size_t size) {
    std::string out(size, '\0');
    uLongf n = size;
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(stream.data()),
                         stream.size()),
              Z_OK);
    out.resize(n);
    return out;
}

std::string Utf16(const std::string& ascii) {
    std::string out;
    for (char c : ascii) out += {c, '\0'};
    return out;
}

// The key stream, computed here from its description rather than taken from the library.
std::string XorWithKeys(std::string bytes) {
    uint32_t x = 0x71C71C71;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        x = x * 214013u + 2531011u;
        const uint16_t key = (x >> 16) & 0x7FFF;
        bytes[i] ^= static_cast<char>(key & 0xFF);
        bytes[i + 1] ^= static_cast<char>(key >> 8);
    }
    return bytes;
}

class LayoutTest : public ScratchTest {};

TEST_F(LayoutTest, HeaderChainDirectoryAndTrailer) {
    const std::string bytes = ReadBytes(WriteBlocks(
        "t.rda", {{kCompressed, {{"data/a.xml", "aaaa"}, {"b", "bb"}}}, {kMemoryResident, {{"c", "ccc"}}}}));
    EXPECT_EQ(bytes.substr(0, 18), "Resource File V2.2");
    EXPECT_EQ(bytes.substr(18, 766), std::string(766, '\0'));
    const std::vector<uint64_t> h = BlockHeaders(bytes);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(GetU64(bytes, 784), h[0]);

    // Block 0: two zlib streams from byte 792, then the compressed directory, then the header.
    EXPECT_EQ(GetU32(bytes, h[0]), kCompressed);
    EXPECT_EQ(GetU32(bytes, h[0] + 4), 2u);
    EXPECT_EQ(GetU64(bytes, h[0] + 16), 2 * 560u);
    EXPECT_EQ(GetU64(bytes, h[0] + 24), h[1]);
    const uint64_t dirStored = GetU64(bytes, h[0] + 8);
    const std::string dir = Inflate(bytes.substr(h[0] - dirStored, dirStored), 1120);
    ASSERT_EQ(dir.size(), 1120u);
    EXPECT_EQ(dir.substr(0, 22), Utf16("data/a.xml") + std::string(2, '\0'));
    EXPECT_EQ(dir.substr(22, 520 - 22), std::string(498, '\0'));
    EXPECT_EQ(GetU64(dir, 520), 792u);  // absolute offset of the first file
    const uint64_t stored = GetU64(dir, 528);
    EXPECT_EQ(GetU64(dir, 536), 4u);
    EXPECT_EQ(GetU64(dir, 552), 0u);
    EXPECT_EQ(Inflate(bytes.substr(792, stored), 4), "aaaa");
    EXPECT_EQ(GetU64(dir, 560 + 520), 792 + stored);  // files back to back

    // Block 1: blob right after header 0, directory, 16-byte trailer, header; last next = size.
    EXPECT_EQ(GetU32(bytes, h[1]), kMemoryResident);
    EXPECT_EQ(GetU64(bytes, h[1] + 24), bytes.size());
    EXPECT_EQ(h[1] + 32, bytes.size());
    EXPECT_EQ(GetU64(bytes, h[1] - 16), 3u);  // blob stored
    EXPECT_EQ(GetU64(bytes, h[1] - 8), 3u);   // blob decoded
    EXPECT_EQ(GetU64(bytes, h[1] + 8), 560u);
    EXPECT_EQ(bytes.substr(h[0] + 32, 3), "ccc");
    EXPECT_EQ(h[0] + 32 + 3 + 560 + 16, h[1]);
    EXPECT_EQ(GetU64(bytes, h[1] - 16 - 560 + 520), 0u);  // offset inside the blob
}

TEST_F(LayoutTest, ArchiveWithoutBlocksIsJustTheHeader) {
    const std::string bytes = ReadBytes(WriteBlocks("t.rda", {}));
    EXPECT_EQ(bytes.size(), 792u);
    EXPECT_EQ(GetU64(bytes, 784), 792u);
}

TEST_F(LayoutTest, EmptyBlockHasNoDirectoryBytes) {
    const std::string bytes = ReadBytes(WriteBlocks("t.rda", {{kCompressed | kEncrypted, {}}}));
    EXPECT_EQ(bytes.size(), 792u + 32);
    EXPECT_EQ(GetU64(bytes, 792 + 8), 0u);
    EXPECT_EQ(GetU64(bytes, 792 + 16), 0u);
}

TEST_F(LayoutTest, FirstKeysOfTheKeyStream) {
    // Written down once from the generator's description: x = x * 214013 + 2531011 from
    // 0x71C71C71, key = (x >> 16) & 0x7FFF.
    const std::string keys = XorWithKeys(std::string(8, '\0'));
    EXPECT_EQ(GetU64(keys, 0), 0x23F7'3921'19F1'63B2u);
}

TEST_F(LayoutTest, EncryptionRestartsForEveryRegionAndSparesAnOddLastByte) {
    const std::string first = "Hello, RDA!";  // odd length
    const std::string second = "second file";
    const std::string bytes = ReadBytes(WriteBlocks("t.rda", {{kEncrypted, {{"a", first}, {"b", second}}}}));
    const std::string stored = bytes.substr(792, first.size());
    EXPECT_NE(stored, first);
    EXPECT_EQ(XorWithKeys(stored), first);
    EXPECT_EQ(stored.back(), first.back());
    EXPECT_EQ(XorWithKeys(bytes.substr(792 + first.size(), second.size())), second);
    const uint64_t h = BlockHeaders(bytes).at(0);
    const std::string dir = XorWithKeys(bytes.substr(h - 1120, 1120));
    EXPECT_EQ(dir.substr(0, 2), Utf16("a"));
    EXPECT_EQ(GetU64(dir, 520), 792u);
    EXPECT_EQ(GetU64(dir, 536), first.size());
}

TEST_F(LayoutTest, CompressedThenEncrypted) {
    const std::string text = SampleText(3000);
    const std::string bytes = ReadBytes(WriteBlocks("t.rda", {{kCompressed | kEncrypted, {{"a", text}}}}));
    const uint64_t h = BlockHeaders(bytes).at(0);
    const uint64_t dirStored = GetU64(bytes, h + 8);
    const std::string dir = Inflate(XorWithKeys(bytes.substr(h - dirStored, dirStored)), 560);
    const uint64_t stored = GetU64(dir, 528);
    EXPECT_EQ(Inflate(XorWithKeys(bytes.substr(792, stored)), text.size()), text);
}

TEST_F(LayoutTest, MemoryResidentBlobIsOneEncryptedRegion) {
    const std::string bytes =
        ReadBytes(WriteBlocks("t.rda", {{kMemoryResident | kEncrypted, {{"a", "abc"}, {"b", "defg"}}}}));
    EXPECT_EQ(XorWithKeys(bytes.substr(792, 7)), "abcdefg");
}

}  // namespace
}  // namespace orv::rda::test
