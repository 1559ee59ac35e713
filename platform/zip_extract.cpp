#include "platform/zip_extract.h"

#include <zip.h>

#include <memory>
#include <optional>
#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"

namespace orv::platform {

namespace fs = std::filesystem;

namespace {

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }  // read-only: nothing to write back
};
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;
using ZipFilePtr = std::unique_ptr<zip_file_t, ZipFileCloser>;

[[noreturn]] void FailArchive(const fs::path& archive, const std::string& why) {
    Fail(kArchiveError, "Das Archiv \"" + archive.string() + "\" kann nicht gelesen werden: " + why);
}

ZipPtr OpenArchive(const fs::path& archive) {
    int error = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    if (!z) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        const std::string why = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        FailArchive(archive, why);
    }
    return ZipPtr(z);
}

std::string ReadEntry(zip_t* z, zip_uint64_t index, const fs::path& archive) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0) FailArchive(archive, zip_strerror(z));
    ZipFilePtr f(zip_fopen_index(z, index, 0));
    if (!f) FailArchive(archive, zip_strerror(z));
    std::string data(static_cast<size_t>(st.size), '\0');
    zip_int64_t done = 0;
    while (done < static_cast<zip_int64_t>(data.size())) {
        const zip_int64_t n = zip_fread(f.get(), data.data() + done, data.size() - static_cast<size_t>(done));
        if (n <= 0) FailArchive(archive, zip_file_strerror(f.get()));
        done += n;
    }
    return data;
}

void CreateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Fail(kFileError, "Der Ordner \"" + folder.string() + "\" kann nicht angelegt werden.");
}

}  // namespace

std::optional<fs::path> SafeEntryPath(const std::string& entryName) {
    // Archives made on Windows may separate folders with "\".
    const std::string name = ReplaceAll(entryName, "\\", "/");
    if (name.empty() || name.front() == '/' || name.find(':') != std::string::npos) return std::nullopt;
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute()) return std::nullopt;
    for (const fs::path& part : relative)
        if (part == "..") return std::nullopt;
    return relative;
}

ZipExtractResult ExtractZip(const fs::path& archive, const fs::path& folder, const std::function<void()>& afterEntries) {
    ZipPtr z = OpenArchive(archive);
    ZipExtractResult result;
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), 0);
        if (!raw) FailArchive(archive, zip_strerror(z.get()));
        const std::string name = raw;
        const auto relative = SafeEntryPath(name);
        if (!relative) {
            result.refused.push_back(name);
            continue;
        }
        const fs::path target = folder / *relative;
        if (name.back() == '/' || name.back() == '\\') {
            CreateFolder(target);
            continue;
        }
        CreateFolder(target.parent_path());
        WriteFileAtomic(target, ReadEntry(z.get(), static_cast<zip_uint64_t>(i), archive));
    }
    if (afterEntries) afterEntries();
    return result;
}

}  // namespace orv::platform
