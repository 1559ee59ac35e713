#include "tools/samplegame/game_content.h"

#include "tools/samplegame/older_copy.h"

namespace orv::samplegame {
namespace {

using Emit = rda::FileContent::Emit;

}  // namespace

void AddSampleIcons(GamePlan& plan, const SampleSources& sample, const std::vector<IconLevels>& encoded) {
    for (size_t i = 0; i < sample.icons.size(); ++i) plan.AddIcon(sample.icons[i], encoded[i]);
}

GameXml SmallGameXml(const SampleSources& sample) {
    return GameXml{sample.assets, ApplyChange(sample.assets, OlderReleaseChange()), sample.texts,
                   ApplyChange(sample.assets, DeletedBlockChange()), sample.englishTexts};
}

FullSizeFiller::FullSizeFiller(const SampleSources& sample, uint64_t seed, FillerTargets targets)
    : sample_(sample),
      olderSample_(ApplyChange(sample.assets, OlderReleaseChange())),
      reserved_(NumbersInXml(sample.texts, NumbersInXml(sample.assets))),
      icons_(seed, targets.icons),
      assets_(seed, reserved_, icons_, targets),
      texts_(seed, reserved_, targets.textsBytes) {}

void FullSizeFiller::AddTo(GamePlan& plan, const std::vector<const IconLevels*>& looks) {
    icons_.AddTo(plan, looks);
    GameXml xml;
    xml.assets = rda::FileContent::FromProducer([this](const Emit& emit) { assets_.Produce(sample_.assets, emit); });
    xml.olderAssets = rda::FileContent::FromProducer([this](const Emit& emit) { assets_.Produce(olderSample_, emit); });
    xml.texts = rda::FileContent::FromProducer(
        [this](const Emit& emit) { texts_.Produce(sample_.texts, assets_.Records(sample_.assets), emit); });
    xml.englishTexts = rda::FileContent::FromProducer([this](const Emit& emit) {
        texts_.ProduceEnglish(sample_.englishTexts, sample_.texts, assets_.Records(sample_.assets), emit);
    });
    // A deleted block is skipped by every reader; the small stale copy is enough to prove it.
    xml.deletedAssets = ApplyChange(sample_.assets, DeletedBlockChange());
    plan.AddXml(std::move(xml));
}

std::vector<const IconLevels*> FillerLooks(const SampleSources& sample, const std::vector<IconLevels>& encoded,
                                           size_t count) {
    std::vector<const IconLevels*> candidates;
    for (size_t i = 0; i < sample.icons.size(); ++i) {
        const IconRow& row = sample.icons[i];
        if (row.format == texture::DdsFormat::kBc7 && row.width == 128 && row.height == 128)
            candidates.push_back(&encoded[i]);
    }
    std::vector<const IconLevels*> looks;
    for (size_t i = 0; i < count && !candidates.empty(); ++i)
        looks.push_back(candidates[i * candidates.size() / count]);
    return looks;
}

}  // namespace orv::samplegame
