#pragma once
// What goes into the game folder: the sample's icons and XML files, and for the full-size game
// the filler around them.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/samplegame/filler_assets.h"
#include "tools/samplegame/filler_icons.h"
#include "tools/samplegame/filler_texts.h"
#include "tools/samplegame/game_plan.h"
#include "tools/samplegame/sample_sources.h"

namespace orv::samplegame {

// Every row of the icon table with its encoded levels (same order as sample.icons).
void AddSampleIcons(GamePlan& plan, const SampleSources& sample, const std::vector<IconLevels>& encoded);

// The small game's XML files: the sample's own, an older release and a deleted stale copy.
// Both text files are the sample's as they are.
GameXml SmallGameXml(const SampleSources& sample);

// The filler of the full-size game. The archive producers read this object while the archives
// are written, so it must outlive the writing.
class FullSizeFiller {
public:
    FullSizeFiller(const SampleSources& sample, uint64_t seed, FillerTargets targets = {});

    // Adds the filler icons (dressed in `looks`, taken round-robin) and the grown XML files.
    void AddTo(GamePlan& plan, const std::vector<const IconLevels*>& looks);

    uint64_t AssetsBytes() const { return assets_.Bytes(); }
    size_t AssetCount() const { return assets_.AssetCount(); }
    uint64_t TextsBytes() const { return texts_.Bytes(); }
    size_t TextCount() const { return texts_.TextCount(); }
    uint64_t EnglishTextsBytes() const { return texts_.EnglishBytes(); }
    size_t EnglishTextCount() const { return texts_.EnglishTextCount(); }

private:
    const SampleSources& sample_;
    std::string olderSample_;
    GuidSet reserved_;
    FillerIcons icons_;
    FillerAssets assets_;
    FillerTexts texts_;
};

// A few of the sample's BC7 textures at full size, spread over the table, to dress the filler.
std::vector<const IconLevels*> FillerLooks(const SampleSources& sample, const std::vector<IconLevels>& encoded,
                                           size_t count);

}  // namespace orv::samplegame
