#include "tools/samplegame/icon_table.h"

#include <array>
#include <charconv>
#include <utility>

#include "base/error.h"
#include "base/files.h"
#include "base/path_text.h"

namespace orv::samplegame {
namespace {

using texture::DdsFormat;

constexpr std::array<std::pair<std::string_view, DdsFormat>, 6> kFormats{{
    {"BC7", DdsFormat::kBc7},
    {"BC3", DdsFormat::kBc3},
    {"BC1", DdsFormat::kBc1},
    {"BC3-DX10", DdsFormat::kBc3Dx10},
    {"BC1-DX10", DdsFormat::kBc1Dx10},
    {"BGRA8", DdsFormat::kBgra8},
}};

constexpr std::array<std::pair<std::string_view, BlockKind>, 3> kBlocks{{
    {"zlib", BlockKind::kCompressed},
    {"plain", BlockKind::kPlain},
    {"memory", BlockKind::kMemoryResident},
}};

class RowParser {
public:
    RowParser(const std::string& source, int line) : source_(source), line_(line) {}

    [[noreturn]] void Reject(const std::string& what) const {
        Fail(kFileError, source_ + ", line " + std::to_string(line_) + ": " + what);
    }

    template <typename T, size_t N>
    T Lookup(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view key, const char* what) const {
        for (const auto& [name, value] : table)
            if (name == key) return value;
        Reject(std::string(what) + " \"" + std::string(key) + "\" is unknown");
    }

    int Dimension(std::string_view text) const {
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 4096)
            Reject("size \"" + std::string(text) + "\" is not valid");
        return value;
    }

    void Size(std::string_view text, IconRow& row) const {
        const size_t x = text.find('x');
        row.width = Dimension(text.substr(0, x));
        row.height = x == std::string_view::npos ? row.width : Dimension(text.substr(x + 1));
    }

    void Tint(std::string_view text) const {
        const bool ok = text.size() == 7 && text[0] == '#' &&
                        text.substr(1).find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
        if (!ok) Reject("tint \"" + std::string(text) + "\" is not #RRGGBB");
    }

    // A name or folder ends up in an inner path; nothing in it may climb out of its folder.
    void Plain(std::string_view text, const char* what, bool folders = false) const {
        const bool bad = text.empty() || text.find("..") != std::string_view::npos ||
                         text.find('\\') != std::string_view::npos || text.front() == '/' || text.back() == '/' ||
                         (!folders && text.find('/') != std::string_view::npos);
        if (bad) Reject(std::string(what) + " \"" + std::string(text) + "\" is not valid");
    }

private:
    const std::string& source_;
    int line_;
};

std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

IconRow ParseRow(std::string_view line, const std::string& source, int number) {
    const RowParser p(source, number);
    const std::vector<std::string_view> f = SplitTabs(line);
    if (f.size() != 8) p.Reject("8 fields expected, " + std::to_string(f.size()) + " found");
    IconRow row;
    row.line = number;
    row.name = f[0];
    row.glyph = f[1];
    row.tint = f[2];
    row.format = p.Lookup(kFormats, f[3], "format");
    p.Size(f[4], row);
    row.archive = f[5];
    row.block = p.Lookup(kBlocks, f[6], "block");
    row.folder = f[7];
    p.Plain(row.name, "name");
    p.Plain(row.glyph, "glyph");
    p.Plain(row.archive, "archive");
    p.Plain(row.folder, "folder", true);
    p.Tint(row.tint);
    return row;
}

}  // namespace

std::vector<IconRow> ParseIconTable(std::string_view text, const std::string& sourceName) {
    std::vector<IconRow> rows;
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number;
        if (!line.empty() && line.front() != '#') rows.push_back(ParseRow(line, sourceName, number));
        start = end + 1;
    }
    return rows;
}

std::vector<IconRow> ReadIconTable(const std::filesystem::path& path) {
    return ParseIconTable(ReadFile(path), PathToUtf8(path));
}

std::string IconTexturePath(const IconRow& row, int level) {
    return row.folder + "/" + row.name + "_" + std::to_string(level) + ".dds";
}

}  // namespace orv::samplegame
