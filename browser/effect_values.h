#pragma once
// How much of an effect an item gives, read off the value its panel shows: the number a player
// compares ("+25%", "-10%", "20.000", "00:30:00"), turned so that larger is better. Where less
// is better (upkeep, risks, required workforce, reload and build times), a decrease is a gain:
// "Unterhaltskosten -25%" gives 25.
#include <optional>
#include <string_view>

namespace orv::browser {

// Whether a lower value of the effect (a caption's key, German) is better for the player.
bool DecreaseIsGain(std::string_view effectKey);

// The number a shown value stands for: a sign, digits with the language's separators and an
// optional "%", or a time "hh:mm:ss" in seconds; none for any other text.
std::optional<double> ShownNumber(std::string_view shown);

// ShownNumber turned by DecreaseIsGain: larger is better.
std::optional<double> EffectGain(std::string_view effectKey, std::string_view shown);

}  // namespace orv::browser
