#pragma once
// The full-size texts_german.xml: the sample's texts with German names and descriptions for the
// filler assets around them, and texts of assets that assets.xml does not hold (the game has
// many: audio, quests of other files) until the file reaches the real size.
#include <cstdint>
#include <string_view>
#include <vector>

#include "rda/writer.h"
#include "tools/samplegame/filler_assets.h"

namespace orv::samplegame {

class FillerTexts {
public:
    FillerTexts(uint64_t seed, const GuidSet& reserved, uint64_t targetBytes)
        : seed_(seed), reserved_(reserved), targetBytes_(targetBytes) {}

    // Throws Error(kFileError) when the sample has no TextExport/Texts to grow.
    void Produce(std::string_view sample, const std::vector<FillerRecord>& records, const rda::FileContent::Emit& emit);

    uint64_t Bytes() const { return bytes_; }
    size_t TextCount() const { return texts_; }  // filler and sample records

private:
    uint64_t seed_;
    const GuidSet& reserved_;
    uint64_t targetBytes_;
    uint64_t bytes_ = 0;
    size_t texts_ = 0;
};

}  // namespace orv::samplegame
