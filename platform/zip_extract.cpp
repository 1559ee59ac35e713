/*
 * Extracts a zip archive through libzip, read-only, into a folder. Each entry name is checked
 * first. A rejected name is recorded in the result's refused list instead of stopping the run.
 * Folder entries create folders. File entries are streamed through SaveFile and committed only
 * after their length matches the stated size. Any read error or damage raises kArchiveError and
 * ends the extraction. The optional callback runs only after every entry has been handled.
 */
#include "platform/detail/zip_extract.h"

#include <zip.h>

#include <memory>
#include <optional>
#include <system_error>

#include "base/error.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "base/save_file.h"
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

// This one 64 KiB buffer is reused for every piece of an entry.
constexpr size_t kPieceSize = 64 * 1024;

[[noreturn]] void FailArchive(const fs::path& archive, const std::string& why) {
    Fail(kArchiveError,
         FillIn(Tr("Messages", "Das Archiv \"%1\" kann nicht gelesen werden: %2"), {PathToUtf8(archive), why}));
}

std::string Damaged(const std::string& entryName) {
    return FillIn(
        Tr("Messages", "Der Eintrag \"%1\" ist beschädigt: seine Daten passen nicht zu seiner angegebenen Größe."),
        {entryName});
}

ZipPtr OpenArchive(const fs::path& archive) {
    int error = 0;
    // On failure, libzip leaves its error code in `error`, and z is null.
    zip_t* z = zip_open(PathToUtf8(archive).c_str(), ZIP_RDONLY, &error);  // libzip takes UTF-8 on Windows
    if (!z) {
        zip_error_t ze;
        // The bare code is wrapped in a zip_error_t so that zip_error_strerror can give its text.
        zip_error_init_with_code(&ze, error);
        const std::string why = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        FailArchive(archive, why);
    }
    return ZipPtr(z);
}

// Streams the entry to `target` in pieces, so that what an entry claims to hold never decides
// how much memory is taken. A stream that ends before or runs past the entry's stated size is
// damage; the target is then left as it was.
void ExtractEntry(zip_t* z, zip_uint64_t index, const std::string& name, const fs::path& archive,
                  const fs::path& target) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0) FailArchive(archive, zip_strerror(z));
    // Without a stated size, the length check below cannot be made, so the entry counts as
    // damaged.
    if (!(st.valid & ZIP_STAT_SIZE)) FailArchive(archive, Damaged(name));
    ZipFilePtr f(zip_fopen_index(z, index, 0));
    if (!f) FailArchive(archive, zip_strerror(z));
    SaveFile file(target);
    std::string piece(kPieceSize, '\0');
    zip_uint64_t done = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(f.get(), piece.data(), piece.size());
        if (n < 0) FailArchive(archive, zip_file_strerror(f.get()));
        if (n == 0) break;
        done += static_cast<zip_uint64_t>(n);
        // The check runs before each write. With a stated size of 100 and a first piece of 150, it
        // fails before anything is written.
        if (done > st.size) FailArchive(archive, Damaged(name));
        file.Write(std::string_view(piece.data(), static_cast<size_t>(n)));
    }
    // A stream that ends early is caught here. Commit is reached only once the length matches
    // exactly.
    if (done != st.size) FailArchive(archive, Damaged(name));
    file.Commit();
}

void CreateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        Fail(kFileError, FillIn(Tr("Messages", "Der Ordner \"%1\" kann nicht angelegt werden."), {PathToUtf8(folder)}));
}

}  // namespace

std::optional<fs::path> SafeEntryPath(const std::string& entryName) {
    // Archives made on Windows may separate folders with "\".
    const std::string name = ReplaceAll(entryName, "\\", "/");
    // An empty name, a leading "/" or any ":" (as in a drive prefix) is refused before it reaches
    // the path logic.
    if (name.empty() || name.front() == '/' || name.find(':') != std::string::npos) return std::nullopt;
    // Normalising folds names like "a/./b/../c" into "a/c". A name like "a/../../x" becomes
    // "../x", and the loop below refuses it.
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute()) return std::nullopt;
    for (const fs::path& part : relative)
        if (part == "..") return std::nullopt;
    return relative;
}

ZipExtractResult ExtractZip(const fs::path& archive, const fs::path& folder,
                            const std::function<void()>& afterEntries) {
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
        // A trailing separator on the raw name marks a folder entry.
        if (name.back() == '/' || name.back() == '\\') {
            CreateFolder(target);
            continue;
        }
        // Parent folders are made here as well, since an archive may list a file without listing
        // its folder.
        CreateFolder(target.parent_path());
        ExtractEntry(z.get(), static_cast<zip_uint64_t>(i), name, archive, target);
    }
    // Runs once, after the last entry, and only when a function was given.
    if (afterEntries) afterEntries();
    return result;
}

}  // namespace orv::platform
