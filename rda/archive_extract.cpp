// Getting files out of an opened archive.
#include "base/program_text.h"
#include "rda/archive.h"

#include "base/error.h"
#include "base/save_file.h"
#include "rda/format.h"

namespace orv::rda {

namespace {

std::string What(const Entry& entry) { return FillIn(Tr("Messages", "Datei \"%1\""), {entry.path}); }

}  // namespace

void Archive::Extract(const Entry& entry, const ChunkSink& sink) {
    if (entry.flags & kMemoryResident) {
        sink(std::string_view(Blob(entry.block)).substr(entry.offset, entry.size));
        return;
    }
    decoder_.Decode(Region{entry.offset, entry.stored, entry.size, entry.flags}, sink, What(entry));
}

std::string Archive::Read(const Entry& entry) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(entry.size));  // bounded by the checks at opening
    Extract(entry, [&](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

void Archive::ExtractToFile(const Entry& entry, const std::filesystem::path& target) {
    SaveFile file(target);
    Extract(entry, [&](std::string_view piece) { file.Write(piece); });
    file.Commit();
}

void Archive::DropCache() {
    cachedBlock_ = SIZE_MAX;
    std::string().swap(cachedBlob_);
}

const std::string& Archive::Blob(size_t block) {
    if (cachedBlock_ == block) return cachedBlob_;
    DropCache();
    const Region& blob = blocks_[block].blob;
    std::string bytes;
    bytes.reserve(static_cast<size_t>(blob.decoded));
    decoder_.Decode(
        blob, [&](std::string_view piece) { bytes.append(piece); },
        FillIn(Tr("Messages", "Datenblock des Blocks bei %1"), {std::to_string(blocks_[block].at)}));
    cachedBlob_ = std::move(bytes);
    cachedBlock_ = block;
    return cachedBlob_;
}

}  // namespace orv::rda
