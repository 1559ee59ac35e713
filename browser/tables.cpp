#include "browser/detail/tables.h"

#include <algorithm>
#include <array>

namespace orv::browser {

namespace {

constexpr std::array<RarityWord, 5> kRarityWords{{
    {"common", "Gewöhnlich"},
    {"uncommon", "Ungewöhnlich"},
    {"rare", "Selten"},
    {"epic", "Episch"},
    {"legendary", "Legendär"},
}};

constexpr std::array<ExpeditionWord, 15> kExpeditionWords{{
    {"Hunting", "Jagdglück ", true},
    {"Crafting", "Geschick ", true},
    {"Navigation", "Navigation ", true},
    {"Melee", "Kampfkraft ", true},
    {"Medicine", "Heilkunst ", true},
    {"Diplomacy", "Redegabe ", true},
    {"Faith", "Glaube ", true},
    {"Might", "Gefechtskunde ", true},
    {"PerkAnthropologist", "Merkmal : Anthropologe", false},
    {"PerkPolyglot", "Merkmal : vielsprachig", false},
    {"PerkFormerPirate", "Merkmal : ehemaliger Pirat", false},
    {"PerkHypnotist", "Merkmal : Hypnotiseur", false},
    {"PerkDiver", "Merkmal : Taucher", false},
    {"PerkZoologist", "Merkmal : Zoologe", false},
    {"PerkArcheologist", "Merkmal : Archäologe", false},
}};

// Every combination has its words, Rare with Legendary but without Epic included.
constexpr std::array<RarityTier, 7> kRarityTiers{{
    {true, false, false, "Selten"},
    {false, true, false, "Episch"},
    {false, false, true, "Legendär"},
    {true, true, false, "Selten und Episch"},
    {false, true, true, "Episch und Legendär"},
    {true, false, true, "Selten und Legendär"},
    {true, true, true, "Selten, Episch und Legendär"},
}};

constexpr std::array<FindKind, 3> kFindKinds{{
    {"Zoo", "Tiere", "icon_zoo_2d"},
    {"Museum", "Artefakte", "icon_museum_2d"},
    {"", "Maschinen", "icon_options"},
}};

constexpr std::array<EchoSounder, 3> kEchoSounders{{
    {"112551",
     "Wenn aktiviert : Echolot mit geringer Reichweite, das nahegelegene versunkene Schätze und Minen anzeigt."},
    {"112552",
     "Wenn aktiviert : Echolot mit mittlerer Reichweite, das entferntere versunkene Schätze und Minen anzeigt."},
    {"112553",
     "Wenn aktiviert : Echolot mit hoher Reichweite, das auch weit entfernte versunkene Schätze und Minen anzeigt."},
}};

constexpr std::array<std::string_view, 8> kActionKinds{"HEAL_INCIDENT", "SHIELD", "KAMIKAZE", "NOACTION",
                                                       "SONARPING",     "REPAIR", "DRAG",     "BUFF_OTHER"};

}  // namespace

std::span<const RarityWord> RarityWords() { return kRarityWords; }
std::span<const ExpeditionWord> ExpeditionWords() { return kExpeditionWords; }
std::span<const RarityTier> RarityTiers() { return kRarityTiers; }
std::span<const FindKind> FindKinds() { return kFindKinds; }
std::span<const EchoSounder> EchoSounders() { return kEchoSounders; }
std::span<const std::string_view> ActionKinds() { return kActionKinds; }

const FindKind& FindKindFor(std::string_view child) {
    auto it =
        std::find_if(kFindKinds.begin(), kFindKinds.end() - 1, [&](const FindKind& k) { return k.child == child; });
    return *it;
}

}  // namespace orv::browser
