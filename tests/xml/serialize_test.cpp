#include <gtest/gtest.h>

#include "base/error.h"
#include "scratch_folder.h"
#include "xml/document.h"

namespace orv::xml {
namespace {

constexpr std::string_view kTemplate =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<AssetList xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
    "</AssetList>\r\n";

// Laid out the way the game file is: LF, blanks, grouping elements around the asset.
constexpr std::string_view kGameAssets =
    "<AssetList>\n"
    "  <Groups><Group>\n"
    "    <Asset>\n"
    "      <Template>Product</Template>\n"
    "      <Values>\n"
    "        <Standard>\n"
    "          <GUID>77</GUID>\n"
    "          <Name>Fisch &amp; Chips</Name>\n"
    "        </Standard>\n"
    "        <Item b=\"2\" a=\"x &amp; &quot;y&quot; 'z'\"/>\n"
    "        <Empty></Empty>\n"
    "        <Text>a &lt; b &gt; c</Text>\n"
    "        <Tagged Id=\"1\" Kind=\"k\">v</Tagged>\n"
    "      </Values>\n"
    "    </Asset>\n"
    "  </Group></Groups>\n"
    "</AssetList>\n";

constexpr std::string_view kExpected =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<AssetList xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
    "\t<Asset>\r\n"
    "\t\t<Template>Product</Template>\r\n"
    "\t\t<Values>\r\n"
    "\t\t\t<Standard>\r\n"
    "\t\t\t\t<GUID>77</GUID>\r\n"
    "\t\t\t\t<Name>Fisch &amp; Chips</Name>\r\n"
    "\t\t\t</Standard>\r\n"
    "\t\t\t<Item b=\"2\" a=\"x &amp; &quot;y&quot; 'z'\"/>\r\n"
    "\t\t\t<Empty/>\r\n"
    "\t\t\t<Text>a &lt; b &gt; c</Text>\r\n"
    "\t\t\t<Tagged Id=\"1\" Kind=\"k\">v</Tagged>\r\n"
    "\t\t</Values>\r\n"
    "\t\t<Location>Moderate</Location>\r\n"
    "\t</Asset>\r\n"
    "</AssetList>\r\n";

Document BuildPool(const test::ScratchFolder& folder) {
    Document pool = Document::Load(folder.Write("New.xml", kTemplate));
    Document game = Document::Parse(kGameAssets, "assets.xml");
    Node asset =
        pool.Root().AppendChild(game.Root().SelectSingle("//Asset[Values/Standard/GUID=$guid]", {{"guid", "77"}}));
    Node location = pool.CreateElement("Location");
    location.SetText("Moderate");
    asset.AppendChild(location);
    return pool;
}

TEST(Serialize, WritesTheAssetListLayoutByteForByte) {
    test::ScratchFolder folder;
    Document pool = BuildPool(folder);
    EXPECT_EQ(pool.Serialize(), kExpected);

    pool.Save(folder.Path() / "ProductPool.xml");
    EXPECT_EQ(folder.Read("ProductPool.xml"), kExpected);
}

TEST(Serialize, SavedFileReadsBackToTheSameBytesAndTexts) {
    test::ScratchFolder folder;
    BuildPool(folder).Save(folder.Path() / "Pool.xml");
    Document again = Document::Load(folder.Path() / "Pool.xml");
    EXPECT_EQ(again.Serialize(), kExpected);
    EXPECT_EQ(again.Root().SelectSingle("Asset/Values/Standard/Name").Text(), "Fisch & Chips");
    EXPECT_EQ(again.Root().SelectSingle("Asset/Values/Item").AttributeValue(1), "x & \"y\" 'z'");
}

TEST(Serialize, EmptyTemplateKeepsItsThreeLines) {
    Document pool = Document::Parse(kTemplate);
    EXPECT_EQ(pool.Serialize(), kTemplate);
}

struct LayoutCase {
    const char* name;
    std::string_view input;
    std::string_view body;  // everything after the declaration line
};

const LayoutCase kLayoutCases[] = {
    {"root without attributes", "<R/>", "<R>\r\n</R>\r\n"},
    {"nested empty elements", "<R><A><B/><C/></A></R>", "<R>\r\n\t<A>\r\n\t\t<B/>\r\n\t\t<C/>\r\n\t</A>\r\n</R>\r\n"},
    {"empty element with attributes", "<R><A x=\"1\"/></R>", "<R>\r\n\t<A x=\"1\"/>\r\n</R>\r\n"},
    {"text keeps inner blanks", "<R>\n  <A>  x y </A>\n</R>", "<R>\r\n\t<A>  x y </A>\r\n</R>\r\n"},
    {"CDATA written as text", "<R><A><![CDATA[a<b]]></A></R>", "<R>\r\n\t<A>a&lt;b</A>\r\n</R>\r\n"},
    {"mixed content on one line", "<R><A>x <B>y</B> z<C/></A></R>", "<R>\r\n\t<A>x <B>y</B> z<C/></A>\r\n</R>\r\n"},
    {"UTF-8 text unchanged", "<R><A>Gr\xC3\xBC\xC3\x9F\x65 \xE2\x80\x9E</A></R>",
     "<R>\r\n\t<A>Gr\xC3\xBC\xC3\x9F\x65 \xE2\x80\x9E</A>\r\n</R>\r\n"},
    {"characters the parser would change", "<R><A v=\"a&#9;b&#10;\">x&#13;y</A></R>",
     "<R>\r\n\t<A v=\"a&#9;b&#10;\">x&#13;y</A>\r\n</R>\r\n"},
};

TEST(Serialize, LayoutRules) {
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    for (const auto& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        const std::string written = Document::Parse(c.input).Serialize();
        EXPECT_EQ(written, declaration + std::string(c.body));
        // Reading the output back and writing it again changes nothing.
        EXPECT_EQ(Document::Parse(written).Serialize(), written);
    }
}

TEST(Serialize, MixedContentReadsBackUnchanged) {
    const std::string written = Document::Parse("<R><A>x <B>y</B> z</A></R>").Serialize();
    EXPECT_EQ(Document::Parse(written).Root().SelectSingle("A").Text(), "x y z");
}

TEST(Serialize, DocumentWithoutRootIsAnError) {
    test::ScratchFolder folder;
    const Document missing = Document::Load(folder.Path() / "nothing.xml");
    EXPECT_THROW(missing.Serialize(), Error);
    EXPECT_THROW(missing.Save(folder.Path() / "out.xml"), Error);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out.xml"));
    EXPECT_THROW(Document().Serialize(), Error);
}

TEST(Serialize, SaveReplacesAnExistingFile) {
    test::ScratchFolder folder;
    const auto target = folder.Write("Pool.xml", "old content that is longer than the new one ...............");
    Document::Parse("<R/>").Save(target);
    EXPECT_EQ(folder.Read("Pool.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<R>\r\n</R>\r\n");
}

TEST(Serialize, AppendRootBuildsADocumentFromNothing) {
    Document d;
    Node root = d.AppendRoot("AssetList");
    root.AppendChild(d.CreateElement("Asset"));
    EXPECT_EQ(d.Serialize(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<AssetList>\r\n\t<Asset/>\r\n</AssetList>\r\n");
    EXPECT_THROW(d.AppendRoot("Second"), Error);
}

}  // namespace
}  // namespace orv::xml
