/*
 * Checks the text folding behind the item search and sort. FoldForSearch turns a text into a
 * SearchText with a plain form and a marked form of equal length, SearchWords splits a query on
 * whitespace, and MatchAll demands every word within a single line. SortKey and SortTieKey give a
 * German order, and SameWord compares a whole word.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "browser/search_text.h"

namespace orv::browser {
namespace {

struct SearchCase {
    const char* text;
    const char* search;
    bool found;
};

TEST(SearchText, FoldsCaseUmlautsAndSharpS) {
    // An umlaut typed finds the umlaut or its base letter. Typed ae, oe and ue find the umlaut or
    // the two letters as written, but never the base letter alone, and ß and ss find each other.
    const std::vector<SearchCase> cases{
        {"Geballastete Taucherglocke", "taucher", true},
        {"Geballastete Taucherglocke", "TAUCHERGLOCKE", true},
        {"Hafenmeisterei", "hafenmeisterei", true},
        {"Prospektor der Glücksseligkeit", "gluck", true},
        {"Prospektor der Glücksseligkeit", "glueck", true},
        {"Prospektor der Glücksseligkeit", "GLÜCK", true},
        {"PROSPEKTOR DER GLÜCKSSELIGKEIT", "glück", true},
        {"Gluck", "glück", true},    // ü typed finds u, as u typed finds ü
        {"Gluck", "glueck", false},  // "ue" stands for ü, not for u
        {"Blues", "blues", true},    // "ue" as typed still finds "ue"
        {"Ölsauger", "oel", true},
        {"Ölsauger", "olsauger", true},
        {"Kühn", "kuehn", true},
        {"Räucher- und Pökelset", "raeucher poekelset", true},
        {"Äpfel", "aepfel", true},
        {"Baume Bäume", "baeume", true},  // the first "Baume" is no umlaut; the second is
        {"Baume", "baeume", false},
        {"Großer MagNate", "grosser", true},
        {"Grosser MagNate", "großer", true},
        {"GROẞER MAGNATE", "großer", true},  // the capital sharp s
        {"ÉCLAIR", "éclair", true},
        {"Taucherglocke für Raritäten", "raritaeten taucher", true},  // every word, in any order
        {"Taucherglocke für Raritäten", "taucher fisch", false},
        {"Taucherglocke", "  taucher\t  glocke ", true},
        {"Taucherglocke", "", true},
        {"Taucherglocke", "glocken", false},
    };
    for (const SearchCase& c : cases) {
        EXPECT_EQ(SearchWords(c.search).MatchAll(FoldForSearch(c.text)), c.found)
            << "\"" << c.search << "\" in \"" << c.text << "\"";
    }
}

TEST(SearchText, AWordDoesNotSpanTwoLines) {
    const SearchText text = FoldForSearch("Taucher\nglocke");
    EXPECT_FALSE(SearchWords("taucherglocke").MatchAll(text));
    EXPECT_TRUE(SearchWords("taucher glocke").MatchAll(text));
}

TEST(SearchText, BothFormsKeepTheTextsLength) {
    // Ä folds to a, ß to ss and Ü to u in plain. marked keeps the same length, and its first
    // character is not the plain a, so the umlaut stays recognisable there.
    const SearchText text = FoldForSearch("Äß Straße Ü");
    EXPECT_EQ(text.plain, "ass strasse u");
    EXPECT_EQ(text.plain.size(), text.marked.size());
    EXPECT_NE(text.marked[0], 'a');
}

TEST(SearchText, GermanOrder) {
    std::vector<std::string> names{"Zange", "Ölsauger", "apfel",   "Äpfel", "Apfel",
                                   "Oase",  "Straße",   "Strasse", "Stroh"};
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // Ties on SortKey go to SortTieKey and then to the raw bytes, so Apfel, apfel and Äpfel,
        // and likewise Strasse and Straße, sit next to each other in a fixed order.
        return std::make_tuple(SortKey(a), SortTieKey(a), a) < std::make_tuple(SortKey(b), SortTieKey(b), b);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"Apfel", "apfel", "Äpfel", "Oase", "Ölsauger", "Strasse", "Straße",
                                               "Stroh", "Zange"}));
}

TEST(SearchText, SameWord) {
    const std::vector<SearchCase> cases{
        {"Legendär", "legendaer", true},
        {"Legendär", "LEGENDÄR", true},
        {"Legendär", "legendar", true},
        {"Legendär", "legend", false},
        {"Merkmal : Taucher", "merkmal : taucher", true},
        {"Kühn", "kuehn", true},
        {"Kuehn", "kühn", false},
    };
    // SameWord wants the whole word, so legend fails. It is also one-way: ü in the search does not
    // match ue in the text, while ue in the search does match ü.
    for (const SearchCase& c : cases) EXPECT_EQ(SameWord(c.search, c.text), c.found) << c.search << " / " << c.text;
}

}  // namespace
}  // namespace orv::browser
