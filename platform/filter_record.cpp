/*
 * Reads and writes a FilterRecord as named values of one INI group, driven by two tables that pair
 * each value's key with a pointer to the struct member that holds it. Both functions walk the same
 * tables, so each member listed there is read and written alike; switches are stored as "1" or
 * "0".
 */
#include "platform/filter_record.h"

#include <array>

#include "platform/ini_file.h"

namespace orv::platform {

namespace {

struct TextValue {
    const char* key;
    std::string FilterRecord::*member;
};
// Pointers to members let one loop serve all six text fields; a new text field needs only a row
// here to be both read and written.
constexpr std::array<TextValue, 6> kTextValues{{{"Search", &FilterRecord::search},
                                                {"Rarity", &FilterRecord::rarity},
                                                {"Place", &FilterRecord::place},
                                                {"Effect", &FilterRecord::effect},
                                                {"Target", &FilterRecord::target},
                                                {"Sort", &FilterRecord::sort}}};

struct SwitchValue {
    const char* key;
    bool FilterRecord::*member;
};
constexpr std::array<SwitchValue, 3> kSwitchValues{{{"FavouritesOnly", &FilterRecord::favouritesOnly},
                                                    {"ChangesOnly", &FilterRecord::changesOnly},
                                                    {"ShowNames", &FilterRecord::showNames}}};

}  // namespace

FilterRecord ReadFilterRecord(const std::filesystem::path& recordFile) {
    const IniFile ini = IniFile::Load(recordFile);
    FilterRecord record;
    for (const TextValue& v : kTextValues) record.*v.member = ini.Value(kFilterGroup, v.key).value_or("");
    // Only the exact text "1" reads as true; a missing value, "0", "true" or " 1" all read as
    // false.
    for (const SwitchValue& v : kSwitchValues) record.*v.member = ini.Value(kFilterGroup, v.key).value_or("") == "1";
    return record;
}

void WriteFilterRecord(const std::filesystem::path& recordFile, const FilterRecord& record) {
    // The file is loaded first rather than built fresh, so the other groups and values already in
    // it are saved back along with this group's new values.
    IniFile ini = IniFile::Load(recordFile);
    for (const TextValue& v : kTextValues) ini.SetValue(kFilterGroup, v.key, record.*v.member);
    for (const SwitchValue& v : kSwitchValues) ini.SetValue(kFilterGroup, v.key, record.*v.member ? "1" : "0");
    ini.Save(recordFile);
}

}  // namespace orv::platform
