#include "data_sets.h"

#include <fstream>
#include <random>
#include <regex>

#include "base/save_file.h"
#include "rda/archive.h"
#include "rda/format.h"
#include "rda/writer.h"

namespace orv::integration {

namespace {

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

Files DataSetFiles(const fs::path& workingRoot) {
    Files files;
    const fs::path data = workingRoot / "XMLN";
    for (const fs::path& file : FilesBelow(data)) {
        if (*file.begin() == "BIN" || file == "LOCK") continue;
        files[file.generic_string()] = ReadBytes(data / file);  // named with "/" on every system
    }
    return files;
}

Files WithoutMadeTime(Files files) {
    static const std::regex made("made [0-9T:Z-]+");
    for (auto& [name, bytes] : files)
        if (fs::path(name).filename() == "ORIGIN.txt") bytes = std::regex_replace(bytes, made, "made <time>");
    return files;
}

std::vector<std::string> Leftovers(const fs::path& workingRoot) {
    std::vector<std::string> left;
    const fs::path data = workingRoot / "XMLN";
    for (const char* name : {"NEW", "OLD", "SWAP.txt", "DATA.zip"})
        if (fs::exists(data / name)) left.push_back(name);
    for (const fs::path& file : FilesBelow(workingRoot))
        if (IsTemporaryName(file.filename().string())) left.push_back(file.string());
    return left;
}

fs::path CopySampleGame(const fs::path& folder) {
    fs::create_directories(folder);
    fs::copy(SampleGameDir(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return folder;
}

void CutArchive(const fs::path& archive, std::size_t size) { fs::resize_file(archive, size); }

void FillWithGarbage(const fs::path& archive) {
    std::mt19937 random(27);
    std::string bytes(fs::file_size(archive), '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    WriteBytes(archive, bytes);
}

void DamageCompressedEntry(const fs::path& archive) {
    rda::BlockSpec block{rda::kCompressed, {}};
    {
        rda::Archive original(archive);
        for (const rda::Entry& entry : original.Entries())
            block.files.push_back({entry.path, rda::FileContent(original.Read(entry)), entry.timestamp});
    }
    rda::WriteArchive(archive, {block});
    const rda::Entry entry = rda::Archive(archive).Entries().front();
    std::string bytes = ReadBytes(archive);
    for (std::size_t i = 0; i < 16; ++i) bytes[entry.offset + entry.stored / 2 + i] ^= 0x5A;
    WriteBytes(archive, bytes);
}

ProgramOutput Prepare(const fs::path& game, const fs::path& root, const std::vector<std::string>& env) {
    return RunCli({"prepare", "--game", game.string(), "--root", root.string(), "--quiet"}, env);
}

}  // namespace orv::integration
