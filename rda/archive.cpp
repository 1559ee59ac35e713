// Opening an archive: file header, block chain, directories.
#include "rda/archive.h"

#include <unordered_set>

#include "base/utf.h"
#include "rda/bytes.h"
#include "rda/detail/damage.h"
#include "rda/filter.h"
#include "rda/format.h"

namespace orv::rda {

namespace {

// A memory-resident blob is decoded whole into memory. No archive of the game comes near
// this; a trailer claiming more is treated as damage rather than as an allocation request.
constexpr uint64_t kMaxBlobSize = uint64_t(1) << 30;

std::string At(uint64_t offset) { return std::to_string(offset); }

// True when [offset, offset + size) lies inside [lo, hi).
bool Within(uint64_t offset, uint64_t size, uint64_t lo, uint64_t hi) {
    return offset >= lo && offset <= hi && size <= hi - offset;
}

// The decoded size a region may claim for its stored size and flags.
bool PlausibleSize(uint64_t stored, uint64_t decoded, uint32_t flags) {
    if (stored == 0 && decoded == 0) return true;
    return (flags & kCompressed) ? decoded <= MaxInflatedSize(stored) : decoded == stored;
}

}  // namespace

Archive::Archive(const std::filesystem::path& path) : file_(path), decoder_(file_) {
    if (file_.Size() < kHeaderSize)
        Damaged(Path(), "kürzer als der Dateikopf (" + At(file_.Size()) + " von " + At(kHeaderSize) + " Bytes)");
    const std::string header = file_.ReadAt(0, kHeaderSize);
    if (std::string_view(header).substr(0, kMagic.size()) != kMagic)
        Damaged(Path(), "keine Kennung \"" + std::string(kMagic) + "\"");
    ReadChain(LoadLe<uint64_t>(header.data() + kFirstBlockField));
}

Archive::~Archive() = default;

void Archive::ReadChain(uint64_t first) {
    const uint64_t size = file_.Size();
    std::unordered_set<uint64_t> visited;
    for (uint64_t at = first; at != size;) {
        if (at > size) Damaged(Path(), "Blockverweis " + At(at) + " zeigt hinter das Dateiende");
        if (at < kHeaderSize) Damaged(Path(), "Blockkopf bei " + At(at) + " liegt im Dateikopf");
        if (size - at < kBlockHeaderSize) Damaged(Path(), "Blockkopf bei " + At(at) + " reicht über das Dateiende");
        if (!visited.insert(at).second) Damaged(Path(), "die Blockkette kehrt zum Blockkopf bei " + At(at) + " zurück");
        const std::string header = file_.ReadAt(at, kBlockHeaderSize);
        const uint32_t flags = LoadLe<uint32_t>(header.data() + kBlockFlags);
        blocks_.push_back(Block{at, flags, {}});
        if (!(flags & kDeleted)) ReadBlock(at, header);
        at = LoadLe<uint64_t>(header.data() + kBlockNext);
    }
}

void Archive::ReadBlock(uint64_t at, const std::string& header) {
    const uint32_t flags = blocks_.back().flags;
    if ((flags & kMemoryResident) && at < kHeaderSize + kTrailerSize)
        Damaged(Path(), "Blockanhang vor Blockkopf " + At(at) + " liegt im Dateikopf");
    const uint64_t dirEnd = (flags & kMemoryResident) ? at - kTrailerSize : at;
    uint64_t dirStart = 0;
    const std::string directory = ReadDirectory(at, header, dirEnd, dirStart);
    if (flags & kMemoryResident) blocks_.back().blob = LocateBlob(at, flags, dirStart);
    AddEntries(directory, blocks_.size() - 1);
}

std::string Archive::ReadDirectory(uint64_t at, const std::string& header, uint64_t dirEnd, uint64_t& dirStart) {
    const uint32_t flags = LoadLe<uint32_t>(header.data() + kBlockFlags);
    const uint64_t count = LoadLe<uint32_t>(header.data() + kBlockCount);
    const uint64_t stored = LoadLe<uint64_t>(header.data() + kBlockDirStored);
    const uint64_t decoded = LoadLe<uint64_t>(header.data() + kBlockDirDecoded);
    const std::string where = "Verzeichnis des Blocks bei " + At(at);
    if (decoded != count * kEntrySize)
        Damaged(Path(), where + ": Größe " + At(decoded) + " ist nicht " + At(count) + " × " + At(kEntrySize));
    if (stored > dirEnd - kHeaderSize)
        Damaged(Path(), where + ": " + At(stored) + " Bytes vor " + At(dirEnd) + " beginnen vor dem Datenbereich");
    if (!PlausibleSize(stored, decoded, flags))
        Damaged(Path(), where + ": " + At(stored) + " gespeicherte Bytes ergeben nie " + At(decoded) + " Bytes");
    dirStart = dirEnd - stored;
    std::string directory;
    directory.reserve(static_cast<size_t>(decoded));
    decoder_.Decode(
        Region{dirStart, stored, decoded, flags}, [&](std::string_view piece) { directory.append(piece); }, where);
    return directory;
}

Region Archive::LocateBlob(uint64_t at, uint32_t flags, uint64_t dirStart) {
    const std::string trailer = file_.ReadAt(at - kTrailerSize, kTrailerSize);
    const uint64_t stored = LoadLe<uint64_t>(trailer.data());
    const uint64_t decoded = LoadLe<uint64_t>(trailer.data() + 8);
    const std::string where = "Datenblock des Blocks bei " + At(at);
    if (stored > dirStart - kHeaderSize)
        Damaged(Path(), where + ": " + At(stored) + " Bytes passen nicht vor das Verzeichnis");
    if (decoded > kMaxBlobSize || !PlausibleSize(stored, decoded, flags))
        Damaged(Path(), where + ": entpackte Größe " + At(decoded) + " ist zu groß");
    return Region{dirStart - stored, stored, decoded, flags};
}

void Archive::AddEntries(const std::string& directory, size_t block) {
    for (size_t pos = 0; pos + kEntrySize <= directory.size(); pos += kEntrySize) {
        const char* raw = directory.data() + pos;
        Entry entry;
        entry.path = Utf16LeToUtf8(std::string_view(raw, kPathBytes));
        entry.offset = LoadLe<uint64_t>(raw + kEntryOffset);
        entry.stored = LoadLe<uint64_t>(raw + kEntryStored);
        entry.size = LoadLe<uint64_t>(raw + kEntryDecoded);
        entry.timestamp = LoadLe<uint64_t>(raw + kEntryTimestamp);
        entry.flags = blocks_[block].flags;
        entry.block = block;
        CheckEntry(entry, blocks_[block]);
        Remember(std::move(entry));
    }
}

void Archive::CheckEntry(const Entry& entry, const Block& block) {
    const std::string what = "Datei \"" + entry.path + "\"";
    const std::string range = At(entry.offset) + "+" + At(entry.stored);
    if (block.flags & kMemoryResident) {
        if (!Within(entry.offset, entry.size, 0, block.blob.decoded))
            Damaged(Path(), what + ": Bereich " + At(entry.offset) + "+" + At(entry.size) +
                                " liegt außerhalb ihres Datenblocks (" + At(block.blob.decoded) + " Bytes)");
        return;
    }
    if (entry.stored > 0 && !Within(entry.offset, entry.stored, kHeaderSize, file_.Size()))
        Damaged(Path(), what + ": Bereich " + range + " liegt außerhalb der Datei");
    if (!PlausibleSize(entry.stored, entry.size, block.flags))
        Damaged(Path(),
                what + ": " + At(entry.stored) + " gespeicherte Bytes ergeben nie " + At(entry.size) + " Bytes");
}

void Archive::Remember(Entry entry) {
    auto [it, added] = index_.try_emplace(InnerPathKey(entry.path), entries_.size());
    if (added)
        entries_.push_back(std::move(entry));
    else
        entries_[it->second] = std::move(entry);  // a later block wins
}

const Entry* Archive::Find(std::string_view path) const {
    const auto it = index_.find(InnerPathKey(path));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

}  // namespace orv::rda
