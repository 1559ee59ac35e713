// fuzz-seeds DIR: writes the seed corpora of the RDA, DDS and ZIP targets below DIR (rda/,
// dds/, zip/), made with the program's own writers so that they show every kind of block,
// texture format and entry the program meets. The XML seeds are written by hand. The seeds in
// tests/fuzz came from this program; run it again only to add kinds of input.
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/save_file.h"
#include "dataset/names.h"
#include "rda/format.h"
#include "rda/writer.h"
#include "texture/texture.h"

namespace orv::fuzz {
namespace {

namespace fs = std::filesystem;

// One asset with GUID 1, with CRLF line ends; the RDA and ZIP seeds share it as their XML content.
const char* kXml =
    "<AssetList>\r\n\t<Asset><Values><Standard><GUID>1</GUID></Standard></Values></Asset>\r\n</AssetList>\r\n";

void WriteRdaSeeds(const fs::path& dir) {
    using rda::BlockSpec;
    const rda::FileSpec xml{"data/config/export/main/asset/assets.xml", kXml, 1555372800};
    const rda::FileSpec icon{"data/ui/2kimages/main/3dicons/icon_a_0.dds", std::string(300, 'x'), 0};
    // Backslash separators, so the reader also meets a path in Windows form.
    const rda::FileSpec windows{"data\\ui\\2kimages\\main\\icons\\icon_b_0.dds", "bb", 0};
    // Each seed names a file and its blocks, each block a set of flags and the files it holds: a
    // deleted block followed by a plain copy of the same icon, an empty block, and entries whose
    // paths climb up, are absolute or carry a drive letter.
    const struct {
        const char* name;
        std::vector<BlockSpec> blocks;
    } seeds[] = {
        {"plain.rda", {{0, {xml, icon}}}},
        {"compressed.rda", {{rda::kCompressed, {xml, icon}}}},
        {"encrypted.rda", {{rda::kCompressed | rda::kEncrypted, {xml}}, {rda::kEncrypted, {icon}}}},
        {"resident.rda", {{rda::kCompressed | rda::kMemoryResident, {xml, icon, windows}}}},
        {"deleted.rda", {{rda::kCompressed, {xml}}, {rda::kCompressed | rda::kDeleted, {icon}}, {0, {icon}}}},
        {"empty.rda", {{0, {}}}},
        {"leaving.rda", {{0, {{"../../leaving.txt", "x", 0}, {"/absolute.txt", "x", 0}, {"C:/drive.txt", "x", 0}}}}},
    };
    for (const auto& seed : seeds) rda::WriteArchive(dir / seed.name, seed.blocks);
}

// Every texel differs from its neighbour through the index; alpha gets 128 more before the cast,
// so texel 1 gives 37, 98, 159 and 1*37+183+128=348, which wraps to 92.
texture::Image Picture(int width, int height) {
    texture::Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        for (int c = 0; c < 4; ++c) image.rgba.push_back(static_cast<uint8_t>(i * 37 + c * 61 + (c == 3 ? 128 : 0)));
    return image;
}

// Each format gets an 8 x 8 picture, a whole number of 4 x 4 blocks for the block formats, and a 5
// x 3 one, which is not; the file names mark the call with 0 as the chain.
void WriteDdsSeeds(const fs::path& dir) {
    const struct {
        const char* name;
        texture::DdsFormat format;
    } formats[] = {
        {"bc7", texture::DdsFormat::kBc7},         {"bc3", texture::DdsFormat::kBc3},
        {"bc1", texture::DdsFormat::kBc1},         {"bc3dx10", texture::DdsFormat::kBc3Dx10},
        {"bc1dx10", texture::DdsFormat::kBc1Dx10}, {"bgra8", texture::DdsFormat::kBgra8},
    };
    for (const auto& f : formats) {
        WriteFileAtomic(dir / (std::string(f.name) + "-8x8.dds"), texture::EncodeDds(Picture(8, 8), f.format, 1));
        WriteFileAtomic(dir / (std::string(f.name) + "-5x3-chain.dds"), texture::EncodeDds(Picture(5, 3), f.format, 0));
    }
}

struct ZipEntry {
    std::string name;  // a name ending in "/" is a folder
    std::string data;
    bool store = false;
};

// Builds the archive in a file with libzip and returns its bytes; with the last argument 0,
// zip_source_buffer does not free the data, which libzip reads only at zip_close, so the entries
// must outlive this call, as they do.
std::string Zip(const std::vector<ZipEntry>& entries, const fs::path& scratch) {
    const fs::path file = scratch / "seed.zip";
    fs::remove(file);
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) Fail(kArchiveError, "zip_open");
    for (const ZipEntry& e : entries) {
        // A name ending in a slash becomes a folder entry with no source and no compression
        // setting.
        const bool folder = e.name.back() == '/';
        zip_source_t* src = folder ? nullptr : zip_source_buffer(z, e.data.data(), e.data.size(), 0);
        const zip_int64_t index = folder ? zip_dir_add(z, e.name.c_str(), ZIP_FL_ENC_UTF_8)
                                         : zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
        if (index < 0) Fail(kArchiveError, zip_strerror(z));
        if (!folder)
            zip_set_file_compression(z, static_cast<zip_uint64_t>(index), e.store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), 1577880000, 0);  // the same bytes on every run
    }
    // The file is written only here, so ReadFile must come after a successful close.
    if (zip_close(z) != 0) Fail(kArchiveError, "zip_close");
    return ReadFile(file);
}

void WriteZipSeeds(const fs::path& dir) {
    // The defaults seed: both folder entries, one stored icon, and every data file below XML with
    // the same content.
    std::vector<ZipEntry> defaults{{"ICO/", ""}, {"ICO/icon_a.png", "\x89PNG\r\n\x1a\n", true}, {"XML/", ""}};
    for (const char* name : dataset::kDataFiles) defaults.push_back({std::string("XML/") + name, kXml});
    WriteFileAtomic(dir / "defaults.zip", Zip(defaults, dir));
    WriteFileAtomic(dir / "stored.zip", Zip({{"XML/GermanPool.xml", kXml, true}, {"ICO/b.png", "png", true}}, dir));
    // Entry names that leave the output folder by "..", by an absolute path, by a backslash or by
    // a drive letter.
    WriteFileAtomic(dir / "leaving.zip", Zip({{"XML/a.xml", kXml},
                                              {"../evil.txt", "x"},
                                              {"XML/../../evil2.txt", "x"},
                                              {"/tmp/absolute.txt", "x"},
                                              {"..\\evil3.txt", "x"},
                                              {"C:/d.txt", "x"}},
                                             dir));
    WriteFileAtomic(dir / "folders.zip", Zip({{"XML/", ""}, {"XML/sub/", ""}, {"XML/sub/deep.xml", kXml}}, dir));
    // Zip's working file lies in dir itself, so it is removed to keep it out of the corpus.
    fs::remove(dir / "seed.zip");
}

}  // namespace
}  // namespace orv::fuzz

// Exits with 2 for a wrong call and 1 for any exception, with its message on standard error.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz-seeds DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    try {
        // All three target folders are made before any writer runs.
        for (const char* target : {"rda", "dds", "zip"}) std::filesystem::create_directories(dir / target);
        orv::fuzz::WriteRdaSeeds(dir / "rda");
        orv::fuzz::WriteDdsSeeds(dir / "dds");
        orv::fuzz::WriteZipSeeds(dir / "zip");
    } catch (const std::exception& e) {
        std::cerr << "fuzz-seeds: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
