#pragma once
// The language the program speaks: its own texts (German in the sources, English translated by
// us) and the way it writes numbers. The game's texts come from the data set's pools and are
// chosen apart from this (browser::Documents).
#include <string_view>

namespace orv::translation {

// The program's texts and numbers in the language of `code` (a code of the table of languages,
// letters in any case). German is the sources' own; a language without a translation of ours
// gets the English texts with its own numbers. Returns the code of the program texts' language:
// "de" or "en". An unknown code counts as German.
std::string_view UseProgramLanguage(std::string_view code);

// The codes of the languages that have a translation of the program's texts, German first.
const char* const* ProgramTextLanguages();

}  // namespace orv::translation
