// The worded lines of diving bells.
#include <string>

#include "base/program_text.h"
#include "browser/detail/line_shapes.h"
#include "browser/detail/renderers.h"
#include "browser/detail/tables.h"
#include "browser/detail/text_rules.h"

namespace orv::browser {

namespace {
constexpr const char* kRarityWeight = "Values/DivingBellUpgrade/RarityWeightUpgrade";
constexpr const char* kAllocationWeight = "Values/DivingBellUpgrade/AllocationWeightUpgrade";
}  // namespace

void ShowRarityWeight(RenderContext& c) {
    c.panel.Hide("RarityWeight");
    c.panel.Hide("RarityWeightLabel");
    c.panel.Hide("RarityWeightImage");
    const AssetReader item = c.Item();
    if (!item.Has(kRarityWeight)) return;
    const std::string base(kRarityWeight);
    const bool rare = item.Has(base + "/Rare"), epic = item.Has(base + "/Epic");
    const bool legendary = item.Has(base + "/Legendary");
    // A weight without any of the three tiers has nothing to say.
    if (!rare && !epic && !legendary) return;
    DrawHeadedText(c, {"RarityWeightImage", "RarityWeightLabel", "RarityWeight", {}},
                   RarityChanceSentence(rare, epic, legendary), {24, 4, true});
}

void ShowAllocationWeight(RenderContext& c) {
    c.panel.Hide("AllocationTyp");
    c.panel.Hide("AllocationTypImage");
    if (!c.Item().Has(kAllocationWeight)) return;
    const xml::NodeList kinds = c.Item().All(std::string(kAllocationWeight) + "/*");
    // Without a find kind there is no word to show; nothing of an earlier item is kept.
    if (kinds.empty()) return;
    const FindKind& kind = FindKindFor(kinds.back().Name());
    SetCollectionPicture(c, "AllocationTypImage", kind.icon, 24, 24);
    Control& image = c["AllocationTypImage"];
    Control& label = c["AllocationTyp"];
    image.visible = label.visible = true;
    image.top = label.top = c.lineTop;
    image.left = c.lineLeft;
    label.caption = FillIn(Tr("Panel", "Erhöhte Chancen, %1 zu finden"), {Tr("Panel", kind.word)});
    label.width = 250;
    label.left = c.lineLeft + image.width + 10;
    FitToText(c, label);
    c.lineTop = label.top + label.height + 4;
}

}  // namespace orv::browser
