#pragma once
// What the sample game is made of: the hand-written XML files, the icon table and the glyphs.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/samplegame/icon_table.h"

namespace orv::samplegame {

struct SampleSources {
    std::filesystem::path folder;  // data/samplegame
    std::string assets;            // assets.xml, byte for byte
    std::string texts;             // texts_german.xml, byte for byte
    std::string englishTexts;      // texts_english.xml, byte for byte
    std::vector<IconRow> icons;    // icons.txt

    std::filesystem::path GlyphFolder() const { return folder / "glyphs"; }
};

// Throws Error(kFileError) for a missing or unreadable file.
SampleSources LoadSample(const std::filesystem::path& folder);

// Inner paths of the game's XML files: the assets and the texts in two of its languages.
inline constexpr const char* kAssetsPath = "data/config/export/main/asset/assets.xml";
inline constexpr const char* kTextsPath = "data/config/gui/texts_german.xml";
inline constexpr const char* kEnglishTextsPath = "data/config/gui/texts_english.xml";

}  // namespace orv::samplegame
