// The English text file beside the German one, as the game ships it: the German file's layout
// and GUIDs, every text translated with its markup and references kept, and two gaps on purpose
// (kEnglishGaps: 112583 and 116232, the descriptions of items 112552 and 116166) so that the
// program's fall-back to German has something to show.
#include <gtest/gtest.h>

#include <set>

#include "built_game.h"
#include "sample_game.h"
#include "tools/samplegame/sample_sources.h"

namespace orv::samplegame_test {
namespace {

// One of the built game's text files as stored.
std::string Built(const char* path) {
    rda::Archive& data26 = Game().Open("data26.rda");
    const rda::Entry* e = data26.Find(path);
    return e ? data26.Read(*e) : std::string();
}

// The file with every record's text replaced by "~" and the records of `skip` left out: what
// remains is the layout, the order and the GUIDs.
std::string Skeleton(const std::string& bytes, const std::set<std::string>& skip = {}) {
    static const std::string kOpen = "    <Text>\r\n", kClose = "    </Text>\r\n";
    std::string out;
    std::size_t at = 0;
    for (std::size_t start; (start = bytes.find(kOpen, at)) != std::string::npos;) {
        const std::size_t end = bytes.find(kClose, start);
        if (end == std::string::npos) break;
        out.append(bytes, at, start - at);
        at = end + kClose.size();
        const std::string record = bytes.substr(start, at - start);
        const std::size_t guid = record.find("<GUID>") + 6;
        if (skip.count(record.substr(guid, record.find("</GUID>") - guid))) continue;
        const std::size_t text = record.find("      <Text>") + 12;
        const std::size_t textEnd = record.rfind("</Text>\r\n", record.size() - kClose.size());
        out += record.substr(0, text) + "~" + record.substr(textEnd);
    }
    return out + bytes.substr(at);
}

TEST(SampleEnglishTexts, BuiltFileHasTheGermanLayoutAndGuidsButTheGaps) {
    const std::string german = Built(samplegame::kTextsPath);
    const std::string english = Built(samplegame::kEnglishTextsPath);
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(Skeleton(english), Skeleton(german, kEnglishGaps));
    for (const std::string& gap : kEnglishGaps) {
        EXPECT_NE(german.find("<GUID>" + gap + "</GUID>"), std::string::npos) << gap;
        EXPECT_EQ(english.find("<GUID>" + gap + "</GUID>"), std::string::npos) << gap;
    }
}

// The gaps are item descriptions, not names: the items themselves still have English names.
TEST(SampleEnglishTexts, TheGapsAreDescriptionsOfNamedItems) {
    for (const char* item : {"112552", "116166"}) {
        const std::string description = AssetOf(item).child("Values").child("Standard").child_value("InfoDescription");
        EXPECT_EQ(kEnglishGaps.count(description), 1u) << item;
        bool named = false;
        EXPECT_FALSE(English(item, &named).empty()) << item;
        EXPECT_TRUE(named) << item;
    }
}

TEST(SampleEnglishTexts, EachTextKeepsTheMarkupOfItsGermanText) {
    const pugi::xpath_node_set german = Sample().texts.select_nodes("/TextExport/Texts/Text");
    const pugi::xpath_node_set english = Sample().english.select_nodes("/TextExport/Texts/Text");
    std::size_t e = 0;
    for (const pugi::xpath_node& d : german) {
        const std::string guid = d.node().child_value("GUID");
        if (kEnglishGaps.count(guid)) continue;
        ASSERT_LT(e, english.size());
        const pugi::xml_node en = english[e++].node();
        ASSERT_EQ(en.child_value("GUID"), guid);
        const std::string text = en.child_value("Text");
        EXPECT_EQ(Markup(text), Markup(d.node().child_value("Text"))) << guid << ": " << text;
        // Untranslated German would show its letters.
        for (const char* letter : {"\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x9F", "\xE2\x80\x9E"})
            EXPECT_EQ(text.find(letter), std::string::npos) << guid << ": " << text;
    }
    EXPECT_EQ(e, english.size());
}

// Every reference names a text that the English file has, so that a chain resolves in English.
TEST(SampleEnglishTexts, ReferencesResolveInEnglish) {
    std::string name = English("116185");
    for (int depth = 0; depth < 3; ++depth) {
        const std::size_t at = name.find("[AssetData(");
        if (at == std::string::npos) break;
        const std::size_t close = name.find(") Text]", at);
        ASSERT_NE(close, std::string::npos) << name;
        bool found = false;
        const std::string inner = English(name.substr(at + 11, close - at - 11), &found);
        ASSERT_TRUE(found) << name;
        name.replace(at, close + 7 - at, inner);
    }
    EXPECT_EQ(name, "Down Comb of the Goose Breeders");
    for (const pugi::xpath_node& t : Sample().english.select_nodes("/TextExport/Texts/Text/Text")) {
        const std::string text = t.node().text().get();
        for (std::size_t at = text.find("[AssetData("); at != std::string::npos;
             at = text.find("[AssetData(", at + 1)) {
            const std::string ref = text.substr(at + 11, text.find(')', at) - at - 11);
            if (ref.find_first_not_of("0123456789") != std::string::npos) continue;  // a quest's context
            bool found = false;
            English(ref, &found);
            EXPECT_TRUE(found) << ref << " in " << text;
        }
    }
}

TEST(SampleEnglishTexts, OnlyPlaceholdersLeftoversAndSharedWordsStayAsInGerman) {
    std::set<std::string> same;
    for (const pugi::xpath_node& t : Sample().english.select_nodes("/TextExport/Texts/Text")) {
        const std::string guid = t.node().child_value("GUID");
        if (English(guid) == German(guid)) same.insert(guid);
    }
    const std::set<std::string> expected = {
        "150105", "150108",  "150109",  "150110",  // an English leftover and placeholders of quests
        "112703", "1010359", "1010360", "1010307", "100445", "190704", "1513", "1503", "137935"};
    EXPECT_EQ(same, expected);
    // As in German, the first of two records of a GUID is the one that counts.
    EXPECT_EQ(Sample().english.select_nodes("/TextExport/Texts/Text[GUID='112518']").size(), 2u);
    EXPECT_EQ(English("112518"), "Scrap");
    EXPECT_EQ(English("112548"), "Ballasted Diving Bell");
}

}  // namespace
}  // namespace orv::samplegame_test
