#include "tools/samplegame/icon_textures.h"

#include <algorithm>
#include <exception>
#include <thread>

#include "tools/samplegame/glyph_tint.h"

namespace orv::samplegame {
namespace {

using Pictures = std::array<texture::Image, kIconLevels>;

Pictures Paint(const IconRow& row, const GlyphPaint& paint) {
    Pictures pictures;
    for (int level = 0; level < kIconLevels; ++level) {
        pictures[level] = paint(row, LevelSize(row.width, level), LevelSize(row.height, level));
        HideColourUnderTransparency(pictures[level], row.tint);
    }
    return pictures;
}

IconLevels Encode(const IconRow& row, const Pictures& pictures) {
    IconLevels levels;
    for (int level = 0; level < kIconLevels; ++level)
        levels[level] = texture::EncodeDds(pictures[level], row.format, 0);
    return levels;
}

}  // namespace

int LevelSize(int size, int level) { return std::max(1, size >> level); }

std::vector<IconLevels> EncodeIcons(const std::vector<IconRow>& rows, const GlyphPaint& paint) {
    std::vector<Pictures> pictures;
    pictures.reserve(rows.size());
    for (const IconRow& row : rows) pictures.push_back(Paint(row, paint));
    std::vector<IconLevels> encoded(rows.size());
    // Odd rows on a second thread: the results land in fixed slots, so the order never varies.
    auto encodeEvery = [&](size_t first) {
        for (size_t i = first; i < rows.size(); i += 2) encoded[i] = Encode(rows[i], pictures[i]);
    };
    std::exception_ptr helperFailure;
    std::thread helper([&] {
        try {
            encodeEvery(1);
        } catch (...) {
            helperFailure = std::current_exception();
        }
    });
    try {
        encodeEvery(0);
    } catch (...) {
        helper.join();
        throw;
    }
    helper.join();
    if (helperFailure) std::rethrow_exception(helperFailure);
    return encoded;
}

}  // namespace orv::samplegame
