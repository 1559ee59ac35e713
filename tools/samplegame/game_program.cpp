#include "tools/samplegame/game_program.h"

#include <string_view>
#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/path_text.h"
#include "base/save_file.h"
#include "platform/locate_game.h"
#include "platform/pe_format.h"
#include "rda/bytes.h"

namespace orv::samplegame {
namespace {

namespace fs = std::filesystem;
namespace pe = platform::pe;
using rda::StoreLe;

// The file: headers, then the code section, then the resource section, each padded to the
// file alignment; in memory each section starts on its own page.
constexpr uint32_t kFileAlignment = 0x200;
constexpr uint32_t kSectionAlignment = 0x1000;
constexpr uint32_t kNewHeaderAt = 0x40;  // right after the DOS header: no DOS stub
constexpr uint32_t kHeadersSize = 0x200;
constexpr uint32_t kCodeRva = 0x1000;
constexpr uint32_t kCodeAt = 0x200;
constexpr uint32_t kResourceRva = 0x2000;
constexpr uint32_t kResourceAt = 0x400;
constexpr std::string_view kCode = "\x31\xC0\xC3";  // xor eax, eax; ret

constexpr uint16_t kOptionalHeaderSize = 240;  // PE32+ with all 16 data directories
constexpr uint32_t kDirectoryCount = 16;
constexpr uint16_t kSectionCount = 2;

uint32_t AlignUp(uint64_t n, uint32_t alignment) {
    return static_cast<uint32_t>((n + alignment - 1) / alignment * alignment);
}

template <typename T>
void Put(std::string& out, uint64_t at, T value) {
    StoreLe(out.data() + at, value);
}

// VS_VERSION_INFO with its VS_FIXEDFILEINFO and no children.
std::string VersionBlock(const FileVersion& v) {
    std::string block(pe::kFixedInfoAt + pe::kFixedInfoSize, '\0');
    Put<uint16_t>(block, 0, static_cast<uint16_t>(block.size()));  // wLength
    Put<uint16_t>(block, 2, pe::kFixedInfoSize);                   // wValueLength
    for (size_t i = 0; i < pe::kVersionKey.size(); ++i)            // wType 0 (binary), then the key
        Put<uint16_t>(block, pe::kVersionKeyAt + 2 * i, pe::kVersionKey[i]);
    const uint64_t f = pe::kFixedInfoAt;
    const uint32_t ms = uint32_t(v.major) << 16 | v.minor;
    const uint32_t ls = uint32_t(v.build) << 16 | v.revision;
    Put<uint32_t>(block, f, pe::kFixedInfoSignature);
    Put<uint32_t>(block, f + 4, 0x00010000);  // structure version 1.0
    Put<uint32_t>(block, f + pe::kFixedFileVersionMs, ms);
    Put<uint32_t>(block, f + pe::kFixedFileVersionLs, ls);
    Put<uint32_t>(block, f + 16, ms);  // product version
    Put<uint32_t>(block, f + 20, ls);
    Put<uint32_t>(block, f + 24, 0x3F);        // file flags mask; no flags
    Put<uint32_t>(block, f + 32, 0x00040004);  // VOS_NT_WINDOWS32
    Put<uint32_t>(block, f + 36, 1);           // VFT_APP
    return block;
}

// A directory of the resource tree with one entry, numbered `id`.
void AddDirectory(std::string& tree, uint32_t id, uint32_t target) {
    std::string d(pe::kResourceDirectoryHeaderSize + pe::kResourceEntrySize, '\0');
    Put<uint16_t>(d, pe::kResourceIdCount, 1);
    Put<uint32_t>(d, pe::kResourceDirectoryHeaderSize, id);
    Put<uint32_t>(d, pe::kResourceDirectoryHeaderSize + 4, target);
    tree += d;
}

// The resource section: type RT_VERSION, name 1, language en-US, then the data entry and the
// version block.
std::string ResourceSection(const FileVersion& v) {
    constexpr uint32_t kLevel = pe::kResourceDirectoryHeaderSize + pe::kResourceEntrySize;
    constexpr uint32_t kDataEntryAt = 3 * kLevel;
    constexpr uint32_t kBlockAt = kDataEntryAt + pe::kResourceDataEntrySize;
    const std::string block = VersionBlock(v);
    std::string tree;
    AddDirectory(tree, pe::kResourceTypeVersion, pe::kResourceHighBit | kLevel);
    AddDirectory(tree, 1, pe::kResourceHighBit | 2 * kLevel);
    AddDirectory(tree, 0x0409, kDataEntryAt);
    std::string data(pe::kResourceDataEntrySize, '\0');
    Put<uint32_t>(data, 0, kResourceRva + kBlockAt);
    Put<uint32_t>(data, 4, static_cast<uint32_t>(block.size()));
    return tree + data + block;
}

void PutCoffHeader(std::string& exe) {
    const uint64_t at = kNewHeaderAt + pe::kPeSignature.size();
    Put<uint16_t>(exe, at, 0x8664);  // x64
    Put<uint16_t>(exe, at + pe::kCoffSectionCount, kSectionCount);
    Put<uint16_t>(exe, at + pe::kCoffOptionalSize, kOptionalHeaderSize);
    Put<uint16_t>(exe, at + 18, 0x022F);  // executable, large addresses; no relocations, symbols or debug data
}

void PutOptionalHeader(std::string& exe, uint32_t resourceSize) {
    const uint64_t at = kNewHeaderAt + pe::kPeSignature.size() + pe::kCoffHeaderSize;
    Put<uint16_t>(exe, at, pe::kMagicPe32Plus);
    Put<uint32_t>(exe, at + 4, kFileAlignment);                         // size of code
    Put<uint32_t>(exe, at + 8, AlignUp(resourceSize, kFileAlignment));  // size of initialised data
    Put<uint32_t>(exe, at + 16, kCodeRva);                              // entry point
    Put<uint32_t>(exe, at + 20, kCodeRva);                              // base of code
    Put<uint64_t>(exe, at + 24, 0x140000000ull);                        // image base
    Put<uint32_t>(exe, at + 32, kSectionAlignment);
    Put<uint32_t>(exe, at + 36, kFileAlignment);
    Put<uint16_t>(exe, at + 40, 6);  // Windows Vista and later
    Put<uint16_t>(exe, at + 48, 6);
    Put<uint32_t>(exe, at + 56, kResourceRva + AlignUp(resourceSize, kSectionAlignment));  // size of image
    Put<uint32_t>(exe, at + 60, kHeadersSize);
    Put<uint16_t>(exe, at + 68, 2);         // GUI: no console window
    Put<uint16_t>(exe, at + 70, 0x8100);    // NX compatible, terminal server aware
    Put<uint64_t>(exe, at + 72, 0x100000);  // stack reserve, commit
    Put<uint64_t>(exe, at + 80, 0x1000);
    Put<uint64_t>(exe, at + 88, 0x100000);  // heap reserve, commit
    Put<uint64_t>(exe, at + 96, 0x1000);
    Put<uint32_t>(exe, at + pe::kDirectoriesPe32Plus - 4, kDirectoryCount);
    const uint64_t resources = at + pe::kDirectoriesPe32Plus + pe::kResourceDirectory * pe::kDirectorySize;
    Put<uint32_t>(exe, resources, kResourceRva);
    Put<uint32_t>(exe, resources + 4, resourceSize);
}

void PutSection(std::string& exe, int index, std::string_view name, uint32_t size, uint32_t rva, uint32_t fileAt,
                uint32_t characteristics) {
    const uint64_t at = kNewHeaderAt + pe::kPeSignature.size() + pe::kCoffHeaderSize + kOptionalHeaderSize +
                        index * pe::kSectionHeaderSize;
    exe.replace(at, name.size(), name);
    Put<uint32_t>(exe, at + pe::kSectionVirtualSize, size);
    Put<uint32_t>(exe, at + pe::kSectionVirtualAddress, rva);
    Put<uint32_t>(exe, at + pe::kSectionRawSize, AlignUp(size, kFileAlignment));
    Put<uint32_t>(exe, at + pe::kSectionRawPointer, fileAt);
    Put<uint32_t>(exe, at + 36, characteristics);
}

}  // namespace

std::string GameProgram(const FileVersion& version) {
    const std::string resources = ResourceSection(version);
    const uint32_t resourceSize = static_cast<uint32_t>(resources.size());
    std::string exe(kResourceAt + AlignUp(resourceSize, kFileAlignment), '\0');
    exe.replace(0, pe::kDosMagic.size(), pe::kDosMagic);
    Put<uint32_t>(exe, pe::kNewHeaderField, kNewHeaderAt);
    exe.replace(kNewHeaderAt, pe::kPeSignature.size(), pe::kPeSignature);
    PutCoffHeader(exe);
    PutOptionalHeader(exe, resourceSize);
    PutSection(exe, 0, ".text", static_cast<uint32_t>(kCode.size()), kCodeRva, kCodeAt, 0x60000020);  // code, run, read
    PutSection(exe, 1, ".rsrc", resourceSize, kResourceRva, kResourceAt, 0x40000040);  // initialised data, read
    exe.replace(kCodeAt, kCode.size(), kCode);
    exe.replace(kResourceAt, resources.size(), resources);
    return exe;
}

void WriteGameProgram(const fs::path& gameFolder, const FileVersion& version) {
    const fs::path program = gameFolder / platform::kValidationFile;
    std::error_code ec;
    fs::create_directories(program.parent_path(), ec);
    if (ec) Fail(kFileError, "cannot create \"" + PathToUtf8(program.parent_path()) + "\": " + ec.message());
    WriteFileAtomic(program, GameProgram(version));
}

}  // namespace orv::samplegame
