#pragma once
// The fixed word and icon tables of the detail panel, kept as data in one place. The words are
// German, marked for the translation tools; the panel shows them through Tr("Panel", word).
#include <span>
#include <string>
#include <string_view>

#include "base/program_text.h"

namespace orv::browser {

struct RarityWord {
    std::string_view keyword;  // lower case
    std::string_view word;
};
std::span<const RarityWord> RarityWords();

// Expedition attribute → list entry; `withAmount` entries are followed by a blank and the amount.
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
// The headline is the echo sounders' mark as well (the action text tells them by it); the panel
// shows it translated.
inline constexpr std::string_view kEchoHeadline = TrNoop("Panel", "Echolot");

// The place of use as the header shows it: a word of the short list's table (German, what the
// filters key by) in the program's language; any other word as it is.
std::string ShownPlaceOfUse(std::string_view word);

// The action kinds that give an item an action (compared with letter case).
std::span<const std::string_view> ActionKinds();

}  // namespace orv::browser
