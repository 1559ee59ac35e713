#include "platform/game_version.h"

#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "base/files.h"
#include "platform/locate_game.h"
#include "platform/pe_format.h"

namespace orv::platform {

namespace fs = std::filesystem;

namespace {

using Bytes = std::optional<std::string>;

// Positioned reads that give nothing for a range that does not lie wholly in the image, so
// that no caller ever sees a short piece. The game's program is large; only the few pieces
// on the way to the version are read.
class Image {
public:
    explicit Image(std::string_view memory) : memory_(memory), size_(memory.size()) {}
    explicit Image(const fs::path& file) : file_(file, std::ios::binary) {
        std::error_code ec;
        const auto size = fs::is_regular_file(file, ec) ? fs::file_size(file, ec) : 0;
        size_ = ec || !file_ ? 0 : size;
    }

    bool Holds(uint64_t offset, uint64_t n) const { return offset <= size_ && n <= size_ - offset; }

    Bytes Read(uint64_t offset, uint64_t n) {
        if (!Holds(offset, n)) return std::nullopt;
        if (!file_.is_open()) return std::string(memory_.substr(offset, n));
        std::string bytes(n, '\0');
        file_.clear();  // a failed read before must not spoil this one
        file_.seekg(static_cast<std::streamoff>(offset));
        if (!file_.read(bytes.data(), static_cast<std::streamsize>(n))) return std::nullopt;
        return bytes;
    }

private:
    std::string_view memory_;
    std::ifstream file_;
    uint64_t size_ = 0;
};

// Little-endian integers; the caller has checked that the bytes are there.
uint32_t Le(const std::string& bytes, uint64_t at, int width) {
    uint32_t v = 0;
    for (int i = 0; i < width; ++i) v |= uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}
uint16_t U16(const std::string& bytes, uint64_t at) { return static_cast<uint16_t>(Le(bytes, at, 2)); }
uint32_t U32(const std::string& bytes, uint64_t at) { return Le(bytes, at, 4); }

struct Section {
    uint64_t address = 0;  // where the section starts in memory (RVA)
    uint64_t rawSize = 0;  // how much of it the file holds
    uint64_t rawAt = 0;    // where that lies in the file
};

struct Directory {
    uint32_t rva = 0;
    uint32_t size = 0;
};

// Follows the headers to the version resource and reads its fixed part.
class VersionReader {
public:
    explicit VersionReader(Image& image) : image_(image) {}

    std::optional<std::string> Version() {
        if (!ReadHeaders()) return std::nullopt;
        const auto block = VersionBlock();
        return block ? FixedFileVersion(*block) : std::nullopt;
    }

private:
    bool ReadHeaders() {
        const Bytes dos = image_.Read(0, pe::kDosHeaderSize);
        if (!dos || dos->substr(0, 2) != pe::kDosMagic) return false;
        const uint64_t at = U32(*dos, pe::kNewHeaderField);
        const Bytes coff = image_.Read(at, pe::kPeSignature.size() + pe::kCoffHeaderSize);
        if (!coff || coff->substr(0, 4) != pe::kPeSignature) return false;
        const uint64_t coffAt = pe::kPeSignature.size();
        const uint64_t optionalSize = U16(*coff, coffAt + pe::kCoffOptionalSize);
        const uint64_t optionalAt = at + coff->size();
        const auto resources = ResourceDirectory(optionalAt, optionalSize);
        if (!resources) return false;
        resources_ = *resources;
        return ReadSections(optionalAt + optionalSize, U16(*coff, coffAt + pe::kCoffSectionCount));
    }

    std::optional<Directory> ResourceDirectory(uint64_t at, uint64_t size) {
        const Bytes header = image_.Read(at, size);
        if (!header || size < 2) return std::nullopt;
        const uint16_t magic = U16(*header, 0);
        if (magic != pe::kMagicPe32 && magic != pe::kMagicPe32Plus) return std::nullopt;
        const uint64_t directories = magic == pe::kMagicPe32 ? pe::kDirectoriesPe32 : pe::kDirectoriesPe32Plus;
        const uint64_t entry = directories + pe::kResourceDirectory * pe::kDirectorySize;
        // The directory count stands just before the directories.
        if (entry + pe::kDirectorySize > size || U32(*header, directories - 4) <= pe::kResourceDirectory)
            return std::nullopt;
        const Directory d{U32(*header, entry), U32(*header, entry + 4)};
        if (d.rva == 0 || d.size == 0) return std::nullopt;
        return d;
    }

    bool ReadSections(uint64_t at, uint64_t count) {
        const Bytes table = image_.Read(at, count * pe::kSectionHeaderSize);
        if (!table) return false;
        for (uint64_t i = 0; i < count; ++i) {
            const uint64_t s = i * pe::kSectionHeaderSize;
            sections_.push_back({U32(*table, s + pe::kSectionVirtualAddress), U32(*table, s + pe::kSectionRawSize),
                                 U32(*table, s + pe::kSectionRawPointer)});
        }
        return true;
    }

