// The buff renderer: all lines of the granted buff in their fixed order, then the action's
// time lines.
#include <array>
#include <string_view>

#include "browser/detail/buff_lines.h"
#include "browser/detail/renderers.h"

namespace orv::browser {

namespace {

// A step draws either a worded line (`text`) or the value line of `value`.
struct BuffStep {
    void (*text)(RenderContext&);
    std::string_view value;
};

constexpr BuffStep Text(void (*fn)(RenderContext&)) { return {fn, {}}; }
constexpr BuffStep Value(std::string_view valueLabel) { return {nullptr, valueLabel}; }

constexpr std::array<BuffStep, 38> kBuffSteps{{
    Text(DrawActionText),
    Text(DrawBuffExtraProducts),
    Value("BuffDivingBellScrapAmount"),
    Text(DrawBuffRarityChances),
    Text(DrawBuffFindChances),
    Value("BuffResolverSpeed"),
    Value("Productivity"),
    Value("WorkforceAmount"),
    Value("IncidentExplosionIncrease"),
    Value("IncidentFireIncrease"),
    Value("IncidentRiotIncrease"),
    Value("IncidentIllnessIncrease"),
    Value("AddHappiness"),
    Value("AttackMoral"),
    Text(DrawWhiteFlag),
    Text(DrawPirateFlag),
    Value("BaseDamage"),
    Value("ReloadTime"),
    Value("AttackSpeed"),
    Text(DrawMoraleDamage),
    Text(DrawHappinessIgnoresMorale),
    Value("BuffAttractiveness"),
    Value("ResidentsUpgrade"),
    Value("SelfHeal"),
    Text(DrawTreasureMap),
    Value("MaxHitpoints"),
    Value("ShipForwardSpeed"),
    Value("Maintenance"),
    Value("BuffAttackRange"),
    Value("LOS"),
    Value("SteamShipDamagefactor"),  // the damage factors: steam ships, sail ships, buildings
    Value("SailShipDamageFactor"),
    Value("BuildingDamageFactor"),
    Text(DrawActiveHealing),
    Value("BuffShipTradePrice"),
    Text(DrawSeedBed),
    Text(DrawCharges),
    Text(DrawBuffConsumption),
}};

}  // namespace

void ShowBuffEffects(RenderContext& c) {
    for (const BuffStep& step : kBuffSteps) {
        if (step.text != nullptr) {
            step.text(c);
        } else {
            DrawBuffValueLine(c, step.value);
        }
    }
    ShowActionTimes(c);
}

}  // namespace orv::browser
