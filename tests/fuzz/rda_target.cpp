// The game's archives come from the player's disk: the reader must turn any damage into its
// error, and the extractor must keep every file it writes below its output folder.
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/files.h"
#include "base/save_file.h"
#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "rda/archive.h"
#include "tools/extract/extract.h"

namespace orv::fuzz {

namespace {

// An archive may make any number of entries out of the same few compressed bytes. Decoding
// is checked up to this many bytes per input, and an archive is extracted to disk only when
// all of it fits, so that one input costs a bounded time and disk space.
constexpr uint64_t kDecodeBudget = uint64_t(64) << 20;
constexpr uint64_t kExtractBudget = uint64_t(8) << 20;

void CheckEntry(rda::Archive& archive, const rda::Entry& entry) {
    uint64_t decoded = 0;
    try {
        archive.Extract(entry, [&](std::string_view piece) { decoded += piece.size(); });
    } catch (const Error&) {
        return;  // damage found while decoding: the file is reported, not written
    }
    Check(decoded == entry.size, "\"" + entry.path + "\" decoded to " + std::to_string(decoded) + " bytes instead of " +
                                     std::to_string(entry.size));
}

// Reads every entry; returns the sum of their sizes, or nothing when the archive is refused.
std::optional<uint64_t> ReadEntries(const fs::path& file) {
    try {
        rda::Archive archive(file);
        uint64_t total = 0;
        for (const rda::Entry& entry : archive.Entries()) {
            if (total <= kDecodeBudget) CheckEntry(archive, entry);
            total += entry.size;
        }
        return total;
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

int RdaTarget(const std::uint8_t* data, std::size_t size) {
    const fs::path scratch = FreshScratch("rda");
    const fs::path in = scratch / "in";
    const fs::path out = scratch / "a" / "b" / "c" / "out";
    fs::create_directories(in);
    WriteFileAtomic(in / "data0.rda", std::string_view(reinterpret_cast<const char*>(data), size));
    WriteFileAtomic(in / "cb7.bms", "format rda 2.2\n");
    const auto total = ReadEntries(in / "data0.rda");
    if (!total || *total > kExtractBudget) return 0;
    std::ostringstream err;
    const int rc =
        extract::Run({"-f", "*", "-o", (in / "cb7.bms").string(), (in / "data0.rda").string(), out.string()}, err);
    Check(rc == 0 || rc == 1, "the extractor ended with " + std::to_string(rc));
    CheckNothingOutside(scratch, out, {in, in / "data0.rda", in / "cb7.bms"});
    return 0;
}

}  // namespace orv::fuzz
