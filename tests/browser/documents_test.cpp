#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "browser/browser.h"
#include "fixture.h"
#include "xml/document.h"

namespace orv::browser {
namespace {

namespace fs = std::filesystem;

class BrowserDocumentFolder : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() /
                   ("orvelin-browser-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    FixedMeasurer measure;
    FixedImageSource images;
    Browser browser{measure, images};

    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    void WriteAll() {
        test::ShortItem item;
        item.products = {{"Holz", "10", "icon_wood"}};
        Write("NPCShortItemAssets.xml", test::ShortList({item}));
        Write("NPCFullItemAssets.xml",
              test::AssetList({test::Asset(test::kItem, "<Item><Rarity>Rare</Rarity></Item>")}));
        Write("ProductPool.xml", test::AssetList({}));
        Write("GermanPool.xml", test::GermanPool(test::DefaultTexts()));
        Write("ProjectilePool.xml", test::AssetList({}));
    }
};

TEST_F(BrowserDocumentFolder, CompleteFolderLoadsWithoutMessages) {
    WriteAll();
    EXPECT_TRUE(browser.LoadDocuments(dir).empty());
    EXPECT_EQ(browser.BuildItemList(kModerate).size(), 1u);
    EXPECT_TRUE(browser.RefreshDetailPanel().complete);
    EXPECT_EQ(browser.Panel().Get("Rarity").caption, "Selten");
}

TEST_F(BrowserDocumentFolder, MissingDocumentGivesOneMessageAndAnEmptyList) {
    WriteAll();
    fs::remove(dir / "NPCShortItemAssets.xml");
    const auto messages = browser.LoadDocuments(dir);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("NPCShortItemAssets.xml"), std::string::npos);
    EXPECT_NE(messages[0].find("fehlt"), std::string::npos);
    EXPECT_TRUE(browser.BuildItemList(kModerate).empty());
    EXPECT_TRUE(browser.RefreshDetailPanel().complete);  // the item store still knows the item
}

TEST_F(BrowserDocumentFolder, BrokenDocumentIsNamed) {
    WriteAll();
    Write("GermanPool.xml", "<TextExport><Texts>");
    const auto messages = browser.LoadDocuments(dir);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("GermanPool.xml"), std::string::npos);
    EXPECT_EQ(browser.Docs().TextLookup("1010"), "");
}

// In another language a text comes from its pool, a text that pool lacks from the German one,
// and a text neither has stays empty; the item's name follows, written as the list writes names.
TEST_F(BrowserDocumentFolder, AnotherLanguageFallsBackToGermanTextByText) {
    WriteAll();
    Write("GermanPool.xml", test::GermanPool({{test::kItem, "Geballastete Taucherglocke"}, {"1010", "Holz"}}));
    Write("EnglishPool.xml", test::GermanPool({{test::kItem, "\"Ballasted\" Diving Bell"}, {"2020", "Steel"}}));
    EXPECT_TRUE(browser.LoadDocuments(dir, "en").empty());
    EXPECT_EQ(browser.Docs().Language(), "en");
    const struct {
        const char* guid;
        const char* text;
    } cases[] = {{test::kItem, "\"Ballasted\" Diving Bell"}, {"2020", "Steel"}, {"1010", "Holz"}, {"3030", ""}};
    for (const auto& c : cases) EXPECT_EQ(browser.Docs().TextLookup(c.guid), c.text) << c.guid;
    EXPECT_EQ(browser.Docs().ItemName(*browser.Docs().FindShortItem(test::kItem)), "Ballasted Diving Bell");

    // German again: the English pool is gone, the short list's name is back.
    EXPECT_TRUE(browser.LoadDocuments(dir).empty());
    EXPECT_EQ(browser.Docs().TextLookup("2020"), "");
    EXPECT_EQ(browser.Docs().ItemName(*browser.Docs().FindShortItem(test::kItem)), "Geballastete Taucherglocke");

    // A pool that does not load is named, and German stands in for it.
    fs::remove(dir / "EnglishPool.xml");
    const auto messages = browser.LoadDocuments(dir, "en");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("EnglishPool.xml"), std::string::npos);
    EXPECT_EQ(browser.Docs().TextLookup(test::kItem), "Geballastete Taucherglocke");
}

TEST_F(BrowserDocumentFolder, EmptyFolderLeavesAnEmptyUsableBrowser) {
    EXPECT_EQ(browser.LoadDocuments(dir).size(), 5u);
    EXPECT_TRUE(browser.BuildItemList(kModerate).empty());
    EXPECT_TRUE(browser.BuildItemList(kArctic).empty());
    const RefreshResult result = browser.RefreshDetailPanel();
    EXPECT_TRUE(result.complete);
    EXPECT_TRUE(browser.Panel().VisibleControls().empty());
    EXPECT_FALSE(browser.SelectTile("ItemScrollBox").has_value());
    EXPECT_TRUE(browser.SelectTile("Item112550")->complete);
}

TEST(BrowserDocuments, TextLookupTakesTheFirstRecordAndGivesEmptyForMissing) {
    Documents docs;
    docs.Adopt(xml::Document(), xml::Document(),
               xml::Document::Parse(test::GermanPool({{"1010", "Getreide"}, {"1010", "Weizen"}})));
    EXPECT_EQ(docs.TextLookup("1010"), "Getreide");
    EXPECT_EQ(docs.TextLookup("999"), "");
    EXPECT_EQ(docs.TextLookup(""), "");
}

TEST(BrowserDocuments, SelectionTakesTheFirstShortItemOfTheGuid) {
    test::ShortItem moderate, arctic;
    arctic.location = kArctic;
    arctic.name = "Arktische Fassung";
    Documents docs;
    docs.Adopt(xml::Document::Parse(test::ShortList({moderate, arctic})),
               xml::Document::Parse(test::AssetList({test::Asset("1", ""), test::Asset(test::kItem, "")})),
               xml::Document());
    Selection sel{test::kItem, {}, {}};
    ResolveSelection(docs, sel);
    ASSERT_TRUE(sel.shortItem);
    EXPECT_EQ(sel.shortItem->name, "Geballastete Taucherglocke");
    ASSERT_TRUE(sel.asset);
    EXPECT_EQ(sel.asset.SelectSingle("Values/Standard/GUID").Text(), test::kItem);
    sel.guid = "777";
    ResolveSelection(docs, sel);
    EXPECT_FALSE(sel.asset);
    EXPECT_FALSE(sel.shortItem);
}

}  // namespace
}  // namespace orv::browser
