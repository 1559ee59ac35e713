#pragma once
// The effect renderers of the detail panel. Each reads the asset it names, the selected item
// or (the buff renderer) the buff the item's action grants, draws its line at `LineTop` and
// advances it; a renderer whose element is absent draws nothing and leaves `LineTop` unchanged.
#include "browser/render_context.h"

namespace orv::browser {

// Buildings and residents.
void ShowEffectTargets(RenderContext& c);
void ShowAdditionalOutput(RenderContext& c);
void ShowWorkforceAmount(RenderContext& c);
void ShowWorkforceModifier(RenderContext& c);
void ShowProductivity(RenderContext& c);
void ShowMaintenance(RenderContext& c);
void ShowExplosionIncrease(RenderContext& c);
void ShowFireIncrease(RenderContext& c);
void ShowTaxModifier(RenderContext& c);
void ShowInputBenefits(RenderContext& c);
void ShowGoodConsumption(RenderContext& c);
void ShowResolverDecrease(RenderContext& c);
void ShowAdditionalHappiness(RenderContext& c);
void ShowResolverUnitCount(RenderContext& c);
void ShowServiceDistance(RenderContext& c);
void ShowAttractiveness(RenderContext& c);
void ShowElectricity(RenderContext& c);

// Diving bells, vehicles and attack.
void ShowRarityWeight(RenderContext& c);
void ShowAllocationWeight(RenderContext& c);
void ShowScrapAmount(RenderContext& c);
void ShowForwardSpeed(RenderContext& c);
void ShowIgnoreWeight(RenderContext& c);
void ShowVehicleMaintenance(RenderContext& c);
void ShowIgnoreDamage(RenderContext& c);
void ShowBaseDamage(RenderContext& c);
void ShowAttackSpeed(RenderContext& c);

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
