// The game version from the version resource of the game's program file, on the sample game's
// executable and on damaged copies of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/game_version.h"
#include "platform/pe_format.h"
#include "rda/bytes.h"
#include "test_support.h"
#include "tools/samplegame/game_program.h"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;
using samplegame::FileVersion;
using samplegame::GameProgram;

// Where the parts of the sample game's executable lie, read from its own headers.
struct Layout {
    // Follows the header chain from the DOS header's new-header field. It finds the COFF header,
    // then the optional header after the signature, then the resource slot among the PE32+ data
    // directories. It takes the resource section from the section table and the tree's file offset
    // from that section. The data entry is taken to follow three directory-header-and-entry pairs,
    // with the version block right after it, as in the sample image.
    explicit Layout(const std::string& exe) {
        header = rda::LoadLe<uint32_t>(exe.data() + pe::kNewHeaderField);
        optional = header + pe::kPeSignature.size() + pe::kCoffHeaderSize;
        const uint16_t optionalSize = rda::LoadLe<uint16_t>(exe.data() + header + 4 + pe::kCoffOptionalSize);
        resourceDirectory = optional + pe::kDirectoriesPe32Plus + pe::kResourceDirectory * pe::kDirectorySize;
        // The section header after the first one in the section table.
        resourceSection = optional + optionalSize + pe::kSectionHeaderSize;  // the second section
        tree = rda::LoadLe<uint32_t>(exe.data() + resourceSection + pe::kSectionRawPointer);
        dataEntry = tree + 3 * (pe::kResourceDirectoryHeaderSize + pe::kResourceEntrySize);
        block = dataEntry + pe::kResourceDataEntrySize;
    }
    uint64_t header, optional, resourceDirectory, resourceSection, tree, dataEntry, block;
};

// Writes value little-endian into width bytes at offset at, on a copy. For example, 0xFFFF with
// width 2 writes two 0xFF bytes. The offset must lie inside the string.
std::string Patched(std::string bytes, uint64_t at, uint32_t value, int width = 4) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

// The folder lookup and the direct file read must give the same text.
TEST(GameVersion, SampleGameGivesItsVersion) {
    EXPECT_EQ(ReadGameVersion(ORVELIN_SAMPLEGAME_DIR), samplegame::kGameVersionText);
    EXPECT_EQ(ReadFileVersion(fs::path(ORVELIN_SAMPLEGAME_DIR) / "Bin" / "Win64" / "Anno1800.exe"),
              samplegame::kGameVersionText);
}

// The cases alternate 0 and 65535 across the four words, so a word moved or merged into its
// neighbour would show.
TEST(GameVersion, EveryWordOfTheVersionKeepsItsPlace) {
    const struct {
        FileVersion version;
        const char* text;
    } cases[] = {
        {{1, 2, 3, 4}, "1.2.3.4"},
        {{65535, 0, 65535, 0}, "65535.0.65535.0"},
        {{0, 65535, 0, 65535}, "0.65535.0.65535"},
    };
    // GameProgram builds an image in memory, which FileVersionOfImage reads without a file.
    for (const auto& c : cases) EXPECT_EQ(FileVersionOfImage(GameProgram(c.version)), c.text);
}

// Folder and file names are matched whatever their letter case. A missing folder, or a folder that
// has the program's name, gives no version.
TEST(GameVersion, FolderLetterCaseAndMissingFilesAreHandled) {
    test::TempDir dir;
    fs::create_directories(dir / "upper" / "BIN" / "WIN64");
    test::WriteText(dir / "upper" / "BIN" / "WIN64" / "ANNO1800.EXE", GameProgram({1, 2, 3, 4}));
    EXPECT_EQ(ReadGameVersion(dir / "upper"), "1.2.3.4");
    EXPECT_EQ(ReadGameVersion(dir / "nothing"), std::nullopt);
    fs::create_directories(dir / "folder" / "Bin" / "Win64" / "Anno1800.exe");
    EXPECT_EQ(ReadGameVersion(dir / "folder"), std::nullopt);
}

