#pragma once
// Text search as a German player expects it: letter case does not count, "ä", "ö", "ü" find
// and are found by "a", "o", "u", "ß" is "ss", and "ae", "oe", "ue" typed for an umlaut find
// it too ("glueck" finds "Glück"). Texts are folded once (SearchText); a search word is
// prepared once per keystroke (SearchWords); matching is then a plain substring search.
#include <string>
#include <string_view>
#include <vector>

namespace orv::browser {

// A text folded for searching, in two forms of the same length: `plain` with every umlaut
// turned into its base letter (what most search words are looked for in), and `marked`, where
// an umlaut stays a letter of its own (to tell "ä" from "a" where "ae" stood for an umlaut).
struct SearchText {
    std::string plain;
    std::string marked;
};
SearchText FoldForSearch(std::string_view text);

// One way of reading a typed word: each "ae", "oe", "ue" either as typed or as an umlaut.
struct SearchVariant {
    std::string plain;                 // looked for in SearchText::plain
    std::vector<std::size_t> umlauts;  // offsets in it where SearchText::marked must hold an umlaut
};

// The words of a search text (cut at blanks), each prepared for matching.
class SearchWords {
public:
    explicit SearchWords(std::string_view search);
    bool Empty() const { return words_.empty(); }
    // Whether every word occurs in `text`.
    bool MatchAll(const SearchText& text) const;

private:
    std::vector<std::vector<SearchVariant>> words_;
};

// The key that puts names in German order: letter case ignored, umlauts beside their base
// letter, "ß" as "ss". Names with equal keys are put in order by `SortTieKey` (the base letter
// before its umlaut).
std::string SortKey(std::string_view name);
std::string SortTieKey(std::string_view name);

// Whether two words are the same to a reader, letter case and umlauts aside ("legendaer" and
// "Legendär"): the same rules as the search, for a whole word.
bool SameWord(std::string_view typed, std::string_view word);

}  // namespace orv::browser
