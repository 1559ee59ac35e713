// The text rule every shown text passes: the game's markup and its references to other texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/detail/shown_text.h"
#include "fixture.h"
#include "xml/document.h"

namespace orv::browser {
namespace {

struct Case {
    const char* text;
    const char* shown;
};

TEST(ShownText, GameMarkup) {
    const Case kCases[] = {
        {"Hafen.<br/>Piraten", "Hafen.\nPiraten"},
        {"Hafen.<br />Piraten", "Hafen.\nPiraten"},
        {"Hafen.<br>Piraten<BR/>meiden<Br />ihn", "Hafen.\nPiraten\nmeiden\nihn"},
        {"<b>Reti fortuna</b>", "Reti fortuna"},
        {"Ein <b>fetter</b> Satz", "Ein fetter Satz"},
        {"<B>laut</B>", "laut"},
        {"<font overrideTextColor=\"#ffd700\">Gold</font> und Silber", "Gold und Silber"},
        {"<h1>Titel</h1><i2>x</i2>", "Titelx"},
        {"Kosten < 5", "Kosten < 5"},
        {"mehr als > 5", "mehr als > 5"},
        {"a<b", "a<b"},
        {"<5> und </>", "<5> und </>"},
        {"< b>", "< b>"},
        {"<b\n>", "<b\n>"},
        // A "<" inside a tag ends it: the text before stays, the rest is read anew.
        {"<font a=\"<\">x</font>", "<font a=\"<\">x"},
        {"", ""},
    };
    for (const Case& c : kCases) EXPECT_EQ(ApplyGameMarkup(c.text), c.shown) << c.text;
}

// What a reader cannot see is no part of a shown text; visible marks stay as the game writes them.
TEST(ShownText, InvisibleCharactersGo) {
    const Case kCases[] = {
        {"Gl\xC3\xB8gg-\xE2\x80\x8BSpender", "Gl\xC3\xB8gg-Spender"},  // U+200B
        {"Flaschen\xC2\xADpost", "Flaschenpost"},                      // U+00AD
        {"a\xE2\x80\x8C\xE2\x80\x8D\xE2\x81\xA0\xEF\xBB\xBF"
         "b",
         "ab"},  // joiners, U+FEFF
        {"\xE2\x80\x9E"
         "a\xE2\x80\x9C \xE2\x80\x9C"
         "a\xE2\x80\x9D \"a\"",
         "\xE2\x80\x9E"
         "a\xE2\x80\x9C \xE2\x80\x9C"
         "a\xE2\x80\x9D \"a\""},
        {"", ""},
    };
    for (const Case& c : kCases) EXPECT_EQ(WithoutInvisibles(c.text), c.shown) << c.text;
}

class ShownTextReferences : public ::testing::Test {
protected:
    Documents docs;
    void SetUp() override {
        docs.Adopt(xml::Document(), xml::Document(),
                   xml::Document::Parse(test::GermanPool({
                       {"838", "Stahl"},
                       {"839", "Legierung aus [AssetData(838) Text]"},
                       {"1", "eins [AssetData(2) Text]"},
                       {"2", "zwei [AssetData(3) Text]"},
                       {"3", "drei [AssetData(4) Text]"},
                       {"4", "vier"},
                       {"20", "Ping [AssetData(21) Text]"},
                       {"21", "Pong [AssetData(20) Text]"},
                       {"30", "Zeile<br/>[AssetData(31) Text]"},
                       {"31", "<b>fett</b>"},
                       {"40", ""},
                   })));
    }
};

TEST_F(ShownTextReferences, ReplacedByTheirGermanTexts) {
    const Case kCases[] = {
        {"Material Innovation: [AssetData(838) Text]", "Material Innovation: Stahl"},
        {"[AssetData(838) Text] und [AssetData(838) Text]", "Stahl und Stahl"},
        {"[AssetData(839) Text]", "Legierung aus Stahl"},
        // An unknown GUID, and other bracket expressions, stay as they stand.
        {"bei [AssetData(4711) Text].", "bei [AssetData(4711) Text]."},
        {"[AssetData([Conditions QuestCondition Context]) Text]",
         "[AssetData([Conditions QuestCondition Context]) Text]"},
        {"[AssetData(838)Text] [AssetData() Text] [AssetData(838) text]",
         "[AssetData(838)Text] [AssetData() Text] [AssetData(838) text]"},
        {"[Conditions QuestCondition CurrentAmount]", "[Conditions QuestCondition CurrentAmount]"},
        // Three levels deep; a fourth is left as it stands.
        {"[AssetData(1) Text]", "eins zwei drei [AssetData(4) Text]"},
        // Texts that refer to each other end after three turns.
        {"[AssetData(20) Text]", "Ping Pong Ping [AssetData(21) Text]"},
        // The markup of referenced texts is resolved as well.
        {"[AssetData(30) Text]", "Zeile\nfett"},
        {"leer:[AssetData(40) Text].", "leer:."},
    };
    for (const Case& c : kCases) EXPECT_EQ(ShownText(docs, c.text), c.shown) << c.text;
}

// On the panel: the name with a reference and bold markup, the description's bold head taken
// first and the markup of its body resolved afterwards, an effect text and the list tile.
class ShownTextPanel : public test::PanelTest {};

TEST_F(ShownTextPanel, NameAndDescriptionShowTheirMarkupResolved) {
    test::ShortItem item;
    item.name = "&lt;b&gt;Kompass&lt;/b&gt; der [AssetData(5001) Text]";
    std::vector<std::pair<std::string, std::string>> texts = test::DefaultTexts();
    texts.push_back({"4002", "<b>Navis</b>\nEin <b>fester</b> Griff.<br/>Zeigt nach <font color=\"x\">Norden</font>."});
    texts.push_back({"4003", "Werften der [AssetData(5001) Text]"});
    Load(test::ShortList({item}),
         test::AssetList({test::Asset(test::kItem,
                                      "<ItemEffect><EffectTargets><Item><GUID>4003</GUID></Item></EffectTargets>"
                                      "</ItemEffect>",
                                      "<InfoDescription>4002</InfoDescription>")}),
         test::GermanPool(texts));
    ASSERT_TRUE(Select(test::kItem).complete);
    EXPECT_EQ(C("ItemName").caption, "Kompass der Die Alte Welt");
    EXPECT_EQ(C("LateinLabel").caption, "Navis");
    EXPECT_EQ(C("InfoDescription").caption, "Ein fester Griff.\nZeigt nach Norden.");
    EXPECT_EQ(C("InfoDescription").height, 2 * FixedMeasurer::kLineHeight);
    EXPECT_EQ(C("EffectedTargets").caption, "Beeinflußt Werften der Die Alte Welt");
    EXPECT_EQ(browser.BuildItemList(kModerate).at(0).tooltip, "Kompass der Die Alte Welt");
}

}  // namespace
}  // namespace orv::browser
