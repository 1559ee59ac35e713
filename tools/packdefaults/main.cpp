// orvelin-packdefaults OUT.zip ICO_DIR XML_DIR
//
// Writes the default data archive in the entry layout the program unpacks: the folder entry
// "ICO/", the icons "ICO/<name>.png" stored without compression (PNG is compressed already),
// the folder entry "XML/", then the seven data files deflated, in a fixed order, and after them
// the pools of further languages with LANGUAGES.txt. Every entry
// carries the same time stamp, so that the same input always gives the same archive (the
// program tells builds apart by the archive's bytes).
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/path_text.h"
#include "dataset/languages.h"
#include "dataset/names.h"
#include "base/save_file.h"
#include "base/text.h"
#include "platform/version.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kXmlFiles[] = {
    "GermanPool.xml",  "NPCAssets.xml",      "NPCFullItemAssets.xml", "NPCShortItemAssets.xml",
    "ProductPool.xml", "ProjectilePool.xml", "TargetPool.xml",
};
constexpr time_t kEntryTime = 1577880000;  // 2020-01-01 12:00 UTC

[[noreturn]] void FailZip(zip_t* z, const std::string& what) {
    orv::Fail(orv::kArchiveError, what + ": " + zip_strerror(z));
}

void AddFolder(zip_t* z, const std::string& name) {
    const zip_int64_t index = zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8);
    if (index < 0) FailZip(z, name);
    zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), kEntryTime, 0);
}

// libzip reads the data when the archive is closed, so the buffers live in `keep` till then.
void AddFile(zip_t* z, const std::string& name, const fs::path& file, zip_int32_t method,
             std::vector<std::unique_ptr<std::string>>& keep) {
    keep.push_back(std::make_unique<std::string>(orv::ReadFile(file)));
    zip_source_t* source = zip_source_buffer(z, keep.back()->data(), keep.back()->size(), 0);
    if (!source) FailZip(z, name);
    const zip_int64_t index = zip_file_add(z, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        FailZip(z, name);
    }
    zip_set_file_compression(z, static_cast<zip_uint64_t>(index), method, 9);
    zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), kEntryTime, 0);
}

std::vector<fs::path> Icons(const fs::path& dir) {
    std::vector<fs::path> icons;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && orv::EqualsIgnoreCase(orv::PathToUtf8(entry.path().extension()), ".png"))
            icons.push_back(entry.path());
    std::sort(icons.begin(), icons.end());
    return icons;
}

// The archive is built in memory (a few megabytes) and written through the save-file, like
// every other file of the project.
struct SourceCloser {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceCloser>;

SourcePtr MemorySource() {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!source) orv::Fail(orv::kArchiveError, std::string("cannot create the archive: ") + zip_error_strerror(&error));
    zip_error_fini(&error);
    zip_source_keep(source);  // outlives zip_close, which writes the archive into it
    return SourcePtr(source);
}

std::string BytesOf(zip_source_t* source) {
    if (zip_source_open(source) < 0 || zip_source_seek(source, 0, SEEK_END) < 0)
        orv::Fail(orv::kArchiveError,
                  std::string("cannot read the archive: ") + zip_error_strerror(zip_source_error(source)));
    std::string bytes(static_cast<size_t>(zip_source_tell(source)), '\0');
    zip_source_seek(source, 0, SEEK_SET);
    const zip_int64_t n = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (n < 0 || static_cast<size_t>(n) != bytes.size()) orv::Fail(orv::kArchiveError, "cannot read the archive");
    return bytes;
}

void Pack(const fs::path& out, const fs::path& icoDir, const fs::path& xmlDir) {
    const SourcePtr source = MemorySource();
    zip_error_t error;
    zip_error_init(&error);
    zip_t* z = zip_open_from_source(source.get(), ZIP_TRUNCATE, &error);
    if (!z) orv::Fail(orv::kArchiveError, std::string("cannot create the archive: ") + zip_error_strerror(&error));
    zip_error_fini(&error);
    std::vector<std::unique_ptr<std::string>> keep;
    try {
        AddFolder(z, "ICO/");
        for (const fs::path& icon : Icons(icoDir))
            AddFile(z, "ICO/" + orv::PathToUtf8(icon.filename()), icon, ZIP_CM_STORE, keep);
        AddFolder(z, "XML/");
        for (const char* name : kXmlFiles) AddFile(z, std::string("XML/") + name, xmlDir / name, ZIP_CM_DEFLATE, keep);
        // The texts of the further languages the sample game ships, and the list of them.
        for (const orv::dataset::Language* language : orv::dataset::HeldLanguages(xmlDir)) {
            if (language->code == orv::dataset::kGerman) continue;
            const std::string name(language->poolFile);
            AddFile(z, "XML/" + name, xmlDir / name, ZIP_CM_DEFLATE, keep);
        }
        if (fs::is_regular_file(xmlDir / orv::dataset::kLanguagesFile))
            AddFile(z, std::string("XML/") + orv::dataset::kLanguagesFile, xmlDir / orv::dataset::kLanguagesFile, ZIP_CM_DEFLATE,
                    keep);
    } catch (...) {
        zip_discard(z);
        throw;
    }
    if (zip_close(z) != 0) {
        const std::string why = zip_strerror(z);
        zip_discard(z);
        orv::Fail(orv::kArchiveError, "cannot write " + orv::PathToUtf8(out) + ": " + why);
    }
    fs::create_directories(out.parent_path());
    orv::WriteFileAtomic(out, BytesOf(source.get()));
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, icoDir, xmlDir;
    CLI::App app("Packs the prepared data into the default data archive that the program carries.",
                 "orvelin-packdefaults");
    app.set_version_flag("--version", orv::platform::FileVersionText(), "Print the program's version and exit");
    app.add_option("OUT.zip", out, "The archive to write")->required();
    app.add_option("ICO_DIR", icoDir, "The icons, <name>.png each")->required();
    app.add_option("XML_DIR", xmlDir, "The seven data files")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
        std::fprintf(stderr, "usage: orvelin-packdefaults OUT.zip ICO_DIR XML_DIR\n%s\n", e.what());
        return 2;
    }
    try {
        Pack(out, icoDir, xmlDir);
    } catch (const orv::Error& e) {
        std::fprintf(stderr, "%s\n", e.Report().c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
