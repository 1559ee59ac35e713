#pragma once
// The glyphs paint their body with fill="currentColor"; the colour comes from the root svg's
// color attribute. Tinting a glyph is replacing that one attribute.
#include <string>
#include <string_view>

#include "texture/texture.h"

namespace orv::samplegame {

// The svg text with the root element's color attribute set to `tint` (added when missing).
// Throws Error(kFileError) naming `sourceName` when the text has no svg start tag.
std::string TintSvg(std::string_view svg, std::string_view tint, const std::string& sourceName);

// The game's icons keep colour under fully transparent pixels; a converter that scales in
// straight alpha lets it bleed into the edges. Ours carry the tint there to show such faults.
void HideColourUnderTransparency(texture::Image& image, std::string_view tint);

}  // namespace orv::samplegame
