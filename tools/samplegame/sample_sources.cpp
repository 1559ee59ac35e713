#include "tools/samplegame/sample_sources.h"

#include "base/files.h"

namespace orv::samplegame {

SampleSources LoadSample(const std::filesystem::path& folder) {
    SampleSources s;
    s.folder = folder;
    s.assets = ReadFile(folder / "assets.xml");
    s.texts = ReadFile(folder / "texts_german.xml");
    s.englishTexts = ReadFile(folder / "texts_english.xml");
    s.icons = ReadIconTable(folder / "icons.txt");
    return s;
}

}  // namespace orv::samplegame
