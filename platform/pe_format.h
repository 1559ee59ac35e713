#pragma once
// Fixed numbers of the Windows executable (PE) layout, as far as the path from the file's
// first bytes to the file version in its version resource needs them. Shared by the reader
// and by the sample game's writer. All integers are little-endian.
//
//   [DOS header: "MZ", e_lfanew at 0x3C] ... ["PE\0\0"] [COFF header] [optional header with
//   the data directories] [section table] ... [sections]
//
// The resource directory (data directory 2) is a tree of three levels: type, name, language.
// Offsets inside the tree count from the tree's start; the leaf's data entry holds an RVA.
#include <cstdint>
#include <string_view>

namespace orv::platform::pe {

inline constexpr std::string_view kDosMagic = "MZ";
inline constexpr uint64_t kDosHeaderSize = 64;
inline constexpr uint64_t kNewHeaderField = 0x3C;  // u32: where "PE\0\0" stands

inline constexpr std::string_view kPeSignature{"PE\0\0", 4};
inline constexpr uint64_t kCoffHeaderSize = 20;    // after the signature
inline constexpr uint64_t kCoffSectionCount = 2;   // u16, in the COFF header
inline constexpr uint64_t kCoffOptionalSize = 16;  // u16, in the COFF header

// Optional header: PE32 and PE32+ differ in where the data directories start.
inline constexpr uint16_t kMagicPe32 = 0x10B;
inline constexpr uint16_t kMagicPe32Plus = 0x20B;
inline constexpr uint64_t kDirectoriesPe32 = 96;
inline constexpr uint64_t kDirectoriesPe32Plus = 112;
inline constexpr uint64_t kDirectorySize = 8;  // u32 RVA, u32 size
inline constexpr uint64_t kResourceDirectory = 2;

// Section header.
inline constexpr uint64_t kSectionHeaderSize = 40;
inline constexpr uint64_t kSectionVirtualSize = 8;
inline constexpr uint64_t kSectionVirtualAddress = 12;
inline constexpr uint64_t kSectionRawSize = 16;
inline constexpr uint64_t kSectionRawPointer = 20;

// Resource tree.
inline constexpr uint64_t kResourceDirectoryHeaderSize = 16;
inline constexpr uint64_t kResourceNamedCount = 12;        // u16
inline constexpr uint64_t kResourceIdCount = 14;           // u16
inline constexpr uint64_t kResourceEntrySize = 8;          // u32 name or id, u32 offset
inline constexpr uint32_t kResourceHighBit = 0x80000000u;  // a name (first field), a subdirectory (second)
inline constexpr uint64_t kResourceDataEntrySize = 16;     // u32 RVA, u32 size, u32 code page, u32 reserved
inline constexpr uint32_t kResourceTypeVersion = 16;       // RT_VERSION

// The version resource: VS_VERSION_INFO, whose value is a VS_FIXEDFILEINFO.
inline constexpr std::u16string_view kVersionKey = u"VS_VERSION_INFO";
inline constexpr uint64_t kVersionKeyAt = 6;    // after wLength, wValueLength, wType
inline constexpr uint64_t kFixedInfoAt = 40;    // the key with its NUL, padded to 4 bytes
inline constexpr uint64_t kFixedInfoSize = 52;  // 13 DWORDs
inline constexpr uint32_t kFixedInfoSignature = 0xFEEF04BDu;
inline constexpr uint64_t kFixedFileVersionMs = 8;   // u32, in VS_FIXEDFILEINFO
inline constexpr uint64_t kFixedFileVersionLs = 12;  // u32

}  // namespace orv::platform::pe
