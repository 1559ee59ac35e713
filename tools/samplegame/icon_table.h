#pragma once
// The icon table data/samplegame/icons.txt: which picture of ours stands for which icon of the
// game, in which texture format and size, and where in which archive it lies.
//
// One row per line, fields separated by TABs:
//   name  glyph  tint  format  size  archive  block  folder
// Lines that are empty or start with "#" are comments.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "texture/texture.h"

namespace orv::samplegame {

enum class BlockKind { kCompressed, kPlain, kMemoryResident };

struct IconRow {
    std::string name;   // icon name as assets.xml spells it, e.g. "icon_diving_bell_1"
    std::string glyph;  // file in data/samplegame/glyphs/
    std::string tint;   // "#RRGGBB", the glyph's currentColor
    texture::DdsFormat format = texture::DdsFormat::kBc7;
    int width = 128;
    int height = 128;
    std::string archive;  // e.g. "data2.rda"
    BlockKind block = BlockKind::kCompressed;
    std::string folder;  // inner folder, "/"-separated, e.g. "data/ui/2kimages/main/3dicons"
    int line = 0;        // where the row stands, for messages
};

// Throws Error(kFileError) naming the file and line for a row that does not parse.
std::vector<IconRow> ParseIconTable(std::string_view text, const std::string& sourceName);
std::vector<IconRow> ReadIconTable(const std::filesystem::path& path);

// The inner path of one level of the icon: folder + "/" + name + "_" + level + ".dds".
std::string IconTexturePath(const IconRow& row, int level);

}  // namespace orv::samplegame
