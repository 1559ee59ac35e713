#pragma once
// The full-size assets.xml: the sample's file grown with filler assets to the real file's size.
// The filler stands in nested groups before and after the sample's own groups (so that the
// crafter's assets lie in the middle of the file, as in the game), uses templates in roughly the
// game's proportions and GUIDs that no number in the sample uses. The file is never held in
// memory: it goes to the archive writer in pieces of about a megabyte.
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "rda/writer.h"
#include "tools/samplegame/filler_asset.h"
#include "tools/samplegame/filler_icons.h"

namespace orv::samplegame {

struct FillerTargets {
    uint64_t assetsBytes = 250ull * 1024 * 1024;
    size_t assets = 150000;
    uint64_t textsBytes = 30ull * 1024 * 1024;
    size_t icons = 3000;
};

struct FillerRecord {
    uint32_t guid;
    FillerRole role;
};

using GuidSet = std::unordered_set<uint32_t>;

// Every decimal number that stands alone as the text of an element of the sample's files: the
// sample's GUIDs and everything else a filler GUID could be mistaken for.
GuidSet NumbersInXml(std::string_view xml, GuidSet numbers = {});

class FillerAssets {
public:
    FillerAssets(uint64_t seed, GuidSet reserved, const FillerIcons& icons, const FillerTargets& targets);

    // Streams the grown file. The same seed and sample always give the same bytes; a sample
    // that differs only in a value (the stale copies) gives the same filler.
    // Throws Error(kFileError) when the sample has no AssetList/Groups to grow.
    void Produce(std::string_view sample, const rda::FileContent::Emit& emit);

    // The filler assets in file order; runs Produce into nothing when it has not run yet.
    const std::vector<FillerRecord>& Records(std::string_view sample);
    uint64_t Bytes() const { return bytes_; }          // of the last run, sample included
    size_t AssetCount() const { return assetCount_; }  // of the last run, sample included

private:
    class Run;

    uint64_t seed_;
    GuidSet reserved_;
    const FillerIcons& icons_;
    FillerTargets targets_;
    std::vector<FillerRecord> records_;
    bool produced_ = false;
    uint64_t bytes_ = 0;
    size_t assetCount_ = 0;
};

}  // namespace orv::samplegame
