#pragma once
// Fixed numbers of the RDA 2.2 archive layout, shared by the reader and the writer.
//
//   [file header, 792 bytes]
//   per block: [file data or memory-resident blob] [directory] [16-byte trailer, flag 4 only]
//              [32-byte block header]
//
// The file header points at the first block header, each block header at the next one; the
// last one points at the end of the file. All integers are little-endian.
#include <cstdint>
#include <string_view>

namespace orv::rda {

inline constexpr std::string_view kMagic = "Resource File V2.2";
inline constexpr uint64_t kHeaderSize = 792;
inline constexpr uint64_t kFirstBlockField = 784;
inline constexpr uint64_t kBlockHeaderSize = 32;
inline constexpr uint64_t kEntrySize = 560;
inline constexpr uint64_t kPathBytes = 520;  // 260 UTF-16 code units, NUL-terminated
inline constexpr uint64_t kTrailerSize = 16;

// Block flags; they combine freely.
inline constexpr uint32_t kCompressed = 1;      // every file and the directory is a zlib stream
inline constexpr uint32_t kEncrypted = 2;       // XOR key stream over each region (cipher.h)
inline constexpr uint32_t kMemoryResident = 4;  // all files packed into one blob
inline constexpr uint32_t kDeleted = 8;         // the block's files no longer count

// Field offsets inside a block header.
inline constexpr uint64_t kBlockFlags = 0;        // u32
inline constexpr uint64_t kBlockCount = 4;        // u32
inline constexpr uint64_t kBlockDirStored = 8;    // u64
inline constexpr uint64_t kBlockDirDecoded = 16;  // u64, always count × 560
inline constexpr uint64_t kBlockNext = 24;        // u64

// Field offsets inside a directory entry (after the path).
inline constexpr uint64_t kEntryOffset = 520;
inline constexpr uint64_t kEntryStored = 528;
inline constexpr uint64_t kEntryDecoded = 536;
inline constexpr uint64_t kEntryTimestamp = 544;

}  // namespace orv::rda
