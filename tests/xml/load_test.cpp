#include <functional>

#include <gtest/gtest.h>

#include "base/error.h"
#include "scratch_folder.h"
#include "xml/document.h"

namespace orv::xml {
namespace {

struct FormCase {
    const char* name;
    std::string_view bytes;
};

const FormCase kForms[] = {
    {"declaration and CR LF",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<AssetList>\r\n\t<GUID>77</GUID>\r\n</AssetList>\r\n"},
    {"byte-order mark",
     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<AssetList><GUID>77</GUID></AssetList>"},
    {"mark without declaration", "\xEF\xBB\xBF<AssetList>\n  <GUID>77</GUID>\n</AssetList>"},
    {"no declaration", "<AssetList><GUID>77</GUID></AssetList>"},
    {"comments around", "<!-- x --><AssetList><!-- y --><GUID>77</GUID></AssetList>"},
};

TEST(Load, AcceptsTheFormsOfTheFiles) {
    test::ScratchFolder folder;
    for (const auto& c : kForms) {
        SCOPED_TRACE(c.name);
        const Document d = Document::Load(folder.Write("in.xml", c.bytes));
        ASSERT_TRUE(d.HasRoot()) << d.LoadError();
        EXPECT_EQ(d.LoadError(), "");
        EXPECT_EQ(d.Root().Name(), "AssetList");
        EXPECT_EQ(d.Root().SelectSingle("GUID").Text(), "77");
        ASSERT_EQ(d.Root().Children().size(), 1u);
        EXPECT_EQ(d.Source(), folder.Path() / "in.xml");
    }
}

TEST(Load, DropsWhitespaceOnlyText) {
    const Document d = Document::Parse("<A>\r\n\t <B> x</B>\n  <C>y \t</C>\n</A>");
    EXPECT_EQ(d.Root().Text(), "xy");
    EXPECT_EQ(d.Root().SelectSingle("B").Text(), "x");
    EXPECT_EQ(d.Serialize(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<A>\r\n\t<B> x</B>\r\n\t<C>y \t</C>\r\n</A>\r\n");
}

struct BrokenCase {
    const char* name;
    const char* file;         // nullptr: the file is not there
    const char* messagePart;  // besides the file name
};

const BrokenCase kBroken[] = {
    {"missing", nullptr, "fehlt"},
    {"mismatched end tag", "<?xml version=\"1.0\"?>\n<AssetList>\n<Asset>\n</AssetList>\n", "Zeile 4"},
    {"cut off", "<AssetList>\n<Asset><GUID>1</GUID></Asset>\n<Asset><GU", "kein gültiges XML"},
    {"empty", "", "kein gültiges XML"},
    {"text only", "just text", "kein gültiges XML"},
};

// Every use of the null root must fail with the reason of the load.
const std::pair<const char*, std::function<void(Node)>> kUses[] = {
    {"Text", [](Node n) { (void)n.Text(); }},
    {"SelectSingle", [](Node n) { (void)n.SelectSingle("//Asset"); }},
    {"Select", [](Node n) { (void)n.Select("//Asset"); }},
    {"Has", [](Node n) { (void)n.Has("Asset"); }},
    {"Children", [](Node n) { (void)n.Children(); }},
    {"Parent", [](Node n) { (void)n.Parent(); }},
    {"AttributeCount", [](Node n) { (void)n.AttributeCount(); }},
    {"AttributeValue", [](Node n) { (void)n.AttributeValue(0); }},
    {"SetText", [](Node n) { n.SetText("x"); }},
    {"AppendChild", [](Node n) { (void)Document::Parse("<A/>").Root().AppendChild(n); }},
    {"AppendChild to", [](Node n) { (void)n.AppendChild(Document::Parse("<A/>").Root()); }},
    {"GuidIndex", [](Node n) { (void)GuidIndex::ForAssets(n); }},
};

TEST(Load, MissingOrBrokenFileLeavesNoRootAndSaysWhy) {
    test::ScratchFolder folder;
    for (const auto& c : kBroken) {
        SCOPED_TRACE(c.name);
        const auto path = c.file ? folder.Write("NPCAssets.xml", c.file) : folder.Path() / "NPCAssets.xml";
        const Document d = Document::Load(path);
        EXPECT_FALSE(d.HasRoot());
        EXPECT_NE(d.LoadError().find(path.string()), std::string::npos) << d.LoadError();
        EXPECT_NE(d.LoadError().find(c.messagePart), std::string::npos) << d.LoadError();
        const Node root = d.Root();
        ASSERT_TRUE(root.IsNull());
        for (const auto& [use, run] : kUses) {
            SCOPED_TRACE(use);
            try {
                run(root);
                ADD_FAILURE() << "no error";
            } catch (const Error& e) {
                EXPECT_EQ(e.Kind(), kXmlError);
                EXPECT_EQ(e.what(), d.LoadError());
            }
        }
        std::filesystem::remove(path);
    }
}

TEST(Load, ParsedTextWithErrorNamesItsSource) {
    const Document d = Document::Parse("<A><B></A>", "Vorlage");
    EXPECT_FALSE(d.HasRoot());
    EXPECT_NE(d.LoadError().find("Vorlage"), std::string::npos) << d.LoadError();
}

TEST(Load, NewDocumentHasNoRootAndNoLoadError) {
    const Document d;
    EXPECT_FALSE(d.HasRoot());
    EXPECT_EQ(d.LoadError(), "");
    EXPECT_THROW((void)d.Root().Text(), Error);
}

}  // namespace
}  // namespace orv::xml