// Damaged copies of the sample game's executable: each gives no version, from a file as from
// memory.
TEST(GameVersion, DamagedFilesGiveNoVersion) {
    const std::string exe = GameProgram(samplegame::kGameVersion);
    const Layout at(exe);
    // An offset far beyond the end of the sample image.
    const uint32_t kFar = 0x7FFFFFF0;
    // Each case either cuts the image at a given header or overwrites one field with Patched, so a
    // single step along the read path breaks.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"DOS magic only", "MZ"},
        {"DOS header cut", exe.substr(0, pe::kDosHeaderSize - 1)},
        {"COFF header cut", exe.substr(0, at.header + 10)},
        {"optional header cut", exe.substr(0, at.optional + 100)},
        {"section table cut", exe.substr(0, at.resourceSection + 10)},
        {"resource tree cut", exe.substr(0, at.tree + 20)},
        {"version block cut", exe.substr(0, at.block + 60)},
        {"not MZ", Patched(exe, 0, 'X', 1)},
        {"PE header past the end", Patched(exe, pe::kNewHeaderField, 0xFFFFFFF0)},
        {"no PE signature", Patched(exe, at.header, 'Q', 1)},
        {"unknown optional header", Patched(exe, at.optional, 0x0107, 2)},
        {"optional header size past the end", Patched(exe, at.header + 4 + pe::kCoffOptionalSize, 0xFFFF, 2)},
        {"too few data directories", Patched(exe, at.optional + pe::kDirectoriesPe32Plus - 4, 2)},
        {"no resources", Patched(exe, at.resourceDirectory, 0)},
        {"resources outside every section", Patched(exe, at.resourceDirectory, kFar)},
        {"resource tree smaller than its first directory", Patched(exe, at.resourceDirectory + 4, 8)},
        {"section table past the end", Patched(exe, at.header + 4 + pe::kCoffSectionCount, 0xFFFF, 2)},
        {"resource section past the end", Patched(exe, at.resourceSection + pe::kSectionRawPointer, 0xFFFFFE00)},
        {"resource section larger than the file", Patched(exe, at.resourceSection + pe::kSectionRawSize, 0xFFFFFE00)},
        {"entries past the end", Patched(exe, at.tree + pe::kResourceIdCount, 0xFFFF, 2)},
        {"no version type", Patched(exe, at.tree + pe::kResourceDirectoryHeaderSize, 3)},
        {"version type is a leaf", Patched(exe, at.tree + pe::kResourceDirectoryHeaderSize + 4, 24)},
        {"subdirectory past the end", Patched(exe, at.tree + pe::kResourceDirectoryHeaderSize + 4, 0xFFFFFFFF)},
        {"type points back at the root",
         Patched(exe, at.tree + pe::kResourceDirectoryHeaderSize + 4, pe::kResourceHighBit)},
        {"resource data past the end", Patched(exe, at.dataEntry, kFar)},
        {"resource data larger than the file", Patched(exe, at.dataEntry + 4, 0x10000)},
        {"resource data too small", Patched(exe, at.dataEntry + 4, 40)},
        {"block longer than the resource", Patched(exe, at.block, 0xFFFF, 2)},
        {"no fixed part", Patched(exe, at.block + 2, 0, 2)},
        {"other key", Patched(exe, at.block + pe::kVersionKeyAt, 'W', 2)},
        {"wrong signature", Patched(exe, at.block + pe::kFixedInfoAt, 0xFEEF04BC)},
    };
    // Each case is checked twice, in memory and written to a file, so both ways in reject it.
    test::TempDir dir;
    for (const auto& c : cases) {
        EXPECT_EQ(FileVersionOfImage(c.bytes), std::nullopt) << c.name;
        test::WriteText(dir / "Anno1800.exe", c.bytes);
        EXPECT_EQ(ReadFileVersion(dir / "Anno1800.exe"), std::nullopt) << c.name;
    }
}

// Every cut of the file and every single damaged byte is read without a crash. A cut file gives
// no version; a damaged byte gives the version unchanged or none, unless it is one of the
// version's own bytes.
TEST(GameVersion, EveryCutAndEveryDamagedByteIsSurvived) {
    const std::string exe = GameProgram(samplegame::kGameVersion);
    // Every shorter prefix, from 0 up to one byte less than the full image, must give no version.
    for (size_t n = 0; n < exe.size(); ++n) EXPECT_EQ(FileVersionOfImage(exe.substr(0, n)), std::nullopt) << n;
    // Offset of the eight bytes of the fixed file version. A change inside them may legitimately
    // change the version's digits, so they are exempt from the check below.
    const uint64_t words = Layout(exe).block + pe::kFixedInfoAt + pe::kFixedFileVersionMs;
    for (size_t i = 0; i < exe.size(); ++i)
        for (const uint8_t value : {0x00, 0x80, 0xFF}) {
            std::string damaged = exe;
            damaged[i] = static_cast<char>(value);
            const auto version = FileVersionOfImage(damaged);
            if (i < words || i >= words + 8) {
                // Outside the version's own bytes, damage must give no version or the unchanged
                // one, never another version.
                EXPECT_TRUE(!version || version == samplegame::kGameVersionText)
                    << i << ": " << version.value_or("none");
            }
        }
}

}  // namespace
}  // namespace orv::platform
