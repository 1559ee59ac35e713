#include "browser/detail/tables.h"

#include <algorithm>
#include <array>

#include "base/program_text.h"
#include "dataset/place_of_use.h"

namespace orv::browser {

namespace {

constexpr std::array<RarityWord, 5> kRarityWords{{
    {"common", TrNoop("Panel", "Gewöhnlich")},
    {"uncommon", TrNoop("Panel", "Ungewöhnlich")},
    {"rare", TrNoop("Panel", "Selten")},
    {"epic", TrNoop("Panel", "Episch")},
    {"legendary", TrNoop("Panel", "Legendär")},
}};

constexpr std::array<ExpeditionWord, 15> kExpeditionWords{{
    {"Hunting", TrNoop("Panel", "Jagdglück"), true},
    {"Crafting", TrNoop("Panel", "Geschick"), true},
    {"Navigation", TrNoop("Panel", "Navigation"), true},
    {"Melee", TrNoop("Panel", "Kampfkraft"), true},
    {"Medicine", TrNoop("Panel", "Heilkunst"), true},
    {"Diplomacy", TrNoop("Panel", "Redegabe"), true},
    {"Faith", TrNoop("Panel", "Glaube"), true},
    {"Might", TrNoop("Panel", "Gefechtskunde"), true},
    {"PerkAnthropologist", TrNoop("Panel", "Merkmal : Anthropologe"), false},
    {"PerkPolyglot", TrNoop("Panel", "Merkmal : vielsprachig"), false},
    {"PerkFormerPirate", TrNoop("Panel", "Merkmal : ehemaliger Pirat"), false},
    {"PerkHypnotist", TrNoop("Panel", "Merkmal : Hypnotiseur"), false},
    {"PerkDiver", TrNoop("Panel", "Merkmal : Taucher"), false},
    {"PerkZoologist", TrNoop("Panel", "Merkmal : Zoologe"), false},
    {"PerkArcheologist", TrNoop("Panel", "Merkmal : Archäologe"), false},
}};

// Every combination has its words, Rare with Legendary but without Epic included.
constexpr std::array<RarityTier, 7> kRarityTiers{{
    {true, false, false, TrNoop("Panel", "Selten")},
    {false, true, false, TrNoop("Panel", "Episch")},
    {false, false, true, TrNoop("Panel", "Legendär")},
    {true, true, false, TrNoop("Panel", "Selten und Episch")},
    {false, true, true, TrNoop("Panel", "Episch und Legendär")},
    {true, false, true, TrNoop("Panel", "Selten und Legendär")},
    {true, true, true, TrNoop("Panel", "Selten, Episch und Legendär")},
}};

constexpr std::array<FindKind, 3> kFindKinds{{
    {"Zoo", TrNoop("Panel", "Tiere"), "icon_zoo_2d"},
    {"Museum", TrNoop("Panel", "Artefakte"), "icon_museum_2d"},
    {"", TrNoop("Panel", "Maschinen"), "icon_options"},
}};

constexpr std::array<EchoSounder, 3> kEchoSounders{{
    {"112551",
     TrNoop(
         "Panel",
         "Wenn aktiviert : Echolot mit geringer Reichweite, das nahegelegene versunkene Schätze und Minen anzeigt.")},
    {"112552",
     TrNoop(
         "Panel",
         "Wenn aktiviert : Echolot mit mittlerer Reichweite, das entferntere versunkene Schätze und Minen anzeigt.")},
    {"112553",
     TrNoop(
         "Panel",
         "Wenn aktiviert : Echolot mit hoher Reichweite, das auch weit entfernte versunkene Schätze und Minen anzeigt.")},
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

std::string ShownPlaceOfUse(std::string_view word) {
    for (const dataset::PlaceOfUseRow& row : dataset::PlaceOfUseRows())
        if (row.word == word) return Tr("Panel", word);
    return std::string(word);
}

const FindKind& FindKindFor(std::string_view child) {
    auto it =
        std::find_if(kFindKinds.begin(), kFindKinds.end() - 1, [&](const FindKind& k) { return k.child == child; });
    return *it;
}

}  // namespace orv::browser
