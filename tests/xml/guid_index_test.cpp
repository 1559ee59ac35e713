#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "xml/document.h"

namespace orv::xml {
namespace {

// Marks tell the assets apart; the cases mirror what the game file holds and what it might.
constexpr std::string_view kAssets = R"(<AssetList>
  <Asset><Mark>top</Mark><Values><Standard><GUID>1</GUID></Standard></Values></Asset>
  <Groups><Group><Groups><Group>
    <Asset><Mark>deep</Mark><Values><Standard><GUID>2</GUID></Standard></Values></Asset>
    <Asset><Mark>duplicate</Mark><Values><Standard><GUID>1</GUID></Standard></Values></Asset>
  </Group></Groups>
    <Asset><Mark>outer</Mark><Values><Standard><GUID>3</GUID></Standard>
      <Asset>123</Asset>
      <Nested><Asset><Mark>inner</Mark><Values><Standard><GUID>4</GUID></Standard></Values></Asset></Nested>
    </Values></Asset>
  </Group></Groups>
  <Asset><Mark>two guids</Mark><Values><Standard><GUID>5</GUID><GUID>6</GUID></Standard></Values>
    <Values><Standard><GUID>7</GUID></Standard></Values></Asset>
  <Asset><Mark>blanks</Mark><Values><Standard><GUID> 8 </GUID></Standard></Values></Asset>
  <Asset><Mark>split</Mark><Values><Standard><GUID>9<![CDATA[9]]></GUID></Standard></Values></Asset>
  <Asset><Mark>no standard</Mark><Values><GUID>10</GUID></Values></Asset>
  <Asset><Mark>later 4</Mark><Values><Standard><GUID>4</GUID></Standard></Values></Asset>
</AssetList>)";

constexpr std::string_view kTexts = R"(<TextExport><Texts>
  <Text><GUID>1</GUID><Text>Eins</Text></Text>
  <Group><Text><GUID>2</GUID><Text>Zwei</Text><Text>Zwei b</Text></Text></Group>
  <Text><GUID>1</GUID><Text>Eins doppelt</Text></Text>
  <Text><Text>ohne GUID</Text></Text>
  <Text><GUID>3</GUID></Text>
  <Text><GUID>4</GUID><Text><GUID>5</GUID><Text>innen</Text></Text></Text>
  <Other><GUID>6</GUID><Text>kein Text-Satz</Text></Other>
</Texts></TextExport>)";

const char* const kGuids[] = {"1", "2", "3", "4", "5", "6", "7", "8", " 8 ", "9", "99", "10", "123", "", "77"};

void ExpectSameAsQuery(const Node& root, const GuidIndex& index, const char* query) {
    for (const char* guid : kGuids) {
        SCOPED_TRACE(std::string(query) + " with \"" + guid + "\"");
        const Node expected = root.SelectSingle(query, {{"g", guid}});
        const Node found = index.Find(guid);
        EXPECT_EQ(found.IsNull(), expected.IsNull());
        EXPECT_EQ(found.Raw(), expected.Raw());
    }
}

TEST(GuidIndex, AssetsAgreeWithTheQuery) {
    const Document d = Document::Parse(kAssets);
    const GuidIndex index = GuidIndex::ForAssets(d.Root());
    ExpectSameAsQuery(d.Root(), index, "//Asset[Values/Standard/GUID=$g]");
    EXPECT_EQ(index.Find("1").SelectSingle("Mark").Text(), "top");
    EXPECT_EQ(index.Find("4").SelectSingle("Mark").Text(), "inner");
    EXPECT_EQ(index.Find("99").SelectSingle("Mark").Text(), "split");
    EXPECT_EQ(index.Size(), 9u);  // 1 2 3 4 5 6 7 " 8 " 99; nothing for 10 or 123
}

TEST(GuidIndex, TextsAgreeWithTheQuery) {
    const Document d = Document::Parse(kTexts);
    const GuidIndex index = GuidIndex::ForTexts(d.Root());
    ExpectSameAsQuery(d.Root(), index, "//Text[GUID=$g]/Text");
    EXPECT_EQ(index.Find("1").Text(), "Eins");
    EXPECT_EQ(index.Find("2").Text(), "Zwei");
    EXPECT_EQ(index.Find("4").Text(), "5innen");  // the inner record is the outer one's Text
    EXPECT_EQ(index.Find("5").Text(), "innen");
}

TEST(GuidIndex, MissingGuidGivesANullNodeThatSaysWhy) {
    const Document d = Document::Parse(kAssets);
    const Node none = GuidIndex::ForAssets(d.Root()).Find("404");
    ASSERT_TRUE(none.IsNull());
    try {
        (void)none.Text();
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("404"), std::string::npos);
    }
    EXPECT_TRUE(GuidIndex().Find("1").IsNull());
}

TEST(GuidIndex, FoundNodesOutliveTheDocumentObject) {
    GuidIndex index;
    {
        const Document d = Document::Parse(kAssets);
        index = GuidIndex::ForAssets(d.Root().SelectSingle("Asset"));  // any node of the document will do
    }
    EXPECT_EQ(index.Find("2").SelectSingle("Mark").Text(), "deep");
}

}  // namespace
}  // namespace orv::xml
