/*
 * Keeps lists of numeric GUIDs as one comma-separated value in the record file, read and written
 * through IniFile.
 */
#include "platform/guid_list.h"

#include <algorithm>

#include "base/text.h"
#include "platform/ini_file.h"

namespace orv::platform {

namespace {

bool IsGuid(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::vector<std::string> ReadGuidList(const std::filesystem::path& recordFile, std::string_view group,
                                      std::string_view value) {
    const std::string text = IniFile::Load(recordFile).Value(group, value).value_or("");
    std::vector<std::string> guids;
    std::size_t start = 0;
    // Runs while start <= size so the piece after the last comma is read too; "12, x,12,7" gives
    // "12" and "7", and an empty value gives nothing.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string guid = Trim(std::string_view(text).substr(start, comma - start));
        if (IsGuid(guid) && std::find(guids.begin(), guids.end(), guid) == guids.end())
            guids.push_back(std::move(guid));
        start = comma + 1;
    }
    return guids;
}

void WriteGuidList(const std::filesystem::path& recordFile, std::string_view group, std::string_view value,
                   const std::vector<std::string>& guids) {
    std::string text;
    for (const std::string& guid : guids)
        if (IsGuid(guid)) text += (text.empty() ? "" : ",") + guid;
    IniFile ini = IniFile::Load(recordFile);
    ini.SetValue(group, value, text);
    ini.Save(recordFile);
}

}  // namespace orv::platform
