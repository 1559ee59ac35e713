// Getting files out of an opened archive.
#include "rda/archive.h"

#include <fstream>

#include "base/error.h"
#include "rda/format.h"
#include "rda/temporary_file.h"

namespace orv::rda {

namespace {

std::string What(const Entry& entry) { return "Datei \"" + entry.path + "\""; }

[[noreturn]] void CannotWrite(const std::filesystem::path& target) {
    Fail(kFileError, "Die Datei \"" + target.string() + "\" kann nicht geschrieben werden.");
}

}  // namespace

void Archive::Extract(const Entry& entry, const ChunkSink& sink) {
    if (entry.flags & kMemoryResident) {
        sink(std::string_view(Blob(entry.block)).substr(entry.offset, entry.size));
        return;
    }
    decoder_.Decode(Region{entry.offset, entry.stored, entry.size, entry.flags}, sink,
                    What(entry));
}

std::string Archive::Read(const Entry& entry) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(entry.size));  // bounded by the checks at opening
    Extract(entry, [&](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

void Archive::ExtractToFile(const Entry& entry, const std::filesystem::path& target) {
    TemporaryFile temp(target);
    {
        std::ofstream out(temp.Path(), std::ios::binary | std::ios::trunc);
        if (!out) CannotWrite(target);
        Extract(entry, [&](std::string_view piece) {
            if (!out.write(piece.data(), static_cast<std::streamsize>(piece.size())))
                CannotWrite(target);
        });
        out.close();
        if (!out) CannotWrite(target);
    }
    temp.Commit();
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
    decoder_.Decode(blob, [&](std::string_view piece) { bytes.append(piece); },
                    "Datenblock des Blocks bei " + std::to_string(blocks_[block].at));
    cachedBlob_ = std::move(bytes);
    cachedBlock_ = block;
    return cachedBlob_;
}

}  // namespace orv::rda
