// A few assets picked out of a file must be exactly what a Document of the whole file holds.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "scratch_folder.h"
#include "xml/asset_subset.h"

namespace orv::xml {
namespace {

std::string Asset(const std::string& mark, const std::string& guid, const std::string& rest = "") {
    return "<Asset><Mark>" + mark + "</Mark><Values><Standard><GUID>" + guid + "</GUID></Standard>" + rest +
           "</Values></Asset>";
}

// What the reader would change if it were written back carelessly: references for a line end,
// for blanks only, for a TAB only, quotes, markup characters and line ends in attributes; text
// split by a comment; mixed content; character data with markup in it and text around it.
const std::string kTricky =
    "<Text>a&#13;b</Text><Blank>&#32;&#32;</Blank><Tab>&#9;</Tab><Lines>x&#10;y\n\tz</Lines>"
    "<Name>x<!--c-->y<b/>z</Name><Raw><![CDATA[<i>&amp;]]></Raw><Both>a<![CDATA[b]]>c</Both>"
    "<Attr v=\"&quot;&lt;&#10;&#9; \" w='1' x=''/><Empty></Empty><Signs>&amp;&lt;&gt;\"'</Signs>";

std::string Written(const NodeList& nodes) {
    Document doc = Document::Parse("<AssetList/>");
    for (const Node& n : nodes) doc.Root().AppendChild(n);
    return doc.Serialize();
}

std::string MarkOf(const LeanElement& asset) {
    const auto marks = asset.Children("Mark");
    return marks.empty() ? "-" : marks.front().Text();
}

TEST(AssetSubset, KeepingEveryAssetGivesTheWholeFileByteForByte) {
    test::ScratchFolder folder;
    const auto file =
        folder.Write("assets.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<AssetList>\r\n\t" +
                                       Asset("plain", "1") + "\r\n\t" + Asset("tricky", "2", kTricky) +
                                       Asset("outer", "3", "<Nested>" + Asset("inner", "4") + "</Nested>") +
                                       "<Asset a=\"1\">before<Mark>mixed</Mark>after</Asset>\r\n</AssetList>\r\n");
    const AssetSubset subset = AssetSubset::Load(file, [](AssetPicker& picker) {
        EXPECT_EQ(picker.Assets().size(), 5u);
        for (const LeanElement& asset : picker.Assets()) picker.Keep(asset);
    });
    ASSERT_TRUE(subset.Document().HasRoot()) << subset.Document().LoadError();
    EXPECT_EQ(subset.Document().Serialize(), Document::Load(file).Serialize());
    EXPECT_EQ(subset.Document().Source(), file);
    for (const char* guid : {"1", "2", "3", "4", "5"}) EXPECT_FALSE(subset.AssetElsewhere(guid)) << guid;
}

// Assets at several depths, with duplicate GUIDs and assets inside assets.
const std::string kGrouped =
    "<AssetList><Groups><Group>" + Asset("dropped", "1") + Asset("kept", "1") + "<Groups><Group>" +
    Asset("kept", "2", kTricky) + "</Group></Groups>" +
    Asset("dropped", "3", "<Nested>" + Asset("kept", "4") + "</Nested>") +
    Asset("kept", "5", "<Nested>" + Asset("dropped", "6") + "</Nested>") + Asset("kept", "7") + Asset("dropped", "7") +
    Asset("dropped", "8") + Asset("blanks", " 9 ") + Asset("split", "1<!-- -->0<![CDATA[0]]>") +
    "<Asset><Mark>two</Mark><Values><Standard><GUID>11</GUID><GUID>12</GUID></Standard></Values></Asset>"
    "<Asset><Mark>no standard</Mark><Values><GUID>13</GUID></Values></Asset>"
    "</Group></Groups></AssetList>";
const char* const kGuids[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", " 9 ", "100", "11", "12", "13", "", "99"};

TEST(AssetSubset, PickedAssetsAnswerQueriesAsTheWholeFile) {
    test::ScratchFolder folder;
    const auto file = folder.Write("assets.xml", kGrouped);
    const AssetSubset subset = AssetSubset::Load(file, [](AssetPicker& picker) {
        for (const LeanElement& asset : picker.Assets())
            if (MarkOf(asset) == "kept") picker.Keep(asset);
    });
    const Document whole = Document::Load(file);
    const Node picked = subset.Document().Root();
    // The texts stay the same nodes: split where a comment or CDATA stood, blanks kept.
    for (const char* query :
         {"//Asset[Mark='kept']", "//Asset[.//text()='x']", "//Asset[.//text()='b']", "//Asset[.//text()='  ']"})
        EXPECT_EQ(Written(picked.Select(query)), Written(whole.Root().Select(query))) << query;
    EXPECT_EQ(picked.Select("//Asset").size(), 6u);  // the five kept and the one inside a kept one
    const GuidIndex wholeIndex = GuidIndex::ForAssets(whole.Root()), pickedIndex = GuidIndex::ForAssets(picked);
    std::set<std::string> elsewhere;
    for (const std::string guid : kGuids) {
        if (subset.AssetElsewhere(guid)) {
            elsewhere.insert(guid);
            continue;
        }
        const Node expected = wholeIndex.Find(guid), found = pickedIndex.Find(guid);
        ASSERT_EQ(found.IsNull(), expected.IsNull()) << guid;
        if (found) {
            EXPECT_EQ(Written({found}), Written({expected})) << guid;
        }
    }
    // Only where the first asset of the GUID was not picked.
    EXPECT_EQ(elsewhere, (std::set<std::string>{"1", "3", "8", " 9 ", "100", "11", "12"}));
}

TEST(AssetSubset, PickerReadsTheFileAsQueriesDo) {
    test::ScratchFolder folder;
    const auto file = folder.Write("assets.xml", kGrouped);
    const GuidIndex wholeIndex = GuidIndex::ForAssets(Document::Load(file).Root());
    std::map<std::string, std::string> texts;
    (void)AssetSubset::Load(file, [&](AssetPicker& picker) {
        for (const std::string guid : kGuids) {
            const Node expected = wholeIndex.Find(guid);
            EXPECT_EQ(MarkOf(picker.Find(guid)), expected ? expected.SelectSingle("Mark").Text() : "-") << guid;
        }
        const LeanElement tricky = picker.Find("2");
        for (const char* name : {"Text", "Blank", "Name", "Raw", "Both", "Empty"})
            texts[name] = tricky.Children(std::string("Values/") + name).front().Text();
        for (const LeanElement& guid : picker.Find("11").Children("Values/Standard/GUID"))
            texts["GUIDs"] += guid.Text();
        texts["nested"] = MarkOf(picker.Find("3").Children("Values/Nested/Asset").front());
        texts["no path"] = std::to_string(tricky.Children("Values/Nothing/Text").size() + tricky.Children("").size());
        texts["null"] = LeanElement().Text() + std::to_string(LeanElement().Children("Mark").size());
    });
    const std::map<std::string, std::string> expected = {
        {"Text", "a\rb"}, {"Blank", "  "},   {"Name", "xyz"},    {"Raw", "<i>&amp;"}, {"Both", "abc"},
        {"Empty", ""},    {"GUIDs", "1112"}, {"nested", "kept"}, {"no path", "0"},    {"null", "0"}};
    EXPECT_EQ(texts, expected);
}

// The parser takes elements after the first top-level one as well, and so do the queries on the
// whole file: the picker and the subset see them too.
TEST(AssetSubset, AssetsAfterTheRootElementCountAsInTheWholeFile) {
    test::ScratchFolder folder;
    const auto file =
        folder.Write("assets.xml", "<AssetList>" + Asset("first", "1") + "</AssetList>\r\n" + Asset("after", "2") +
                                       "<Other>" + Asset("later", "1") + "</Other>");
    const AssetSubset subset = AssetSubset::Load(file, [](AssetPicker& picker) {
        EXPECT_EQ(picker.Assets().size(), 3u);
        EXPECT_EQ(MarkOf(picker.Find("2")), "after");
        picker.Keep(picker.Find("2"));
    });
    const GuidIndex wholeIndex = GuidIndex::ForAssets(Document::Load(file).Root());
    const GuidIndex pickedIndex = GuidIndex::ForAssets(subset.Document().Root());
    EXPECT_FALSE(subset.AssetElsewhere("2"));
    EXPECT_EQ(Written({pickedIndex.Find("2")}), Written({wholeIndex.Find("2")}));
    EXPECT_TRUE(subset.AssetElsewhere("1"));
}

// Document::Load stops at a NUL in the file; so does the subset, whatever follows it.
TEST(AssetSubset, ANulEndsTheFileAsForDocumentLoad) {
    test::ScratchFolder folder;
    const auto file =
        folder.Write("assets.xml", "<AssetList>" + Asset("first", "1") + "</AssetList>" + std::string(1, '\0') + "<");
    ASSERT_TRUE(Document::Load(file).HasRoot());
    bool picked = false;
    const AssetSubset subset = AssetSubset::Load(file, [&](AssetPicker& picker) {
        picked = true;
        picker.Keep(picker.Find("1"));
    });
    EXPECT_TRUE(picked);
    ASSERT_TRUE(subset.Document().HasRoot()) << subset.Document().LoadError();
    EXPECT_EQ(subset.Document().Root().Select("Asset").size(), 1u);
}

struct BrokenCase {
    const char* name;
    const char* file;  // nullptr: the file is not there
};

const BrokenCase kBroken[] = {
    {"missing", nullptr},
    {"empty", ""},
    {"mismatched end tag", "<?xml version=\"1.0\"?>\n<AssetList>\n<Asset>\n</AssetList>\n"},
    {"cut off", "<AssetList>\n<Asset><GUID>1</GUID></Asset>\n<Asset><GU"},
    {"text only", "just text"},
};

TEST(AssetSubset, AFileThatDoesNotLoadTellsWhyAsDocumentLoadDoes) {
    test::ScratchFolder folder;
    for (const auto& c : kBroken) {
        SCOPED_TRACE(c.name);
        const auto path = c.file ? folder.Write("assets.xml", c.file) : folder.Path() / "assets.xml";
        bool picked = false;
        const AssetSubset subset = AssetSubset::Load(path, [&](AssetPicker&) { picked = true; });
        EXPECT_FALSE(picked);
        EXPECT_FALSE(subset.Document().HasRoot());
        EXPECT_EQ(subset.Document().LoadError(), Document::Load(path).LoadError());
        EXPECT_FALSE(subset.AssetElsewhere("1"));
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace orv::xml
