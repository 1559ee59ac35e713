#pragma once
// Words for the filler's names and texts. They only have to look like the game's: English
// internal names and English texts in assets.xml, German and English names and descriptions in
// the text files. Nothing here needs XML escaping except on purpose ("&lt;br/&gt;", as the game
// writes markup).
#include <string>

#include "tools/samplegame/random.h"

namespace orv::samplegame {

std::string EnglishName(Random& rng);                     // "Pneumatic Boiler Mk. 3"
std::string InternalName(Random& rng, const char* kind);  // "quest delivery harbour 0412"
std::string GermanName(Random& rng);                      // "Verbesserter Dampfkessel"
std::string GermanSentences(Random& rng, int count);
// The English of the two above: the same draws give the translation of the German text, as the
// game's English file gives the same asset the same meaning and the same markup.
std::string EnglishTextName(Random& rng);  // "Improved Steam Boiler"
std::string EnglishSentences(Random& rng, int count);
std::string GroupName(Random& rng);  // "Moderate Buildings"
std::string FileWord(Random& rng);   // "boiler", for file names

}  // namespace orv::samplegame
