#pragma once
// What a run made, printed for the person (or the build log) that started it.
#include <cstdint>
#include <ostream>
#include <vector>

#include "tools/samplegame/game_writer.h"

namespace orv::samplegame {

struct GameFigures {
    bool fullSize = false;
    uint64_t assetsBytes = 0;
    size_t assets = 0;
    uint64_t textsBytes = 0;
    size_t texts = 0;
    uint64_t englishTextsBytes = 0;
    size_t englishTexts = 0;
    size_t icons = 0;         // textures at level 0
    size_t iconArchives = 0;  // archives holding any of them
    std::vector<WrittenArchive> archives;
    double seconds = 0;
};

void PrintReport(std::ostream& out, const std::filesystem::path& outDir, const GameFigures& figures);

}  // namespace orv::samplegame
