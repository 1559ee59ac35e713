// Opening an archive: file header, block chain, directories.
#include "rda/archive.h"

#include <unordered_set>

#include "base/program_text.h"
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
        Damaged(Path(), FillIn(Tr("Messages", "kürzer als der Dateikopf (%1 von %2 Bytes)"),
                               {At(file_.Size()), At(kHeaderSize)}));
    const std::string header = file_.ReadAt(0, kHeaderSize);
    if (std::string_view(header).substr(0, kMagic.size()) != kMagic)
        Damaged(Path(), FillIn(Tr("Messages", "keine Kennung \"%1\""), {kMagic}));
    ReadChain(LoadLe<uint64_t>(header.data() + kFirstBlockField));
}

Archive::~Archive() = default;

void Archive::ReadChain(uint64_t first) {
    const uint64_t size = file_.Size();
    std::unordered_set<uint64_t> visited;
    for (uint64_t at = first; at != size;) {
        if (at > size) Damaged(Path(), FillIn(Tr("Messages", "Blockverweis %1 zeigt hinter das Dateiende"), {At(at)}));
        if (at < kHeaderSize) Damaged(Path(), FillIn(Tr("Messages", "Blockkopf bei %1 liegt im Dateikopf"), {At(at)}));
        if (size - at < kBlockHeaderSize)
            Damaged(Path(), FillIn(Tr("Messages", "Blockkopf bei %1 reicht über das Dateiende"), {At(at)}));
        if (!visited.insert(at).second)
            Damaged(Path(), FillIn(Tr("Messages", "die Blockkette kehrt zum Blockkopf bei %1 zurück"), {At(at)}));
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
        Damaged(Path(), FillIn(Tr("Messages", "Blockanhang vor Blockkopf %1 liegt im Dateikopf"), {At(at)}));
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
    const std::string where = FillIn(Tr("Messages", "Verzeichnis des Blocks bei %1"), {At(at)});
    if (decoded != count * kEntrySize)
        Damaged(Path(), FillIn(Tr("Messages", "%1: Größe %2 ist nicht %3 × %4"),
                               {where, At(decoded), At(count), At(kEntrySize)}));
    if (stored > dirEnd - kHeaderSize)
        Damaged(Path(), FillIn(Tr("Messages", "%1: %2 Bytes vor %3 beginnen vor dem Datenbereich"),
                               {where, At(stored), At(dirEnd)}));
    if (!PlausibleSize(stored, decoded, flags))
        Damaged(Path(), FillIn(Tr("Messages", "%1: %2 gespeicherte Bytes ergeben nie %3 Bytes"),
                               {where, At(stored), At(decoded)}));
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
    const std::string where = FillIn(Tr("Messages", "Datenblock des Blocks bei %1"), {At(at)});
    if (stored > dirStart - kHeaderSize)
        Damaged(Path(), FillIn(Tr("Messages", "%1: %2 Bytes passen nicht vor das Verzeichnis"), {where, At(stored)}));
    if (decoded > kMaxBlobSize || !PlausibleSize(stored, decoded, flags))
        Damaged(Path(), FillIn(Tr("Messages", "%1: entpackte Größe %2 ist zu groß"), {where, At(decoded)}));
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
    // Checked once per entry of every archive opened: the message is only built for a damaged one.
    const auto what = [&] { return FillIn(Tr("Messages", "Datei \"%1\""), {entry.path}); };
    if (block.flags & kMemoryResident) {
        if (!Within(entry.offset, entry.size, 0, block.blob.decoded))
            Damaged(Path(), FillIn(Tr("Messages", "%1: Bereich %2+%3 liegt außerhalb ihres Datenblocks (%4 Bytes)"),
                                   {what(), At(entry.offset), At(entry.size), At(block.blob.decoded)}));
        return;
    }
    if (entry.stored > 0 && !Within(entry.offset, entry.stored, kHeaderSize, file_.Size()))
        Damaged(Path(), FillIn(Tr("Messages", "%1: Bereich %2+%3 liegt außerhalb der Datei"),
                               {what(), At(entry.offset), At(entry.stored)}));
    if (!PlausibleSize(entry.stored, entry.size, block.flags))
        Damaged(Path(), FillIn(Tr("Messages", "%1: %2 gespeicherte Bytes ergeben nie %3 Bytes"),
                               {what(), At(entry.stored), At(entry.size)}));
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
