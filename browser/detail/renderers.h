#pragma once
// The effect renderers of the detail panel. Each reads the asset it names, the selected item
// or (the buff renderer) the buff the item's action grants, draws its line at `LineTop` and
// advances it; a renderer whose element is absent draws nothing and leaves `LineTop` unchanged.
#include "browser/detail/effect_lines.h"
#include "browser/render_context.h"

namespace orv::browser {

// The worded lines of buildings and residents.
void ShowEffectTargets(RenderContext& c);
void ShowAdditionalOutput(RenderContext& c);
void ShowInputBenefits(RenderContext& c);
void ShowGoodConsumption(RenderContext& c);
void ShowElectricity(RenderContext& c);

// The worded lines of diving bells.
void ShowRarityWeight(RenderContext& c);
void ShowAllocationWeight(RenderContext& c);

// The item's side of the fixed value lines of one group (effect_lines.h).
void ShowEffectLines(RenderContext& c, LineGroup group);

// The item's effects that the lines above do not show (after them), the action's fields and the
// buff's further effects (after the action), and the item's facts (before the expedition bonus).
void ShowFurtherEffects(RenderContext& c);
void ShowFurtherActionEffects(RenderContext& c);
void ShowItemFacts(RenderContext& c);

// The item action and the buff it grants.
void ShowItemAction(RenderContext& c);
void ShowBuffEffects(RenderContext& c);
void ShowActionTimes(RenderContext& c);

// Expedition, description, crafting costs and price.
void ShowExpeditionAttributes(RenderContext& c);
void ShowDescription(RenderContext& c);
void ShowCraftingCosts(RenderContext& c);
void ShowSellPrice(RenderContext& c);

}  // namespace orv::browser
