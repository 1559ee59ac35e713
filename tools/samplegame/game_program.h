#pragma once
// The game's program file, Bin/Win64/Anno1800.exe: a small but valid Windows x64 executable
// (started, it ends at once with exit code 0) whose version resource states a file version, so
// that the game lookup finds the folder and the version reader has something real to read.
#include <cstdint>
#include <filesystem>
#include <string>

namespace orv::samplegame {

struct FileVersion {
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t build = 0;
    uint16_t revision = 0;
};

// The version of the sample game; four different numbers, so that a reader that mixes up
// the halves or the words cannot pass by chance.
inline constexpr FileVersion kGameVersion{17, 1, 1234, 5678};
inline constexpr const char* kGameVersionText = "17.1.1234.5678";  // kGameVersion as "a.b.c.d"

// The bytes of the executable.
std::string GameProgram(const FileVersion& version);
// Writes GameProgram(version) to `gameFolder`/Bin/Win64/Anno1800.exe (through a temporary file),
// creating the folders. Throws Error(kFileError).
void WriteGameProgram(const std::filesystem::path& gameFolder, const FileVersion& version);

}  // namespace orv::samplegame
