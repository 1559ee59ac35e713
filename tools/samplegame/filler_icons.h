#pragma once
// The full-size game's filler icons: thousands of textures of the real game's shape, spread
// over the archives that the small game leaves empty. They reuse a handful of encoded textures
// under their own names, which keeps the run fast; the filler assets name them as icons.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/samplegame/game_plan.h"
#include "tools/samplegame/icon_textures.h"

namespace orv::samplegame {

class FillerIcons {
public:
    FillerIcons(uint64_t seed, size_t count);

    size_t Count() const { return rows_.size(); }
    // The icon as an asset names it: "data/ui/2kimages/main/3dicons/…/icon_x_12.png".
    const std::string& IconFilename(size_t index) const { return filenames_[index]; }
    // The archives that hold the filler icons: data0.rda to data23.rda without data2 and data10.
    static std::vector<std::string> Archives();

    // Adds every filler icon to the plan; icon i's levels are read from looks[i % looks.size()].
    void AddTo(GamePlan& plan, const std::vector<const IconLevels*>& looks) const;

private:
    std::vector<IconRow> rows_;
    std::vector<std::string> filenames_;
};

}  // namespace orv::samplegame
