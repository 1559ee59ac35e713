// Damaged archives end in one EArchiveError naming the archive and the fault, never in a
// crash or a huge allocation. Each case writes a good archive and patches its bytes.
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

#include "base/error.h"
#include "fixtures.h"
#include "rda/archive.h"
#include "rda/format.h"

namespace orv::rda::test {
namespace {

using Patch = std::function<void(std::string& bytes)>;

// One parameter row: the blocks the good archive is built from, the patch that damages it and a
// part of the expected message. The name becomes the test's name through the instantiation's
// lambda, so each name must be unique and usable as a test name.
struct Damage {
    std::string name;
    std::vector<Block> blocks;
    Patch patch;
    std::string message;  // a part of the error message
};

// Offset of the first block header as BlockHeaders finds it; at() throws if no header is found.
uint64_t First(const std::string& bytes) { return BlockHeaders(bytes).at(0); }
uint64_t Last(const std::string& bytes) { return BlockHeaders(bytes).back(); }
// Start of the raw directory of the (uncompressed, unencrypted, normal) first block.
uint64_t DirectoryOf(const std::string& bytes) { return First(bytes) - GetU64(bytes, First(bytes) + 8); }

// Rewrites the compressed directory of a one-block archive after `edit` changed it.
Patch EditCompressedDirectory(std::function<void(std::string& dir)> edit) {
    // Trace: the header at h gives the stored size at +8 and the inflated size at +16, and the
    // compressed directory ends right where the header starts. After edit, the directory is
    // compressed again and the 32-byte header moves to just after the new stream.
    return [edit](std::string& bytes) {
        const uint64_t h = First(bytes), stored = GetU64(bytes, h + 8);
        std::string dir(GetU64(bytes, h + 16), '\0');
        uLongf n = dir.size();
        uncompress(reinterpret_cast<Bytef*>(dir.data()), &n, reinterpret_cast<const Bytef*>(bytes.data() + h - stored),
                   stored);
        edit(dir);
        std::string packed(compressBound(dir.size()), '\0');
        uLongf m = packed.size();
        compress(reinterpret_cast<Bytef*>(packed.data()), &m, reinterpret_cast<const Bytef*>(dir.data()), dir.size());
        packed.resize(m);
        std::string header = bytes.substr(h, 32);
        // The directory keeps its start, h - stored, so the header lands at that start plus the
        // new stream's length.
        const uint64_t newHeader = h - stored + packed.size();
        PutU64(header, 8, packed.size());
        // The next pointer at +24 is set to point just past the header, the end of this one-block
        // file.
        PutU64(header, 24, newHeader + 32);
        // Everything that came after the old header is dropped.
        bytes = bytes.substr(0, h - stored) + packed + header;
        // Offset 784 holds the first block header's offset, as the BlockHeaderPastTheEnd and
        // FirstBlockPastTheEnd cases also patch, so it must follow the moved header.
        PutU64(bytes, 784, newHeader);
    };
}

const File kA{"data/a.txt", "alpha text"};
// kB repeats its words so that it shrinks when compressed.
const File kB{"data/b.xml", "<b>some text to compress, some text to compress</b>"};

std::vector<Damage> Cases() {
    // Five layouts: plain, compressed, two blocks of different kinds, memory resident and memory
    // resident compressed.
    const std::vector<Block> plain{{0, {kA, kB}}};
    const std::vector<Block> packed{{kCompressed, {kA, kB}}};
    const std::vector<Block> two{{0, {kA}}, {kCompressed, {kB}}};
    const std::vector<Block> memres{{kMemoryResident, {kA, kB}}};
    const std::vector<Block> memresPacked{{kMemoryResident | kCompressed, {kA, kB}}};
    // The first two cases cut the file to 784 and 791 bytes, both shorter than the 792-byte header
    // the message names.
    return {
        {"Truncated784", plain, [](std::string& b) { b.resize(784); }, "kürzer als der Dateikopf (784 von 792"},
        {"Truncated791", plain, [](std::string& b) { b.resize(791); }, "kürzer als der Dateikopf (791 von 792"},
        {"WrongMagic", plain, [](std::string& b) { b[17] = '0'; }, "keine Kennung"},
        {"Version20Magic", plain, [](std::string& b) { b.replace(0, 4, std::string("R\0e\0", 4)); }, "keine Kennung"},
        {"BlockHeaderPastTheEnd", plain, [](std::string& b) { PutU64(b, 784, b.size() - 16); },
         "reicht über das Dateiende"},
        {"TruncatedLastBlock", two, [](std::string& b) { b.resize(b.size() - 1); }, "reicht über das Dateiende"},
        {"NextPointsPastTheEnd", plain, [](std::string& b) { PutU64(b, Last(b) + 24, b.size() + 1); },
         "zeigt hinter das Dateiende"},
        {"FirstBlockPastTheEnd", plain, [](std::string& b) { PutU64(b, 784, uint64_t(1) << 62); },
         "zeigt hinter das Dateiende"},
        {"BlockHeaderInTheFileHeader", plain, [](std::string& b) { PutU64(b, 784, 100); }, "liegt im Dateikopf"},
        {"ChainLoop", two, [](std::string& b) { PutU64(b, Last(b) + 24, First(b)); }, "kehrt zum Blockkopf bei"},
        {"SelfLoop", plain, [](std::string& b) { PutU64(b, First(b) + 24, First(b)); }, "kehrt zum Blockkopf bei"},
        {"DirectorySizeNotCountTimes560", plain, [](std::string& b) { PutU64(b, First(b) + 16, 2 * 560 + 1); },
         "ist nicht 2 × 560"},
        {"HugeCountUncompressed", plain,
         [](std::string& b) {
             // The entry count at +4 is set to its maximum.
             PutU32(b, First(b) + 4, 0xFFFFFFFF);
             // The directory size is raised to count × 560 as well, so the size check passes and
             // the count itself has to be refused before anything that large is allocated.
             PutU64(b, First(b) + 16, uint64_t(0xFFFFFFFF) * 560);
         },
         "ergeben nie"},
        {"HugeCountCompressed", packed,
         [](std::string& b) {
             PutU32(b, First(b) + 4, 0xFFFFFFFF);
             PutU64(b, First(b) + 16, uint64_t(0xFFFFFFFF) * 560);
         },
         "ergeben nie"},
        {"CountLargerThanTheDirectoryInflatesTo", packed,
         [](std::string& b) {
             // The packed directory still holds two entries, 1120 bytes, while the header now
             // claims three, 1680, so the mismatch shows only after inflating.
             PutU32(b, First(b) + 4, 3);
             PutU64(b, First(b) + 16, 3 * 560);
         },
         "entpackt zu 1120 statt 1680"},
        {"DirectoryBeforeTheData", plain, [](std::string& b) { PutU64(b, First(b) + 8, First(b) - 791); },
         "beginnen vor dem Datenbereich"},
        {"DirectorySizeBeyondTheFile", plain, [](std::string& b) { PutU64(b, First(b) + 8, ~uint64_t(0)); },
         "beginnen vor dem Datenbereich"},
        {"EntryPastTheEnd", plain, [](std::string& b) { PutU64(b, DirectoryOf(b) + 520, b.size() - 2); },
         "liegt außerhalb der Datei"},
        {"EntrySizeWrapsAround", plain, [](std::string& b) { PutU64(b, DirectoryOf(b) + 528, ~uint64_t(0) - 100); },
         "liegt außerhalb der Datei"},
        {"EntryInTheFileHeader", plain, [](std::string& b) { PutU64(b, DirectoryOf(b) + 520, 10); },
         "liegt außerhalb der Datei"},
        {"UncompressedSizesDiffer", plain, [](std::string& b) { PutU64(b, DirectoryOf(b) + 536, 11); },
         "ergeben nie 11 Bytes"},
        {"EntryOutsideTheBlob", memres, [](std::string& b) { PutU64(b, DirectoryOf(b) - 16 + 560 + 536, 1000); },
         "außerhalb ihres Datenblocks"},
        {"BlobTooLarge", memresPacked, [](std::string& b) { PutU64(b, First(b) - 8, uint64_t(1) << 40); },
         "ist zu groß"},
        {"UncompressedBlobSizesDiffer", memres, [](std::string& b) { PutU64(b, First(b) - 8, 1000); }, "ist zu groß"},
        {"BlobBeforeTheData", memres, [](std::string& b) { PutU64(b, First(b) - 16, 1u << 20); },
         "passen nicht vor das Verzeichnis"},
        {"BlobInflatesToLess", memresPacked,
         [](std::string& b) { PutU64(b, First(b) - 8, GetU64(b, First(b) - 8) + 7); }, "statt"},
        {"StreamInflatesToLess", packed,
         EditCompressedDirectory([](std::string& dir) { PutU64(dir, 560 + 536, GetU64(dir, 560 + 536) + 10); }),
         "entpackt zu 51 statt 61 Bytes"},
        {"StreamInflatesToMore", packed, EditCompressedDirectory([](std::string& dir) { PutU64(dir, 560 + 536, 20); }),
         "entpackt zu mehr als 20 Bytes"},
        {"StreamDamaged",
         {{kCompressed, {{"x.xml", SampleText(20000)}}}},
         [](std::string& b) {
             // Flips 16 bytes 100 bytes past the 792-byte header, inside the compressed data of
             // the 20000-byte sample, so zlib rejects the stream.
             for (int i = 0; i < 16; ++i) b[792 + 100 + i] ^= 0x5A;
         },
         "zlib-Strom"},
        {"StreamCutShort", packed,
         EditCompressedDirectory([](std::string& dir) { PutU64(dir, 528, GetU64(dir, 528) - 3); }), "zlib-Strom"},
    };
}

// ScratchTest supplies the scratch folder that WriteBlocks writes into; each instance gets one
// Damage row from Cases().
class DamageTest : public ScratchTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamageTest, EndsInAnArchiveError) {
    const Damage& c = GetParam();
    // Writes a good archive, then patches its bytes on disk.
    const fs::path path = WriteBlocks("damaged.rda", c.blocks);
    std::string bytes = ReadBytes(path);
    c.patch(bytes);
    WriteBytes(path, bytes);
    try {
        Archive archive(path);
        // Every entry is read because some damage, such as a broken stream or blob, shows only on
        // Read and not when the archive is opened.
        for (const Entry& entry : archive.Entries()) archive.Read(entry);
        FAIL() << "no error";
    } catch (const Error& e) {
        // Only Error is caught; any other exception escapes and fails the test through gtest.
        EXPECT_EQ(e.Kind(), kArchiveError);
        const std::string message = e.what();
        // The message must name the archive file as well as the fault.
        EXPECT_NE(message.find("damaged.rda"), std::string::npos) << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Archives, DamageTest, ::testing::ValuesIn(Cases()),
                         [](const auto& paramInfo) { return paramInfo.param.name; });

}  // namespace
}  // namespace orv::rda::test
