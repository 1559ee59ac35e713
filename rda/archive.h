#pragma once
// Reader for RDA 2.2 archives, the game's data containers.
//
// Opening an archive walks the block chain and reads every directory; the file data stays on
// disk until it is asked for. Every size and offset taken from the file is checked against
// the file before it is used, so a damaged archive ends in Error(kArchiveError) naming the
// archive and the fault, never in a crash or an allocation the file cannot account for.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rda/decoder.h"
#include "rda/input_file.h"

namespace orv::rda {

struct Entry {
    std::string path;        // inner path as stored (UTF-8), e.g. "data/config/gui/texts_german.xml"
    uint64_t offset = 0;     // absolute in the archive; inside the decoded blob for flag 4
    uint64_t stored = 0;     // bytes on disk (in the blob for flag 4)
    uint64_t size = 0;       // bytes after decoding
    uint64_t timestamp = 0;  // Unix seconds; 0 in the game's own archives
    uint32_t flags = 0;      // flags of the block the entry lives in
    size_t block = 0;        // index of that block in chain order, counting every block
};

class Archive {
public:
    // Opens the archive and reads its directories. Throws Error(kArchiveError).
    explicit Archive(const std::filesystem::path& path);
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    const std::filesystem::path& Path() const { return file_.Path(); }
    // One entry per inner path, in the order the paths first appear along the chain. When a
    // later block holds the same path (ignoring case and separator kind), its entry replaces
    // the earlier one in place. Entries of deleted blocks are absent.
    const std::vector<Entry>& Entries() const { return entries_; }
    // The entry for an inner path, ignoring case and separator kind; nullptr when absent.
    const Entry* Find(std::string_view path) const;

    // Streams the entry's bytes to `sink` in pieces. The blob of a memory-resident block is
    // decoded once and kept until an entry of another such block is read or DropCache().
    void Extract(const Entry& entry, const ChunkSink& sink);
    // The entry's bytes in memory; meant for small files.
    std::string Read(const Entry& entry);
    // Writes the entry's bytes to `target` through a temporary file beside it that then
    // replaces the target, so that a failure never leaves a half-written file. Throws
    // Error(kArchiveError) for damaged data and Error(kFileError) when writing fails.
    void ExtractToFile(const Entry& entry, const std::filesystem::path& target);
    void DropCache();

private:
    struct Block {
        uint64_t at = 0;  // position of the block header, for messages
        uint32_t flags = 0;
        Region blob;  // memory-resident blocks only
    };

    void ReadChain(uint64_t first);
    void ReadBlock(uint64_t at, const std::string& header);
    Region LocateBlob(uint64_t at, uint32_t flags, uint64_t dirStart);
    std::string ReadDirectory(uint64_t at, const std::string& header, uint64_t dirEnd, uint64_t& dirStart);
    void AddEntries(const std::string& directory, size_t block);
    void CheckEntry(const Entry& entry, const Block& block);
    void Remember(Entry entry);
    const std::string& Blob(size_t block);

    InputFile file_;
    RegionDecoder decoder_;
    std::vector<Block> blocks_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;  // InnerPathKey → position in entries_
    size_t cachedBlock_ = SIZE_MAX;
    std::string cachedBlob_;
};

}  // namespace orv::rda