    // Where the `n` bytes at an RVA lie in the file: all in one section's part of the file,
    // in a section that the file holds whole (a cut file is a damaged one).
    std::optional<uint64_t> FileOffset(uint64_t rva, uint64_t n) const {
        for (const Section& s : sections_) {
            if (rva < s.address || rva - s.address >= s.rawSize) continue;
            const uint64_t inside = rva - s.address;
            if (n > s.rawSize - inside || !image_.Holds(s.rawAt, s.rawSize)) return std::nullopt;
            return s.rawAt + inside;
        }
        return std::nullopt;
    }

    Bytes ReadRva(uint64_t rva, uint64_t n) {
        const auto at = FileOffset(rva, n);
        return at ? image_.Read(*at, n) : std::nullopt;
    }

    // Bytes of the resource tree; `offset` counts from the tree's start.
    Bytes ReadResource(uint64_t offset, uint64_t n) {
        if (offset > resources_.size || n > resources_.size - offset) return std::nullopt;
        return ReadRva(resources_.rva + offset, n);
    }

    // The second field of the tree directory's entry with the numeric `id`, or of its first
    // entry when no id is asked for.
    std::optional<uint32_t> FindEntry(uint64_t directory, std::optional<uint32_t> id) {
        const Bytes header = ReadResource(directory, pe::kResourceDirectoryHeaderSize);
        if (!header) return std::nullopt;
        const uint64_t count = uint64_t(U16(*header, pe::kResourceNamedCount)) + U16(*header, pe::kResourceIdCount);
        const Bytes entries = ReadResource(directory + header->size(), count * pe::kResourceEntrySize);
        if (!entries) return std::nullopt;
        for (uint64_t e = 0; e < entries->size(); e += pe::kResourceEntrySize) {
            const uint32_t name = U32(*entries, e);
            if (!id || (!(name & pe::kResourceHighBit) && name == *id)) return U32(*entries, e + 4);
        }
        return std::nullopt;
    }

    // Type, name and language: the tree has exactly three levels, so a damaged file cannot
    // lead the walk in circles.
    Bytes VersionBlock() {
        uint64_t directory = 0;
        for (const std::optional<uint32_t> id :
             {std::optional<uint32_t>(pe::kResourceTypeVersion), std::optional<uint32_t>()}) {
            const auto entry = FindEntry(directory, id);
            if (!entry || !(*entry & pe::kResourceHighBit)) return std::nullopt;
            directory = *entry & ~pe::kResourceHighBit;
        }
        const auto leaf = FindEntry(directory, std::nullopt);
        if (!leaf || (*leaf & pe::kResourceHighBit)) return std::nullopt;
        const Bytes data = ReadResource(*leaf, pe::kResourceDataEntrySize);
        if (!data) return std::nullopt;
        const uint32_t rva = U32(*data, 0);
        const uint32_t size = U32(*data, 4);
        // The whole resource must lie in its section, though only its fixed part is read.
        constexpr uint64_t kNeeded = pe::kFixedInfoAt + pe::kFixedInfoSize;
        const auto at = FileOffset(rva, size);
        if (size < kNeeded || !at) return std::nullopt;
        Bytes block = image_.Read(*at, kNeeded);
        if (!block || U16(*block, 0) < kNeeded || U16(*block, 0) > size) return std::nullopt;
        return block;
    }

    static std::optional<std::string> FixedFileVersion(const std::string& block) {
        if (U16(block, 2) < pe::kFixedInfoSize) return std::nullopt;
        for (size_t i = 0; i <= pe::kVersionKey.size(); ++i) {  // the key and its NUL
            const char16_t expected = i < pe::kVersionKey.size() ? pe::kVersionKey[i] : u'\0';
            if (U16(block, pe::kVersionKeyAt + 2 * i) != expected) return std::nullopt;
        }
        if (U32(block, pe::kFixedInfoAt) != pe::kFixedInfoSignature) return std::nullopt;
        const uint32_t ms = U32(block, pe::kFixedInfoAt + pe::kFixedFileVersionMs);
        const uint32_t ls = U32(block, pe::kFixedInfoAt + pe::kFixedFileVersionLs);
        return std::to_string(ms >> 16) + "." + std::to_string(ms & 0xFFFF) + "." + std::to_string(ls >> 16) + "." +
               std::to_string(ls & 0xFFFF);
    }

    Image& image_;
    Directory resources_;
    std::vector<Section> sections_;
};

}  // namespace

std::optional<std::string> ReadFileVersion(const fs::path& executable) {
    Image image(executable);
    return VersionReader(image).Version();
}

std::optional<std::string> FileVersionOfImage(std::string_view image) {
    Image memory(image);
    return VersionReader(memory).Version();
}

std::optional<std::string> ReadGameVersion(const fs::path& gameFolder) {
    return ReadFileVersion(ResolveIgnoringCase(gameFolder, kValidationFile));
}

}  // namespace orv::platform
