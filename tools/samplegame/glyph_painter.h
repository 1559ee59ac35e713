#pragma once
// Draws the SVG glyphs with Qt Svg. Needs a QGuiApplication (the offscreen platform will do).
#include <filesystem>
#include <map>
#include <string>

#include "texture/texture.h"
#include "tools/samplegame/icon_table.h"

namespace orv::samplegame {

class GlyphPainter {
public:
    explicit GlyphPainter(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The row's glyph in its tint, fitted into width × height with its aspect kept, on a fully
    // transparent background; straight (not premultiplied) RGBA. Throws Error(kFileError) for a
    // glyph that is missing or does not render.
    texture::Image Paint(const IconRow& row, int width, int height);

private:
    const std::string& Svg(const std::string& glyph);

    std::filesystem::path folder_;
    std::map<std::string, std::string> svgs_;
};

}  // namespace orv::samplegame
