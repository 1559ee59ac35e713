#include "platform/ini_file.h"

#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/save_file.h"
#include "base/text.h"

namespace orv::platform {

namespace {

// "[name]" gives name; any other line gives nothing.
std::optional<std::string> GroupName(std::string_view line) {
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return std::nullopt;
    return t.substr(1, t.size() - 2);
}

bool IsComment(std::string_view trimmed) { return trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#'; }

}  // namespace

std::string EscapeIniValue(std::string_view value) {
    std::string out;
    for (char c : value) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string UnescapeIniValue(std::string_view value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        if (next == 'n')
            out += '\n';
        else if (next == 'r')
            out += '\r';
        else if (next == '\\')
            out += '\\';
        else
            out += {'\\', next};  // an unknown escape stays as written
    }
    return out;
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    for (const std::string& raw : SplitLines(text)) {
        if (auto name = GroupName(raw)) {
            ini.groups_.push_back(Group{*name, {}});
            continue;
        }
        Line line{raw, {}};
        const std::string trimmed = Trim(raw);
        const size_t eq = raw.find('=');
        if (!IsComment(trimmed) && eq != std::string::npos) line.key = Trim(std::string_view(raw).substr(0, eq));
        ini.groups_.back().lines.push_back(std::move(line));
    }
    return ini;
}

IniFile IniFile::Load(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return IniFile{};
    std::string text = ReadFile(path);
    if (std::string_view(text).substr(0, 3) == "\xEF\xBB\xBF") text.erase(0, 3);
    return Parse(text);
}

IniFile::Group* IniFile::FindGroup(std::string_view group) {
    for (size_t i = 1; i < groups_.size(); ++i)
        if (EqualsIgnoreCase(groups_[i].name, group)) return &groups_[i];
    return nullptr;
}

const IniFile::Group* IniFile::FindGroup(std::string_view group) const {
    return const_cast<IniFile*>(this)->FindGroup(group);
}

bool IniFile::HasGroup(std::string_view group) const { return FindGroup(group) != nullptr; }

std::optional<std::string> IniFile::Value(std::string_view group, std::string_view key) const {
    const Group* g = FindGroup(group);
    if (!g) return std::nullopt;
    for (const Line& line : g->lines) {
        if (line.key.empty() || !EqualsIgnoreCase(line.key, key)) continue;
        return UnescapeIniValue(std::string_view(line.raw).substr(line.raw.find('=') + 1));
    }
    return std::nullopt;
}

void IniFile::SetValue(std::string_view group, std::string_view key, std::string_view value) {
    Group* g = FindGroup(group);
    if (!g) g = &groups_.emplace_back(Group{std::string(group), {}});
    Line entry{std::string(key) + "=" + EscapeIniValue(value), std::string(key)};
    for (Line& line : g->lines) {
        if (!line.key.empty() && EqualsIgnoreCase(line.key, key)) {
            line = std::move(entry);
            return;
        }
    }
    // Keep blank lines that separate groups after the new entry.
    auto at = g->lines.end();
    while (at != g->lines.begin() && Trim((at - 1)->raw).empty()) --at;
    g->lines.insert(at, std::move(entry));
}

void IniFile::RemoveGroup(std::string_view group) {
    for (size_t i = 1; i < groups_.size(); ++i) {
        if (EqualsIgnoreCase(groups_[i].name, group)) {
            groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

std::string IniFile::Text() const {
    std::string out;
    for (size_t i = 0; i < groups_.size(); ++i) {
        if (i > 0) out += "[" + groups_[i].name + "]\n";
        for (const Line& line : groups_[i].lines) out += line.raw + "\n";
    }
    return out;
}

void IniFile::Save(const std::filesystem::path& path) const {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    WriteFileAtomic(path, Text());
}

}  // namespace orv::platform
