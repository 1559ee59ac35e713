#pragma once
// Which archive of the game folder holds which blocks and files. The plan only describes; the
// file contents stay where they are (strings or producers) until the archives are written.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "rda/writer.h"
#include "tools/samplegame/icon_table.h"
#include "tools/samplegame/icon_textures.h"

namespace orv::samplegame {

// Every entry carries this time: the game's release day, so that every run writes the same bytes.
inline constexpr uint64_t kEntryTimestamp = 1555372800;  // 2019-04-16 00:00 UTC

struct ArchiveSpec {
    std::string name;  // e.g. "data2.rda"
    std::vector<rda::BlockSpec> blocks;
};

uint32_t BlockFlags(BlockKind kind);

// The five XML files of data25.rda to data27.rda.
struct GameXml {
    rda::FileContent assets;         // data27.rda, the current file
    rda::FileContent olderAssets;    // data25.rda, an older release
    rda::FileContent texts;          // data26.rda
    rda::FileContent deletedAssets;  // data27.rda, in a block marked deleted after the current one
    rda::FileContent englishTexts;   // data26.rda, beside the German texts
};

class GamePlan {
public:
    // Each level of the icon goes into the row's archive, into the last block of the row's kind
    // there (a new one when there is none yet).
    void AddIcon(const IconRow& row, const IconLevels& levels);
    void AddIcon(const IconRow& row, const IconLevels* shared);  // contents read from `shared` when written
    void AddXml(GameXml xml);
    // Appends a block of its own at the end of the archive's chain.
    void AddBlock(const std::string& archive, rda::BlockSpec block);

    const std::vector<ArchiveSpec>& Archives() const { return archives_; }
    // Icon textures at level 0, the ones the program collects.
    size_t IconCount() const { return icons_; }
    size_t IconArchiveCount() const { return iconArchives_.size(); }

private:
    ArchiveSpec& Archive(const std::string& name);
    rda::BlockSpec& IconBlock(const std::string& archive, BlockKind kind);

    std::vector<ArchiveSpec> archives_;
    size_t icons_ = 0;
    std::set<std::string> iconArchives_;
};

}  // namespace orv::samplegame
