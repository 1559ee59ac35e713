#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "base/error.h"
#include "xml/document.h"

namespace orv::xml {
namespace {

constexpr std::string_view kSource =
    "<AssetList><Asset><Values><Standard><GUID>5</GUID><Name>A &amp; B</Name></Standard>"
    "<Item GUID=\"5\" Name=\"n\" Icon=\"i\"/></Values></Asset></AssetList>";

TEST(Node, TextIsTheTrimmedStringValue) {
    const Document d = Document::Parse("<A> <B>\t x</B><C><D>y</D> z \r\n</C></A>");
    EXPECT_EQ(d.Root().Text(), "xy z");
    EXPECT_EQ(d.Root().SelectSingle("C").Text(), "y z");
    EXPECT_EQ(Document::Parse("<A/>").Root().Text(), "");
}

TEST(Node, ParentChildrenAndAttributesByPosition) {
    const Document d = Document::Parse("<R>text<A/><!-- c --><B x=\"1\" y=\"2\" a=\"3\"/><A/></R>");
    const Node root = d.Root();
    EXPECT_TRUE(root.Parent().IsNull());
    const NodeList children = root.Children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0].Name() + children[1].Name() + children[2].Name(), "ABA");
    EXPECT_EQ(children[1].Parent().Name(), "R");
    const Node b = children[1];
    ASSERT_EQ(b.AttributeCount(), 3u);
    EXPECT_EQ(b.AttributeName(0) + b.AttributeName(1) + b.AttributeName(2), "xya");
    EXPECT_EQ(b.AttributeValue(2), "3");
    EXPECT_EQ(b.AttributeName(3), "");
    EXPECT_EQ(b.AttributeValue(3), "");
}

TEST(Node, AppendChildCopiesFromAnotherDocument) {
    const Document source = Document::Parse(kSource);
    const std::string before = source.Serialize();
    Document target = Document::Parse("<AssetList/>");

    const Node asset = source.Root().SelectSingle("Asset");
    const Node copy = target.Root().AppendChild(asset);
    copy.SelectSingle("Values/Standard/Name").SetText("changed");

    EXPECT_EQ(source.Serialize(), before);
    EXPECT_EQ(asset.SelectSingle("Values/Standard/Name").Text(), "A & B");
    EXPECT_EQ(copy.Parent().Name(), "AssetList");
    EXPECT_EQ(copy.SelectSingle("Values/Item").AttributeValue(2), "i");
    EXPECT_EQ(target.Root().Select("//GUID").size(), 1u);
}

TEST(Node, AppendChildMovesWithinADocument) {
    Document d = Document::Parse("<R><A><X>1</X></A><B/></R>");
    const Node x = d.Root().SelectSingle("A/X");
    d.Root().SelectSingle("B").AppendChild(x);
    EXPECT_EQ(x.Parent().Name(), "B");
    EXPECT_TRUE(d.Root().SelectSingle("A/X").IsNull());
    EXPECT_EQ(d.Root().Select("//X").size(), 1u);
}

TEST(Node, AppendingAnElementIntoItselfIsAnError) {
    Document d = Document::Parse("<R><A><B/></A></R>");
    const Node a = d.Root().SelectSingle("A");
    try {
        (void)a.SelectSingle("B").AppendChild(a);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Kind(), kXmlError);
    }
}

TEST(Node, CreatedElementFollowsItsPlacement) {
    Document d = Document::Parse("<R><Asset/></R>");
    Node location = d.CreateElement("Location");
    location.SetText("Moderate");
    EXPECT_TRUE(location.Parent().IsNull());
    Node asset = d.Root().SelectSingle("Asset");
    asset.AppendChild(location);
    location.SetText("Arctic");  // the caller's node is the placed element now
    EXPECT_EQ(location.Parent().Name(), "Asset");
    EXPECT_EQ(d.Root().SelectSingle("Asset/Location").Text(), "Arctic");
    EXPECT_EQ(d.Root().Select("//Location").size(), 1u);
}

TEST(Node, SetTextReplacesTheContent) {
    Document d = Document::Parse("<R><A>x<B/>y</A></R>");
    Node a = d.Root().SelectSingle("A");
    a.SetText("1 < 2");
    EXPECT_TRUE(a.Children().empty());
    EXPECT_EQ(a.Text(), "1 < 2");
    a.SetText("");
    EXPECT_NE(d.Serialize().find("\t<A/>\r\n"), std::string::npos);
}

TEST(Node, OutlivesItsDocumentObject) {
    Node asset;
    {
        const Document d = Document::Parse(kSource);
        asset = d.Root().SelectSingle("Asset");
    }
    EXPECT_EQ(asset.SelectSingle("Values/Standard/GUID").Text(), "5");
    EXPECT_EQ(asset.Parent().Name(), "AssetList");
    Document target = Document::Parse("<AssetList/>");
    target.Root().AppendChild(asset);
    EXPECT_EQ(target.Root().SelectSingle("Asset/Values/Standard/Name").Text(), "A & B");
}

}  // namespace
}  // namespace orv::xml
