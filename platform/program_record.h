#pragma once
// The program's own record: where the game lives, where the program runs, which version
// last ran and when. On Windows it is a registry key; here it is a group of an INI file in
// the user's configuration folder, named by the same key path and holding the same values.
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/roots.h"

namespace orv::platform {

inline constexpr const char* kProgramKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Orvelin";
inline constexpr const char* kGameLocation = "GameLocation";
inline constexpr const char* kPrgPath = "PrgPath";
inline constexpr const char* kDPVer = "DPVer";
inline constexpr const char* kTimeStamp = "TimeStamp";
// The date on which the player declined reading the game's data when it was offered at a
// start; later starts no longer offer it by themselves.
inline constexpr const char* kDataOfferDeclined = "DataOfferDeclined";
// The language the player chose in the window (a code such as "de", "en"); empty until then.
inline constexpr const char* kLanguage = "Language";

struct RecordValues {
    std::string gameLocation;
    std::string prgPath;
    std::string dpVer;
    std::string timeStamp;
};

class ProgramRecord {
public:
    explicit ProgramRecord(std::filesystem::path file) : file_(std::move(file)) {}
    // ~/.config/Orvelin/Orvelin.ini, or below $XDG_CONFIG_HOME. On Windows the record is the
    // key HKEY_CURRENT_USER\<kProgramKey> whatever the file, and the file
    // (%APPDATA%\Orvelin\Orvelin.ini) keeps only the program's other settings.
    static ProgramRecord ForUser(const Roots& roots);

    const std::filesystem::path& File() const { return file_; }
    bool Exists() const;
    // A missing record or value reads as empty text.
    std::string Read(std::string_view value) const;
    // Removes the record with all its values; other contents of the file stay.
    void Delete() const;
    // Writes all four values in one atomic replacement of the file.
    void Write(const RecordValues& values) const;
    // Sets one value, keeping the others.
    void WriteValue(std::string_view value, std::string_view text) const;

private:
    std::filesystem::path file_;
};

// The date as the record stores it: dd.mm.yyyy in local time.
std::string ShortDateText(std::time_t when);

}  // namespace orv::platform
