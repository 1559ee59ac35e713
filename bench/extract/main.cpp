// bench-extract [MEGABYTES]
//
// Writes a temporary archive holding one compressed entry of XML-like text (200 MB unless
// given), then measures in the same run how fast the reader extracts it to disk and how fast
// plain zlib inflates the same compressed bytes from memory to memory. Extraction adds file
// reads, piecewise inflating and file writes; it should stay close to the bare inflate.
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/error.h"
#include "rda/archive.h"
#include "rda/format.h"
#include "rda/writer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
constexpr const char* kInner = "data/config/export/main/asset/assets.xml";

// Deterministic text in the shape of the game's asset file: nested elements, tabs, CR LF,
// GUIDs and numbers that vary, names drawn from a small vocabulary.
class AssetText {
public:
    std::string Next() {
        static const char* templates[] = {"GuildhouseItem", "HarborOfficeItem",     "TownhallItem",
                                          "VehicleItem",    "ItemEffectTargetPool", "BuffAsset"};
        static const char* names[] = {"Fischöl",    "Schnaps",   "Kaffee",  "Zigarren",  "Seife",
                                      "Pelzmantel", "Glühbirne", "Fahrrad", "Taschenuhr"};
        std::string s = "\t<Asset>\r\n\t\t<Template>" + std::string(templates[Pick(6)]) +
                        "</Template>\r\n\t\t<Values>\r\n\t\t\t<Standard>\r\n\t\t\t\t<GUID>" +
                        std::to_string(100000 + Pick(9000000)) + "</GUID>\r\n\t\t\t\t<Name>" + names[Pick(9)] + " " +
                        std::to_string(Pick(500)) +
                        "</Name>\r\n\t\t\t\t<IconFilename>data/ui/2kimages/main/icons/icon_" +
                        std::to_string(Pick(3000)) + "_0.png</IconFilename>\r\n\t\t\t</Standard>\r\n";
        for (unsigned i = 0, n = 1 + Pick(4); i < n; ++i)
            s += "\t\t\t<Item>\r\n\t\t\t\t<GUID>" + std::to_string(100000 + Pick(9000000)) +
                 "</GUID>\r\n\t\t\t\t<Amount>" + std::to_string(Pick(250)) +
                 "</Amount>\r\n\t\t\t\t<ProductivityUpgrade>" + std::to_string(Pick(50)) +
                 "</ProductivityUpgrade>\r\n\t\t\t</Item>\r\n";
        return s + "\t\t</Values>\r\n\t</Asset>\r\n";
    }

private:
    unsigned Pick(unsigned n) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>((state_ >> 33) % n);
    }
    unsigned long long state_ = 1800;
};

void Produce(uint64_t size, const orv::rda::FileContent::Emit& emit) {
    AssetText text;
    std::string piece;
    for (uint64_t done = 0; done < size;) {
        while (piece.size() < (1u << 20)) piece += text.Next();
        if (piece.size() > size - done) piece.resize(size - done);
        emit(piece);
        done += piece.size();
        piece.clear();
    }
}

// Wall-clock and processor time of one measured run. The processor time of the calling
// thread (kernel time of its writes included) stays meaningful on a busy machine, where
// other processes take turns on the cores and stretch the wall-clock time.
struct Timing {
    double wall = 1e9;
    double cpu = 1e9;
};

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

template <typename Fn>
void Measure(Timing& best, Fn&& fn) {
    const auto wall = Clock::now();
    const double cpu = ThreadCpuSeconds();
    fn();
    best.cpu = std::min(best.cpu, ThreadCpuSeconds() - cpu);
    best.wall = std::min(best.wall, std::chrono::duration<double>(Clock::now() - wall).count());
}

std::string ReadRange(const fs::path& path, uint64_t offset, uint64_t size) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::string bytes(size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    return bytes;
}

// One-shot inflate into a buffer whose pages are already mapped: the fastest zlib can go.
void PlainInflate(const std::string& stream, std::string& out) {
    z_stream z{};
    inflateInit(&z);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (rc != Z_STREAM_END || z.total_out != out.size()) throw std::runtime_error("inflate failed");
}

// Extraction through the reader into a fresh file, as the extractor does it.
void Extract(orv::rda::Archive& archive, const orv::rda::Entry& entry, const fs::path& target) {
    archive.ExtractToFile(entry, target);
    if (fs::file_size(target) != entry.size) throw std::runtime_error("extraction incomplete");
}

void Print(const char* what, double mb, const Timing& t) {
    std::printf("%-40s %8.1f MB/s wall, %8.1f MB/s processor\n", what, mb / t.wall, mb / t.cpu);
}

int Bench(uint64_t size, const fs::path& work) {
    const fs::path archivePath = work / "bench.rda";
    const auto start = Clock::now();
    orv::rda::WriteArchive(
        archivePath,
        {{orv::rda::kCompressed,
          {{kInner, orv::rda::FileContent::FromProducer([&](const auto& emit) { Produce(size, emit); })}}}});
    std::printf("archive written in %.1f s\n", std::chrono::duration<double>(Clock::now() - start).count());

    orv::rda::Archive archive(archivePath);
    const orv::rda::Entry& entry = *archive.Find(kInner);
    const std::string stream = ReadRange(archivePath, entry.offset, entry.stored);
    const double mb = static_cast<double>(entry.size) / 1e6;
    std::printf("entry: %.1f MB decoded, %.1f MB stored (%.1f : 1)\n", mb, entry.stored / 1e6,
                static_cast<double>(entry.size) / static_cast<double>(entry.stored));

    // The two are measured in turns, so that both meet the same load on the machine.
    std::string out(entry.size, '\0');
    std::memset(out.data(), 1, out.size());
    const fs::path target = work / "assets.xml";
    Timing inflate, decode, extract;
    for (int run = 0; run < kRuns; ++run) {
        Measure(inflate, [&] { PlainInflate(stream, out); });
        Measure(decode, [&] { archive.Extract(entry, [](std::string_view) {}); });
        fs::remove(target);
        Measure(extract, [&] { Extract(archive, entry, target); });
    }
    Print("plain zlib inflate, memory to memory:", mb, inflate);
    Print("reader, decoded bytes dropped:", mb, decode);
    Print("extraction to disk through the reader:", mb, extract);
    std::printf("extraction / inflate: %.1f %% (wall), %.1f %% (processor)\n", 100.0 * inflate.wall / extract.wall,
                100.0 * inflate.cpu / extract.cpu);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const uint64_t megabytes = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 200;
    const fs::path work = fs::temp_directory_path() / ("orvelin-bench-extract-" + std::to_string(getpid()));
    fs::create_directories(work);
    int rc = 1;
    try {
        rc = Bench(megabytes * 1000 * 1000, work);
    } catch (const orv::Error& e) {
        std::fprintf(stderr, "%s\n", e.Report().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    fs::remove_all(work);
    return rc;
}
