// The program's record on Windows: the registry key HKEY_CURRENT_USER\<kProgramKey> with its
// REG_SZ values. The file that ForUser names (%APPDATA%\Orvelin\Orvelin.ini) keeps only what the
// record does not: the window's favourites and filters.
#include "platform/program_record.h"

#include <windows.h>

#include "base/error.h"
#include "base/program_text.h"
#include "platform/windows/registry.h"

namespace orv::platform {

namespace {

using windows::RegistryKey;

// Raises kFileError with the key's path. It is [[noreturn]], so a caller's failed write never goes
// on.
[[noreturn]] void CannotWrite() {
    Fail(kFileError, FillIn(Tr("Messages",
                               "Der Registrierungsschlüssel \"HKEY_CURRENT_USER\\%1\" kann nicht "
                               "geschrieben werden."),
                            {kProgramKey}));
}

// Creates the key and any missing parents. A closed key is never returned, because failure ends in
// CannotWrite.
RegistryKey OpenForWriting() {
    RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, kProgramKey);
    if (!key.IsOpen()) CannotWrite();
    return key;
}

}  // namespace

// Only builds the file path under configHome and does not touch the registry.
ProgramRecord ProgramRecord::ForUser(const Roots& roots) {
    return ProgramRecord(roots.configHome / "Orvelin" / "Orvelin.ini");
}

// True whenever the key can be opened for reading, even if it holds no values.
bool ProgramRecord::Exists() const { return RegistryKey::Open(HKEY_CURRENT_USER, kProgramKey).IsOpen(); }

std::string ProgramRecord::Read(std::string_view value) const {
    // A missing key, a missing value and a non-text value all give "", the same as a stored empty
    // text.
    return RegistryKey::Open(HKEY_CURRENT_USER, kProgramKey).ReadString(value).value_or("");
}

void ProgramRecord::Delete() const {
    // An absent key counts as deleted, so this only fails when the key is still there afterwards.
    if (!windows::DeleteRegistryTree(HKEY_CURRENT_USER, kProgramKey))
        Fail(kFileError, FillIn(Tr("Messages",
                                   "Der Registrierungsschlüssel \"HKEY_CURRENT_USER\\%1\" kann "
                                   "nicht gelöscht werden."),
                                {kProgramKey}));
}

// The values are written one by one. If one fails, the ones before it stay written before
// CannotWrite raises.
void ProgramRecord::Write(const RecordValues& values) const {
    const RegistryKey key = OpenForWriting();
    const std::pair<const char*, const std::string*> entries[] = {{kGameLocation, &values.gameLocation},
                                                                  {kPrgPath, &values.prgPath},
                                                                  {kDPVer, &values.dpVer},
                                                                  {kTimeStamp, &values.timeStamp}};
    for (const auto& [name, text] : entries)
        if (!key.WriteString(name, *text)) CannotWrite();
}

void ProgramRecord::WriteValue(std::string_view value, std::string_view text) const {
    if (!OpenForWriting().WriteString(value, text)) CannotWrite();
}

// Uses local time as two-digit day, two-digit month and four-digit year. These ten characters plus
// the NUL fit in the 16-byte buffer.
std::string ShortDateText(std::time_t when) {
    std::tm local{};
    localtime_s(&local, &when);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

}  // namespace orv::platform
