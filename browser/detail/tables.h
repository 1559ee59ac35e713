#pragma once
// The fixed word and icon tables of the detail panel, kept as data in one place.
#include <span>
#include <string_view>

namespace orv::browser {

struct RarityWord {
    std::string_view keyword;  // lower case
    std::string_view word;
};
std::span<const RarityWord> RarityWords();

// Expedition attribute → list entry; `withAmount` entries are followed by the amount.
struct ExpeditionWord {
    std::string_view attribute;
    std::string_view entry;
    bool withAmount;
};
std::span<const ExpeditionWord> ExpeditionWords();

// Diving-bell tiers: which of Rare, Epic, Legendary are present → the tier text.
struct RarityTier {
    bool rare, epic, legendary;
    std::string_view text;
};
std::span<const RarityTier> RarityTiers();

// Find kinds of the allocation weight: child element name → word and icon; the last row
// (empty name) stands for every other child.
struct FindKind {
    std::string_view child;
    std::string_view word;
    std::string_view icon;
};
std::span<const FindKind> FindKinds();
const FindKind& FindKindFor(std::string_view child);

// Echo sounders, recognised by their GUID alone.
struct EchoSounder {
    std::string_view guid;
    std::string_view text;
};
std::span<const EchoSounder> EchoSounders();
inline constexpr std::string_view kEchoHeadline = "Echolot";

// The action kinds that give an item an action (compared with letter case).
std::span<const std::string_view> ActionKinds();

}  // namespace orv::browser
