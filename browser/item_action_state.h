#pragma once
// The state the item action render prepares for the buff renderer: whether the item has an
// action, its texts and times, the granted buff and which effects that buff carries. It is
// cleared at the start of every refresh, so nothing of one selection shows in the next.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace orv::browser {

// Undetermined: no buff asset was read for this selection.
enum class BuffMark { Undetermined, Present, Absent };

// One mark per line kind of the buff renderer, named after the control of that line.
enum class BuffLine : std::size_t {
    AdditionalProducts,
    BuffDivingBellScrapAmount,
    BuffRarityWeight,
    BuffAllocationTyp,
    BuffResolverSpeed,
    Productivity,
    WorkforceAmount,
    IncidentExplosionIncrease,
    IncidentFireIncrease,
    IncidentRiotIncrease,
    IncidentIllnessIncrease,
    AddHappiness,
    AttackMoral,
    WhiteFlag,
    PirateFlag,
    BaseDamage,
    ReloadTime,
    AttackSpeed,
    MoralDamage,
    HappinessIgnoresMorale,
    BuffAttractiveness,
    ResidentsUpgrade,
    SelfHeal,
    TreasureRegionLabel,
    MaxHitpoints,
    ShipForwardSpeed,
    Maintenance,
    BuffAttackRange,
    LOS,
    SteamShipDamagefactor,  // with the sail-ship and building damage factors
    SelfHealPaused,
    BuffShipTradePrice,
    BuffGoodConsumption,
    Count
};
inline constexpr std::size_t kBuffLineCount = static_cast<std::size_t>(BuffLine::Count);

// The element (relative to the buff's Asset) that makes a mark Present. With `absentOnlyWithout`
// set, the mark is Absent only when that parent element is missing and stays Undetermined
// when the parent is there without the element. These are the worded lines' rules; the value
// lines' come with their rows (effect_lines.h).
struct BuffMarkRule {
    BuffLine line;
    std::string_view element;
    std::string_view absentOnlyWithout;
};
std::span<const BuffMarkRule> BuffMarkRules();

struct ActionState {
    bool hasItemAction = false;                    // HasItemAction
    std::string actionHeadline;                    // ActionHeadline ("Echolot" for echo sounders, German)
    std::string actionText;                        // ActionText
    std::string actionDurationText;                // ActionDurationText
    std::string actionCooldownText;                // ActionCooldownText
    bool destroyedAfterUse = false;                // DestroyedAfterUse
    std::string buffGuid;                          // BuffGuid
    bool buffRead = false;                         // a buff asset was found and read
    std::array<BuffMark, kBuffLineCount> marks{};  // BuffMarks
    std::string buffCharges;                       // BuffCharges
    bool buffIsSeedBed = false;                    // BuffIsSeedBed

    BuffMark Mark(BuffLine line) const { return marks[static_cast<std::size_t>(line)]; }
    void SetMark(BuffLine line, BuffMark mark) { marks[static_cast<std::size_t>(line)] = mark; }
    bool Present(BuffLine line) const { return Mark(line) == BuffMark::Present; }
    void Reset() { *this = ActionState{}; }
};

}  // namespace orv::browser
