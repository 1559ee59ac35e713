// The buff renderer: all lines of the granted buff in their fixed order, then the action's
// time lines.
#include <algorithm>
#include <vector>

#include "browser/detail/buff_lines.h"
#include "browser/detail/effect_lines.h"
#include "browser/detail/renderers.h"

namespace orv::browser {

namespace {

// The worded lines and their places in the buff renderer's sequence. The value lines between
// them take theirs from the effect-line table (BuffSide::order): 3 the scrap amount, 6 to 14
// resolvers to morale, 17 to 19 the attack, 22 to 24 attractiveness to self-repair, 26 to 33
// hit points to the damage factors, 35 the trade prices.
struct WordedLine {
    int order;
    void (*draw)(RenderContext&);
};

constexpr WordedLine kWordedLines[] = {
    {1, DrawActionText},       {2, DrawBuffExtraProducts}, {4, DrawBuffRarityChances}, {5, DrawBuffFindChances},
    {15, DrawWhiteFlag},       {16, DrawPirateFlag},       {20, DrawMoraleDamage},     {21, DrawHappinessIgnoresMorale},
    {25, DrawTreasureMap},     {34, DrawActiveHealing},    {36, DrawSeedBed},          {37, DrawCharges},
    {38, DrawBuffConsumption},
};

// Two lines at one place would be drawn in an order nobody chose.
constexpr bool EveryPlaceOnce() {
    std::vector<int> orders;
    for (const WordedLine& worded : kWordedLines) orders.push_back(worded.order);
    for (const EffectLine& line : kEffectLines)
        if (line.HasBuffSide()) orders.push_back(line.buff.order);
    std::sort(orders.begin(), orders.end());
    return std::adjacent_find(orders.begin(), orders.end()) == orders.end();
}
static_assert(EveryPlaceOnce(), "two lines of the buff renderer share one place");

// A step draws a worded line, or the buff's side of a value line.
struct Step {
    int order;
    void (*worded)(RenderContext&);
    const EffectLine* line;
};

std::vector<Step> Sequence() {
    std::vector<Step> steps;
    for (const WordedLine& worded : kWordedLines) steps.push_back({worded.order, worded.draw, nullptr});
    for (const EffectLine& line : kEffectLines)
        if (line.HasBuffSide()) steps.push_back({line.buff.order, nullptr, &line});
    std::sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.order < b.order; });
    return steps;
}

}  // namespace

void ShowBuffEffects(RenderContext& c) {
    static const std::vector<Step> sequence = Sequence();
    for (const Step& step : sequence) {
        if (step.line != nullptr) {
            DrawBuffValueLine(c, *step.line);
        } else {
            step.worded(c);
        }
    }
    ShowActionTimes(c);
}

}  // namespace orv::browser
