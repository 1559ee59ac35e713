#pragma once
// The lines of the buff renderer, drawn in the fixed order of `ShowBuffEffects` from the buff's
// Asset (`RenderContext::Buff`) and the state the item action prepared.
#include <string_view>

#include "browser/render_context.h"

namespace orv::browser {

// The action's headline and text (echo sounders), first of the buff renderer's lines.
void DrawActionText(RenderContext& c);

// One value line of the buff table (named by its value label). A line that is not drawn
// hides or keeps the item's line of the same kind as the table says.
void DrawBuffValueLine(RenderContext& c, std::string_view valueLabel);

// The worded lines.
void DrawBuffExtraProducts(RenderContext& c);
void DrawBuffRarityChances(RenderContext& c);
void DrawBuffFindChances(RenderContext& c);
void DrawWhiteFlag(RenderContext& c);
void DrawPirateFlag(RenderContext& c);
void DrawMoraleDamage(RenderContext& c);
void DrawHappinessIgnoresMorale(RenderContext& c);
void DrawTreasureMap(RenderContext& c);
void DrawActiveHealing(RenderContext& c);
void DrawSeedBed(RenderContext& c);
void DrawCharges(RenderContext& c);
void DrawBuffConsumption(RenderContext& c);

}  // namespace orv::browser
