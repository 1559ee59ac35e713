#include "platform/program_record.h"

#include "platform/ini_file.h"

namespace orv::platform {

ProgramRecord ProgramRecord::ForUser(const Roots& roots) {
    return ProgramRecord(roots.configHome / "Orvelin" / "Orvelin.ini");
}

bool ProgramRecord::Exists() const { return IniFile::Load(file_).HasGroup(kProgramKey); }

std::string ProgramRecord::Read(std::string_view value) const {
    return IniFile::Load(file_).Value(kProgramKey, value).value_or("");
}

void ProgramRecord::Delete() const {
    IniFile ini = IniFile::Load(file_);
    if (!ini.HasGroup(kProgramKey)) return;
    ini.RemoveGroup(kProgramKey);
    ini.Save(file_);
}

void ProgramRecord::Write(const RecordValues& values) const {
    IniFile ini = IniFile::Load(file_);
    ini.SetValue(kProgramKey, kGameLocation, values.gameLocation);
    ini.SetValue(kProgramKey, kPrgPath, values.prgPath);
    ini.SetValue(kProgramKey, kDPVer, values.dpVer);
    ini.SetValue(kProgramKey, kTimeStamp, values.timeStamp);
    ini.Save(file_);
}

void ProgramRecord::WriteValue(std::string_view value, std::string_view text) const {
    IniFile ini = IniFile::Load(file_);
    ini.SetValue(kProgramKey, value, text);
    ini.Save(file_);
}

std::string ShortDateText(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

}  // namespace orv::platform
