#pragma once
// The textures of one icon as the game ships them: "<name>_0.dds" at full size and "_1", "_2"
// at half and quarter size, each a DDS file of its own with a full mip chain.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "texture/texture.h"
#include "tools/samplegame/icon_table.h"

namespace orv::samplegame {

inline constexpr int kIconLevels = 3;
using IconLevels = std::array<std::string, kIconLevels>;  // DDS bytes of _0, _1, _2

// Paints the row's glyph in its tint at the given size on a transparent background.
using GlyphPaint = std::function<texture::Image(const IconRow& row, int width, int height)>;

// The size of a level: halved per level, never below 1 (132 → 66 → 33, 129 → 64 → 32).
int LevelSize(int size, int level);

// Every row of the table, in table order. Painting stays on the calling thread (the painter may be a GUI
// object); the block encoding, the slow part, runs on two threads.
std::vector<IconLevels> EncodeIcons(const std::vector<IconRow>& rows, const GlyphPaint& paint);

}  // namespace orv::samplegame
