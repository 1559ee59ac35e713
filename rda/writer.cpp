#include "rda/writer.h"

#include <fstream>

#include "base/error.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "base/save_file.h"
#include "base/utf.h"
#include "rda/bytes.h"
#include "rda/detail/encoder.h"
#include "rda/format.h"

namespace orv::rda {

namespace {

constexpr size_t kCopyPiece = 1024 * 1024;
constexpr uint32_t kRegionFlags = kCompressed | kEncrypted;

void ProduceFromFile(const std::filesystem::path& path, const FileContent::Emit& emit) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail(kFileError, FillIn(Tr("Messages", "Die Datei \"%1\" kann nicht gelesen werden."), {PathToUtf8(path)}));
    std::string buffer(kCopyPiece, '\0');
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
        emit(std::string_view(buffer.data(), static_cast<size_t>(in.gcount())));
    if (in.bad())
        Fail(kFileError, FillIn(Tr("Messages", "Die Datei \"%1\" kann nicht gelesen werden."), {PathToUtf8(path)}));
}

std::string EncodePath(const std::string& path) {
    std::string utf16 = Utf8ToUtf16Le(path);
    if (utf16.size() > kPathBytes - 2)
        Fail(kArchiveError, FillIn(Tr("Messages", "Der Pfad \"%1\" ist für ein RDA-Verzeichnis zu lang."), {path}));
    utf16.resize(kPathBytes, '\0');
    return utf16;
}

std::string FileHeader(uint64_t firstBlock) {
    std::string header(kMagic);
    header.resize(kFirstBlockField, '\0');
    AppendLe<uint64_t>(header, firstBlock);
    return header;
}

std::string U64(uint64_t v) {
    std::string s;
    AppendLe<uint64_t>(s, v);
    return s;
}

}  // namespace

FileContent FileContent::FromFile(std::filesystem::path path) {
    FileContent c;
    c.source_ = std::move(path);
    return c;
}

FileContent FileContent::FromProducer(Producer producer) {
    FileContent c;
    c.source_ = std::move(producer);
    return c;
}

void FileContent::Produce(const Emit& emit) const {
    if (const auto* bytes = std::get_if<std::string>(&source_))
        emit(*bytes);
    else if (const auto* path = std::get_if<std::filesystem::path>(&source_))
        ProduceFromFile(*path, emit);
    else if (const auto& producer = std::get<Producer>(source_))
        producer(emit);
}

// What a directory entry says about one written file.
struct ArchiveWriter::Record {
    std::string path;  // already UTF-16LE, padded to 520 bytes
    uint64_t offset = 0, stored = 0, size = 0, timestamp = 0;
};

struct ArchiveWriter::State {
    SaveFile out;
    uint64_t lastHeader = 0;  // 0: no block yet
    explicit State(const std::filesystem::path& target) : out(target) {}
};

ArchiveWriter::ArchiveWriter(const std::filesystem::path& target, int level)
    : state_(std::make_unique<State>(target)), level_(level) {
    state_->out.Write(FileHeader(kHeaderSize));  // no blocks until one is added
}

ArchiveWriter::~ArchiveWriter() = default;

void ArchiveWriter::AddBlock(const BlockSpec& block) {
    std::vector<Record> records;
    std::string trailer;  // memory-resident blocks only
    if (block.flags & kMemoryResident)
        trailer = WriteBlob(block, records);
    else
        WriteFiles(block, records);
    RegionEncoder directory(state_->out, block.flags & kRegionFlags, level_);
    for (const Record& r : records) {
        std::string entry = r.path;
        for (uint64_t v : {r.offset, r.stored, r.size, r.timestamp, uint64_t(0)}) AppendLe<uint64_t>(entry, v);
        directory.Write(entry);
    }
    const uint64_t dirStored = directory.Finish();
    state_->out.Write(trailer);
    WriteBlockHeader(block, dirStored);
}

void ArchiveWriter::WriteFiles(const BlockSpec& block, std::vector<Record>& records) {
    for (const FileSpec& file : block.files) {
        Record r{EncodePath(file.path), state_->out.Size(), 0, 0, file.timestamp};
        RegionEncoder region(state_->out, block.flags & kRegionFlags, level_);
        file.content.Produce([&](std::string_view piece) { region.Write(piece); });
        r.stored = region.Finish();
        r.size = region.RawSize();
        records.push_back(std::move(r));
    }
}

// All files of the block become one region; entries point into its decoded form. Returns the
// trailer that follows the directory: the blob's stored and decoded sizes.
std::string ArchiveWriter::WriteBlob(const BlockSpec& block, std::vector<Record>& records) {
    RegionEncoder blob(state_->out, block.flags & kRegionFlags, level_);
    for (const FileSpec& file : block.files) {
        Record r{EncodePath(file.path), blob.RawSize(), 0, 0, file.timestamp};
        file.content.Produce([&](std::string_view piece) { blob.Write(piece); });
        r.size = r.stored = blob.RawSize() - r.offset;
        records.push_back(std::move(r));
    }
    const uint64_t decoded = blob.RawSize();
    const uint64_t stored = blob.Finish();
    return U64(stored) + U64(decoded);
}

void ArchiveWriter::WriteBlockHeader(const BlockSpec& block, uint64_t dirStored) {
    SaveFile& out = state_->out;
    const uint64_t at = out.Size();
    std::string header;
    AppendLe<uint32_t>(header, block.flags);
    AppendLe<uint32_t>(header, static_cast<uint32_t>(block.files.size()));
    AppendLe<uint64_t>(header, dirStored);
    AppendLe<uint64_t>(header, block.files.size() * kEntrySize);
    AppendLe<uint64_t>(header, at + kBlockHeaderSize);  // the end of the file until a block follows
    out.Write(header);
    out.WriteAt(state_->lastHeader ? state_->lastHeader + kBlockNext : kFirstBlockField, U64(at));
    state_->lastHeader = at;
}

void ArchiveWriter::Commit() { state_->out.Commit(); }

void WriteArchive(const std::filesystem::path& target, const std::vector<BlockSpec>& blocks, int level) {
    ArchiveWriter writer(target, level);
    for (const BlockSpec& block : blocks) writer.AddBlock(block);
    writer.Commit();
}

}  // namespace orv::rda
