#pragma once
// The lines of the buff renderer, drawn in the fixed order of `ShowBuffEffects` from the buff's
// Asset (`RenderContext::Buff`) and the state the item action prepared.
#include "browser/render_context.h"

namespace orv::browser {

struct EffectLine;

// The action's headline and text (echo sounders), first of the buff renderer's lines.
void DrawActionText(RenderContext& c);

// The buff's side of a fixed value line (effect_lines.h). A line that is not drawn hides or
// keeps the item's line of the same kind as its row says.
void DrawBuffValueLine(RenderContext& c, const EffectLine& line);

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
