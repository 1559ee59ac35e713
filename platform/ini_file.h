#pragma once
// A small INI file: "[group]" lines followed by "key=value" lines. Group and key names are
// compared ignoring ASCII letter case, as registry key and value names are. Everything the
// program does not change (other groups, comments, blank lines) is written back as read.
//
// Values are stored with backslash escapes for "\", line feed and carriage return, so that
// any text survives a round trip on one line.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::platform {

class IniFile {
public:
    // An empty file when `text` is empty.
    static IniFile Parse(std::string_view text);
    // Reads the file; a missing file gives an empty one. Throws Error(kFileError) when the
    // file exists but cannot be read.
    static IniFile Load(const std::filesystem::path& path);

    bool HasGroup(std::string_view group) const;
    std::optional<std::string> Value(std::string_view group, std::string_view key) const;
    // Creates the group (at the end) and the key (at the end of its group) when missing.
    void SetValue(std::string_view group, std::string_view key, std::string_view value);
    // Removes the group with all its lines; nothing happens when it is missing.
    void RemoveGroup(std::string_view group);

    std::string Text() const;
    // Replaces the file atomically, creating its folder when missing.
    void Save(const std::filesystem::path& path) const;

private:
    struct Line {
        std::string raw;  // the line as it stands in the file
        std::string key;  // empty for lines that are not entries
    };
    struct Group {
        std::string name;  // empty for the lines before the first group
        std::vector<Line> lines;
    };
    Group* FindGroup(std::string_view group);
    const Group* FindGroup(std::string_view group) const;

    std::vector<Group> groups_{Group{}};
};

std::string EscapeIniValue(std::string_view value);
std::string UnescapeIniValue(std::string_view value);

}  // namespace orv::platform
