/*
 * Builds on-disk fixtures for the platform tests: text files written and read back byte for byte,
 * a game folder holding one placeholder executable, a Wine prefix layout whose system.reg puts
 * Wine's header lines before caller-supplied sections, and the bytes of ZIP archives made with
 * libzip in a scratch folder. RegSection escapes backslashes and quotes so its output can be
 * passed straight to MakePrefix as the body. UiRecorder hands out a StartupUi whose callbacks
 * write into the recorder's own fields, so the recorder has to outlive the returned object.
 */
#include "test_support.h"

#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/path_text.h"

namespace orv::platform::test {

void WriteText(const fs::path& file, const std::string& text) {
    // The parent folders are created first because an ofstream opened inside a missing folder
    // fails without throwing.
    fs::create_directories(file.parent_path());
    // Binary mode keeps "\r\n" unchanged, and the temporary stream closes at the end of the
    // statement, so the file is complete when WriteText returns.
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    // If the file cannot be opened, nothing is inserted and the result is an empty string rather
    // than an exception.
    s << in.rdbuf();
    return s.str();
}

fs::path MakeGame(const fs::path& folder) {
    WriteText(folder / "Bin" / "Win64" / "Anno1800.exe", "placeholder");
    return folder;
}

fs::path MakePrefix(const fs::path& folder, const std::string& regBody) {
    fs::create_directories(folder / "drive_c");
    fs::create_directories(folder / "dosdevices");
    WriteText(folder / "system.reg",
              "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n" + regBody);
    return folder;
}

std::string RegSection(const std::string& key, const std::string& value) {
    auto escape = [](const std::string& s) {
        std::string out;
        for (char c : s) {
            // For example, `Software\Foo` becomes `Software\\Foo` and `say "hi"` becomes `say
            // \"hi\"`.
            if (c == '\\' || c == '"') out += '\\';
            out += c;
        }
        return out;
    };
    // The section header and a time line are followed by a single InstallDir string value, then a
    // blank line that separates it from whatever is appended next.
    return "[" + escape(key) + "] 1600000000\n#time=1d5e7c3b8a0f2e0\n\"InstallDir\"=\"" + escape(value) + "\"\n\n";
}

Roots RootsIn(const fs::path& dir) {
    Roots r;
    r.executableDir = dir / "bin";
    r.workingRoot = dir / "root";
    r.home = dir / "home";
    r.configHome = dir / "home" / ".config";
    r.dataHome = dir / "home" / ".local" / "share";
    r.runtimeDir = dir / "run";
    return r;
}

std::string MakeZip(const std::vector<ZipEntry>& entries) {
    // libzip writes to a path, so the archive is built in a scratch file and its bytes are read
    // back while `dir` is still in scope.
    TempDir dir;
    const fs::path file = dir / "a.zip";
    int error = 0;
    zip_t* z = zip_open(PathToUtf8(file).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) throw std::runtime_error("zip_open failed");
    for (const ZipEntry& e : entries) {
        // A name ending in "/" becomes a directory entry, and its data is ignored.
        if (!e.name.empty() && e.name.back() == '/') {
            zip_dir_add(z, e.name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // With freep set to 0, libzip neither owns nor copies the buffer; it reads `e.data` at
        // zip_close, and that data stays alive because `entries` outlives the call.
        zip_source_t* src = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
        if (zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) throw std::runtime_error(zip_strerror(z));
    }
    // The archive is actually written here, so write errors show up at this point rather than at
    // zip_file_add.
    if (zip_close(z) != 0) throw std::runtime_error("zip_close failed");
    return ReadText(file);
}

StartupUi UiRecorder::Ui() {
    StartupUi ui;
    // Every callback captures `this`, so a StartupUi that outlives the recorder would write into
    // freed memory.
    ui.showError = [this](const std::string& caption, const std::string& text) { messages.push_back({caption, text}); };
    ui.chooseFolder = [this](const std::string& text, const fs::path&) {
        ++folderRequests;
        instruction = text;
        if (onFolderRequest) onFolderRequest();
        // onFolderRequest runs before folderAnswer is read, so the hook can change the answer for
        // this request.
        return folderAnswer;
    };
    ui.endProgram = [this] { ++ended; };
    return ui;
}

}  // namespace orv::platform::test
