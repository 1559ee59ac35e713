#pragma once
// Writer for RDA 2.2 archives, used by the sample game and the tests. It lays archives out as
// the game does: header, then per block its data (or blob), directory, memory-resident
// trailer and block header; the last block header points at the end of the file.
//
// File contents are streamed to the output: from memory, from a file on disk or from a
// callback, so that archives of several hundred megabytes never lie in memory twice.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orv::rda {

class FileContent {
public:
    using Emit = std::function<void(std::string_view)>;
    // Calls `emit` with the content in pieces, in order.
    using Producer = std::function<void(const Emit& emit)>;

    FileContent() = default;
    FileContent(std::string bytes) : source_(std::move(bytes)) {}
    FileContent(const char* bytes) : source_(std::string(bytes)) {}
    static FileContent FromFile(std::filesystem::path path);
    static FileContent FromProducer(Producer producer);

    // Passes the content to `emit`; throws Error(kFileError) when a source file is unreadable.
    void Produce(const Emit& emit) const;

private:
    std::variant<std::string, std::filesystem::path, Producer> source_;
};

struct FileSpec {
    std::string path;  // inner path, UTF-8, at most 259 UTF-16 code units
    FileContent content;
    uint64_t timestamp = 0;  // Unix seconds
};

struct BlockSpec {
    uint32_t flags = 0;  // any combination of kCompressed, kEncrypted, kMemoryResident, kDeleted
    std::vector<FileSpec> files;
};

class ArchiveWriter {
public:
    // Starts the archive in a temporary file beside `target`. `level` is the zlib level for
    // compressed blocks (-1: zlib's default). Throws Error(kFileError).
    explicit ArchiveWriter(const std::filesystem::path& target, int level = -1);
    ~ArchiveWriter();  // without Commit() the partial archive is removed
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    // Writes one block at the end of the chain. Throws Error(kArchiveError) for a path that
    // does not fit a directory entry and Error(kFileError) when writing fails.
    void AddBlock(const BlockSpec& block);
    // Finishes the archive and moves it over the target.
    void Commit();

private:
    struct Record;
    void WriteFiles(const BlockSpec& block, std::vector<Record>& records);
    std::string WriteBlob(const BlockSpec& block, std::vector<Record>& records);
    void WriteBlockHeader(const BlockSpec& block, uint64_t dirStored);

    struct State;
    std::unique_ptr<State> state_;
    int level_;
};

// Writes a whole archive in one call.
void WriteArchive(const std::filesystem::path& target, const std::vector<BlockSpec>& blocks, int level = -1);

}  // namespace orv::rda
