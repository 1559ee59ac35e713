/*
 * Finds Steam libraries and Wine prefixes where the game may be installed, by reading the
 * configuration files of Steam, Lutris and Heroic and by looking in the usual folders of Wine,
 * Heroic and Bottles. The parsers are small scanners over quoted strings and lines, not full VDF,
 * YAML or JSON readers, and a missing or unreadable file contributes nothing. SteamLibraries feeds
 * WinePrefixes, and AddUnique keeps each list free of repeats while keeping the order of
 * discovery.
 */
#include "platform/detail/game_places.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <system_error>

#include "base/files.h"
#include "base/path_text.h"
#include "base/text.h"

namespace orv::platform {

namespace {

bool IsDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Reads only regular files, so a missing configuration file and a folder of that name both give
// empty text.
std::string ReadOrEmpty(const fs::path& file) {
    try {
        return IsFile(file) ? ReadFile(file) : std::string();
    } catch (const std::exception&) {
        return {};  // an unreadable configuration file names no folders
    }
}

// Appends `p` when it passes `keep` and is not already listed (compared after resolving links).
void AddUnique(std::vector<fs::path>& list, const fs::path& p, const std::function<bool(const fs::path&)>& keep) {
    if (p.empty() || !keep(p)) return;
    std::error_code ec;
    // Candidates are compared after resolving links, so a folder and a symbolic link to it count
    // once; the first spelling found is the one kept.
    const fs::path key = fs::weakly_canonical(p, ec);
    for (const fs::path& known : list) {
        std::error_code ec2;
        if (fs::weakly_canonical(known, ec2) == key) return;
    }
    list.push_back(p);
}

std::vector<fs::path> SubFolders(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (IsDir(it->path())) out.push_back(it->path());
    // Sorted so that the folders under one parent are listed in a fixed name order, whatever order
    // the directory yields.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<fs::path> FilesEndingWith(const fs::path& dir, std::string_view ending) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = PathToUtf8(it->path().filename());
        // The name must be longer than the ending, so a file named just ".yml" is skipped; the
        // ending is matched regardless of case.
        if (name.size() > ending.size() &&
            EqualsIgnoreCase(std::string_view(name).substr(name.size() - ending.size()), ending))
            out.push_back(it->path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Reads a double-quoted string with backslash escapes; `pos` starts at the opening quote.
std::string QuotedString(std::string_view text, size_t& pos) {
    std::string out;
    for (++pos; pos < text.size() && text[pos] != '"'; ++pos) {
        // A backslash as the last character is kept as itself.
        if (text[pos] == '\\' && pos + 1 < text.size()) {
            const char e = text[++pos];
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e;  // JSON's "\/" and VDF's "\\" both land here
        } else {
            out += text[pos];
        }
    }
    // Steps past the closing quote; for an unterminated string pos ends one past the text, which
    // still ends the callers' scans.
    ++pos;
    return out;
}

std::vector<std::string> QuotedTokens(std::string_view text) {
    std::vector<std::string> tokens;
    // Anything outside quotes, such as braces and whitespace, is skipped, so VDF structure
    // flattens into the sequence of its strings.
    for (size_t pos = 0; pos < text.size();) {
        if (text[pos] == '"')
            tokens.push_back(QuotedString(text, pos));
        else
            ++pos;
    }
    return tokens;
}

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

fs::path ExpandHome(const std::string& value, const fs::path& home) {
    if (value == "~") return home;
    if (value.rfind("~/", 0) == 0) return home / PathFromUtf8(value.substr(2));
    return PathFromUtf8(value);
}

// "/mnt/games" on Linux, "D:\\SteamLibrary" (escapes read) or "D:/SteamLibrary" on Windows.
bool LooksAbsolute(std::string_view s) {
    return (!s.empty() && s.front() == '/') ||
           (s.size() >= 3 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':' &&
            (s[2] == '\\' || s[2] == '/'));
}

std::string Unquote(std::string value) {
    value = Trim(value);
    // The marks come off only when both ends carry the same one: 'C:/x' becomes C:/x, while 'C:/x"
    // keeps both.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

bool IsPrefix(const fs::path& p) { return IsFile(p / "system.reg"); }

}  // namespace

std::vector<fs::path> ParseLibraryFolders(std::string_view vdfText) {
    // New layout: "<n>" { "path" "<folder>" ... }; old layout: "<n>" "<folder>".
    const std::vector<std::string> t = QuotedTokens(vdfText);
    std::vector<fs::path> out;
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        // Example: the new layout gives the tokens "0", "path", "/mnt/games"; "path" matches, so
        // "/mnt/games" is taken, while "0" is passed over because "path" is not absolute. The old
        // layout's "1", "D:\lib" matches through the number rule.
        const bool named = EqualsIgnoreCase(t[i], "path");
        const bool numbered = AllDigits(t[i]) && LooksAbsolute(t[i + 1]);
        if ((named || numbered) && !t[i + 1].empty()) out.push_back(PathFromUtf8(t[i + 1]));
    }
    return out;
}

std::vector<fs::path> ParseLutrisPrefixes(std::string_view ymlText, const fs::path& home) {
    std::vector<fs::path> out;
    for (const std::string& line : SplitLines(ymlText)) {
        const std::string t = Trim(line);
        // Any line starting with "prefix:" after trimming counts, at any indentation; the YAML
        // section it sits in is not checked.
        if (t.rfind("prefix:", 0) != 0) continue;
        const std::string value = Unquote(t.substr(7));
        if (!value.empty()) out.push_back(ExpandHome(value, home));
    }
    return out;
}

std::vector<fs::path> ParseHeroicPrefixes(std::string_view jsonText, const fs::path& home) {
    std::vector<fs::path> out;
    constexpr std::string_view kKey = "\"winePrefix\"";
    for (size_t at = jsonText.find(kKey); at != std::string_view::npos; at = jsonText.find(kKey, at + 1)) {
        size_t pos = at + kKey.size();
        while (pos < jsonText.size() && (jsonText[pos] == ' ' || jsonText[pos] == '\t' || jsonText[pos] == ':')) ++pos;
        if (pos >= jsonText.size() || jsonText[pos] != '"') continue;
        const std::string value = QuotedString(jsonText, pos);
        if (!value.empty()) out.push_back(ExpandHome(value, home));
    }
    return out;
}

std::vector<fs::path> SteamLibraries(const Roots& roots) {
    std::vector<fs::path> out;
    for (const fs::path& root : SteamFolders(roots)) {
        // Each Steam folder is itself a library, and both its steamapps and config copies of
        // libraryfolders.vdf are read; IsDir drops libraries whose folders are gone.
        AddUnique(out, root, IsDir);
        for (const char* where : {"steamapps", "config"})
            for (const fs::path& lib : ParseLibraryFolders(ReadOrEmpty(root / where / "libraryfolders.vdf")))
                AddUnique(out, lib, IsDir);
    }
    return out;
}

std::vector<fs::path> WinePrefixes(const Roots& roots) {
    std::vector<fs::path> out;
    for (const fs::path& lib : SteamLibraries(roots))
        AddUnique(out, lib / "steamapps" / "compatdata" / std::string(kSteamAppId) / "pfx", IsPrefix);
    // Candidates are added as Proton, plain Wine, ~/Games, Lutris, Heroic, then Bottles, and that
    // is the order of the returned list, since a repeat keeps its first place.
    AddUnique(out, roots.home / ".wine", IsPrefix);
    for (const fs::path& p : SubFolders(roots.home / "Games")) AddUnique(out, p, IsPrefix);
    for (const fs::path& yml : FilesEndingWith(roots.configHome / "lutris" / "games", ".yml"))
        for (const fs::path& p : ParseLutrisPrefixes(ReadOrEmpty(yml), roots.home)) AddUnique(out, p, IsPrefix);
    for (const fs::path& p : SubFolders(roots.home / "Games" / "Heroic" / "Prefixes")) AddUnique(out, p, IsPrefix);
    for (const fs::path& json : FilesEndingWith(roots.configHome / "heroic" / "GamesConfig", ".json"))
        for (const fs::path& p : ParseHeroicPrefixes(ReadOrEmpty(json), roots.home)) AddUnique(out, p, IsPrefix);
    for (const fs::path& bottles :
         {roots.dataHome / "bottles" / "bottles",
          roots.home / ".var" / "app" / "com.usebottles.bottles" / "data" / "bottles" / "bottles"})
        for (const fs::path& p : SubFolders(bottles)) AddUnique(out, p, IsPrefix);
    return out;
}

}  // namespace orv::platform
