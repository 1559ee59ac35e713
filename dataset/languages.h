#pragma once
// The languages of the game's texts and the ones a data set holds.
//
// The game ships its texts once per language (data/config/gui/texts_<word>.xml). A data set
// keeps German in GermanPool.xml and every further language the game shipped in a pool of its
// own with the same texts, and names them all in LANGUAGES.txt: one code per line, German
// first, lines ending with CR LF. A set without the file (an older build's) holds German alone.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv::dataset {

struct Language {
    std::string_view code;      // what the player and the command line choose: "de", "en", …
    std::string_view gameWord;  // texts_<gameWord>.xml in the game's archives
    std::string_view poolFile;  // the data set's pool of this language's texts
    std::string_view ownName;   // the language named in itself, for the picker
    const char* thousands;      // how the language groups a number's digits: "20.000", "20,000"
    const char* decimal;        // and separates its decimals: "0,5", "0.5"
};

// German first; the others in the order the picker offers them. Portuguese and Chinese come
// twice (Brazil, Taiwan); their codes carry the region, as a language tag does.
// Where a language groups digits with a blank, the table writes a no-break space, so that a
// number never breaks across lines.
inline constexpr Language kLanguages[] = {
    {"de", "german", "GermanPool.xml", "Deutsch", ".", ","},
    {"en", "english", "EnglishPool.xml", "English", ",", "."},
    {"fr", "french", "FrenchPool.xml", "Français", "\u00a0", ","},
    {"it", "italian", "ItalianPool.xml", "Italiano", ".", ","},
    {"es", "spanish", "SpanishPool.xml", "Español", ".", ","},
    {"pl", "polish", "PolishPool.xml", "Polski", "\u00a0", ","},
    {"ru", "russian", "RussianPool.xml", "Русский", "\u00a0", ","},
    {"pt", "portuguese", "PortuguesePool.xml", "Português", "\u00a0", ","},
    {"pt-BR", "brazilian", "BrazilianPool.xml", "Português (Brasil)", ".", ","},
    {"ja", "japanese", "JapanesePool.xml", "日本語", ",", "."},
    {"ko", "korean", "KoreanPool.xml", "한국어", ",", "."},
    {"zh", "chinese", "ChinesePool.xml", "简体中文", ",", "."},
    {"zh-TW", "taiwanese", "TaiwanesePool.xml", "繁體中文", ",", "."},
};
inline constexpr std::string_view kGerman = "de";

// The language of that code (as the table spells it, letters in any case), or nullptr.
const Language* FindLanguage(std::string_view code);
// The language whose game file is texts_<gameWord>.xml, or nullptr.
const Language* LanguageOfGameWord(std::string_view gameWord);

// The languages the set in `xmlFolder` holds, in the table's order, German always first. Only
// languages whose pool is there count, whatever LANGUAGES.txt says.
std::vector<const Language*> HeldLanguages(const std::filesystem::path& xmlFolder);
// Writes LANGUAGES.txt for German and `further` (through the save-file); throws Error.
void WriteLanguages(const std::filesystem::path& xmlFolder, std::span<const Language* const> further);

}  // namespace orv::dataset
