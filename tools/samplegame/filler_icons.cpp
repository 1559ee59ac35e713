#include "tools/samplegame/filler_icons.h"

#include "tools/samplegame/filler_words.h"
#include "tools/samplegame/random.h"

namespace orv::samplegame {
namespace {

const char* const kFolders[] = {
    "data/ui/2kimages/main/3dicons",
    "data/ui/2kimages/main/3dicons/buildings",
    "data/ui/2kimages/main/3dicons/culture_items",
    "data/ui/2kimages/main/3dicons/specialists",
    "data/ui/2kimages/main/3dicons/quest_items",
    "data/ui/2kimages/main/3dicons/ships",
    "data/ui/2kimages/main/icons",
    "data/ui/2kimages/main/icons/notifications",
    "data/ui/2kimages/main/icons/research",
};

// Half of an archive's icons in each of its two blocks; every fourth archive keeps one block
// uncompressed, the others pair a compressed block with a memory-resident one.
BlockKind KindOf(size_t archive, size_t position) {
    if (position % 2 == 0) return BlockKind::kCompressed;
    return archive % 4 == 3 ? BlockKind::kPlain : BlockKind::kMemoryResident;
}

}  // namespace

FillerIcons::FillerIcons(uint64_t seed, size_t count) {
    Random rng(MixSeed(seed, 3));
    const std::vector<std::string> archives = Archives();
    rows_.reserve(count);
    filenames_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        IconRow row;
        row.name = "icon_" + FileWord(rng) + "_" + std::to_string(i);
        row.folder = rng.Pick(kFolders);
        const size_t archive = i * archives.size() / count;
        const size_t first = (archive * count + archives.size() - 1) / archives.size();
        row.archive = archives[archive];
        row.block = KindOf(archive, i - first);
        filenames_.push_back(row.folder + "/" + row.name + ".png");
        rows_.push_back(std::move(row));
    }
}

std::vector<std::string> FillerIcons::Archives() {
    std::vector<std::string> names;
    for (int n = 0; n <= 23; ++n)
        if (n != 2 && n != 10) names.push_back("data" + std::to_string(n) + ".rda");
    return names;
}

void FillerIcons::AddTo(GamePlan& plan, const std::vector<const IconLevels*>& looks) const {
    for (size_t i = 0; i < rows_.size(); ++i) plan.AddIcon(rows_[i], looks[i % looks.size()]);
}

}  // namespace orv::samplegame
