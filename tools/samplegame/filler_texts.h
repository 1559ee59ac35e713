#pragma once
// The full-size text files. texts_german.xml: the sample's texts with German names and
// descriptions for the filler assets around them, and texts of assets that assets.xml does not
// hold (the game has many: audio, quests of other files) until the file reaches the real size.
// texts_english.xml: the English sample's texts with the same filler in English, record for
// record, as the game ships one file per language with the same GUIDs.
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

    // texts_german.xml. Throws Error(kFileError) when the sample has no TextExport/Texts to grow.
    void Produce(std::string_view sample, const std::vector<FillerRecord>& records, const rda::FileContent::Emit& emit);
    // texts_english.xml around the English `sample`. The German file alone decides how many
    // orphan texts there are (its size is the target); when it has not been produced yet, it is
    // produced into nothing from `germanSample` first. Throws like Produce.
    void ProduceEnglish(std::string_view sample, std::string_view germanSample,
                        const std::vector<FillerRecord>& records, const rda::FileContent::Emit& emit);

    // Of the last run of each file; the counts include the sample's records.
    uint64_t Bytes() const { return german_.bytes; }
    size_t TextCount() const { return german_.texts; }
    uint64_t EnglishBytes() const { return english_.bytes; }
    size_t EnglishTextCount() const { return english_.texts; }

private:
    struct Figures {
        uint64_t bytes = 0;
        size_t texts = 0;
    };
    enum class Language { kGerman, kEnglish };

    Figures Run(Language language, std::string_view sample, const std::vector<FillerRecord>& records,
                const rda::FileContent::Emit& emit);

    uint64_t seed_;
    const GuidSet& reserved_;
    uint64_t targetBytes_;
    uint32_t orphanEnd_ = 0;  // the first GUID after the German file's orphan texts; 0 before its run
    Figures german_;
    Figures english_;
};

}  // namespace orv::samplegame
