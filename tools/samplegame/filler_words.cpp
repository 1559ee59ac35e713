#include "tools/samplegame/filler_words.h"

#include <iterator>

namespace orv::samplegame {
namespace {

const char* const kAdjectives[] = {
    "Pneumatic",   "Reinforced",   "Gilded",  "Steam-Driven", "Arctic", "Tropical", "Ornate",   "Rusty",
    "Clockwork",   "Electric",     "Royal",   "Imperial",     "Humble", "Splendid", "Portable", "Heavy",
    "Lightweight", "Experimental", "Antique", "Polished",     "Foggy",  "Northern", "Southern", "Patented"};
const char* const kNouns[] = {"Boiler",  "Lantern",     "Compass",    "Telescope", "Harpoon", "Loom",    "Kettle",
                              "Anvil",   "Winch",       "Gramophone", "Barometer", "Sextant", "Furnace", "Press",
                              "Kiln",    "Chronometer", "Dynamo",     "Carriage",  "Crate",   "Bellows", "Sluice",
                              "Spindle", "Crane",       "Still",      "Churn",     "Bugle"};
const char* const kKinds[] = {"harbour", "moderate", "colony01", "arctic", "africa", "dlc03", "dlc06", "season"};

const char* const kGermanAdjectives[] = {"Verbesserter", "Alter",       "Prächtiger",       "Rostiger",
                                         "Vergoldeter",  "Schwerer",    "Leichter",         "Königlicher",
                                         "Nördlicher",   "Gußeiserner", "Dampfbetriebener", "Patentierter",
                                         "Bescheidener", "Großartiger", "Tragbarer",        "Übergroßer"};
const char* const kGermanNouns[] = {
    "Dampfkessel",      "Webstuhl",    "Kompass",           "Leuchtturm",    "Ofen",     "Amboss",
    "Flaschenzug",      "Kran",        "Blasebalg",         "Schmelztiegel", "Sextant",  "Brennofen",
    "Getreidespeicher", "Räucherofen", "Schaufelradbagger", "Kühlschrank",   "Fernrohr", "Schlitten",
    "Glühstrumpf",      "Dynamo"};
const char* const kGermanSentences[] = {
    "Erhöht die Produktivität aller umliegenden Betriebe.",
    "Ein Meisterwerk der Ingenieurskunst, das selbst Prinz Luminar beeindrucken würde.",
    "Die Arbeiter schwören, dass es nachts leise summt.",
    "Verringert den Bedarf an Arbeitskräften, solange der Vorrat reicht.",
    "Hergestellt in den Werkstätten von Crown Falls aus bestem Stahl.",
    "Wer dies besitzt, muss sich um Brände keine Sorgen mehr machen – fast keine.",
    "Ein Geschenk der Königin an ihre treuesten Untertanen.",
    "Die Bewohner der Arktis wissen es bei Kälte besonders zu schätzen.",
    "Laut, qualmend und unglaublich nützlich.&lt;br/&gt;Bitte nicht in Innenräumen betreiben.",
    "Steigert die Zufriedenheit der Bewohner um ein gutes Stück.",
    "Nach langen Jahren auf See ist es etwas angelaufen, funktioniert aber tadellos.",
    "Ein Erbstück aus Großvaters Tagen, sorgfältig gepflegt und geölt.",
    "Mit diesem Gerät lässt sich die Ernte noch vor dem ersten Frost einbringen.",
    "Die Händler im Hafen zahlen für solche Stücke beträchtliche Summen.",
    "Angeblich hat es schon Kapitän Ellsworth auf seiner letzten Reise begleitet.",
    "Wird bei Gebrauch verbraucht, hinterlässt aber einen bleibenden Eindruck.",
    "Ölgetrieben, zuverlässig und überraschend leise.",
    "Für den täglichen Gebrauch in Fabriken jeder Größe geeignet."};
// The English of the three German lists, entry for entry: a draw picks the translation of the
// German word or sentence it picks there.
const char* const kEnglishAdjectives[] = {
    "Improved", "Old",       "Magnificent",   "Rusty",    "Gilded", "Heavy",    "Light",    "Royal",
    "Northern", "Cast-Iron", "Steam-Powered", "Patented", "Modest", "Splendid", "Portable", "Oversized"};
const char* const kEnglishNouns[] = {"Steam Boiler", "Loom",     "Compass", "Lighthouse", "Stove",
                                     "Anvil",        "Pulley",   "Crane",   "Bellows",    "Crucible",
                                     "Sextant",      "Kiln",     "Granary", "Smokehouse", "Bucket Wheel Excavator",
                                     "Icebox",       "Spyglass", "Sled",    "Gas Mantle", "Dynamo"};
const char* const kEnglishSentences[] = {"Increases the productivity of all surrounding businesses.",
                                         "A masterpiece of engineering that would impress even Prince Luminar.",
                                         "The workers swear that it hums quietly at night.",
                                         "Reduces the need for workforce while stocks last.",
                                         "Made from the finest steel in the workshops of Crown Falls.",
                                         "Whoever owns this need not worry about fires any more – well, hardly.",
                                         "A gift from the Queen to her most loyal subjects.",
                                         "The residents of the Arctic value it most when the cold sets in.",
                                         "Loud, smoky and incredibly useful.&lt;br/&gt;Please do not operate indoors.",
                                         "Raises the residents' happiness by a good measure.",
                                         "A little tarnished after long years at sea, but it works perfectly.",
                                         "An heirloom from Grandfather's day, carefully kept and oiled.",
                                         "With this device, the harvest is in before the first frost.",
                                         "The traders at the harbour pay considerable sums for pieces like this.",
                                         "Said to have accompanied Captain Ellsworth on his last voyage.",
                                         "Consumed on use, but leaves a lasting impression.",
                                         "Oil-powered, reliable and surprisingly quiet.",
                                         "Suitable for everyday use in factories of every size."};
static_assert(std::size(kEnglishAdjectives) == std::size(kGermanAdjectives));
static_assert(std::size(kEnglishNouns) == std::size(kGermanNouns));
static_assert(std::size(kEnglishSentences) == std::size(kGermanSentences));
const char* const kGroupWords[] = {
    "Buildings",   "Items",         "Quests",  "Ships",       "Texts",    "Audio",  "Buffs",    "Goods", "Residences",
    "Expeditions", "Notifications", "Rewards", "Specialists", "Moderate", "Arctic", "Colony01", "DLC"};
const char* const kFileWords[] = {"boiler",   "lantern",   "compass", "harpoon",  "loom",  "kettle", "anvil",
                                  "winch",    "barometer", "sextant", "furnace",  "press", "kiln",   "dynamo",
                                  "carriage", "crate",     "bellows", "spindle",  "crane", "still",  "churn",
                                  "bugle",    "medal",     "banner",  "portrait", "map",   "letter", "statue"};

const char* const kRoman[] = {"I", "II", "III", "IV", "V"};

// One draw sequence for both languages, so that a seed gives a German text and its translation.
template <size_t A, size_t N>
std::string TextName(Random& rng, const char* const (&adjectives)[A], const char* const (&nouns)[N]) {
    std::string name = std::string(rng.Pick(adjectives)) + " " + rng.Pick(nouns);
    if (rng.Percent(30)) name += std::string(" ") + rng.Pick(kRoman);
    return name;
}

template <size_t N>
std::string Sentences(Random& rng, int count, const char* const (&sentences)[N]) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i) text += ' ';
        text += rng.Pick(sentences);
    }
    return text;
}

}  // namespace

std::string EnglishName(Random& rng) {
    std::string name = std::string(rng.Pick(kAdjectives)) + " " + rng.Pick(kNouns);
    if (rng.Percent(40)) name += std::string(" Mk. ") + rng.Pick(kRoman);
    return name;
}

std::string InternalName(Random& rng, const char* kind) {
    return std::string(kind) + " " + rng.Pick(kKinds) + " " + std::to_string(rng.Between(1, 9999));
}

std::string GermanName(Random& rng) { return TextName(rng, kGermanAdjectives, kGermanNouns); }

std::string GermanSentences(Random& rng, int count) { return Sentences(rng, count, kGermanSentences); }

std::string EnglishTextName(Random& rng) { return TextName(rng, kEnglishAdjectives, kEnglishNouns); }

std::string EnglishSentences(Random& rng, int count) { return Sentences(rng, count, kEnglishSentences); }

std::string GroupName(Random& rng) { return std::string(rng.Pick(kKinds)) + " " + rng.Pick(kGroupWords); }

std::string FileWord(Random& rng) { return rng.Pick(kFileWords); }

}  // namespace orv::samplegame
