// Byte facts of the default data files, as the preparation run wrote them.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "base/text.h"
#include "prepared_data.h"
#include "texture/texture.h"
#include "xml/document.h"

namespace orv::integration {
namespace {

// The three bytes these tests expect at the start of GermanPool.xml and forbid at the start of the
// short list.
constexpr const char* kBom = "\xEF\xBB\xBF";

std::string Bytes(const char* file) { return ReadBytes(DefaultsXml() / file); }

// A parse failure is reported with the file name and the load error but does not end the test, so
// callers check HasRoot before walking the tree.
xml::Document Load(const char* file) {
    xml::Document doc = xml::Document::Load(DefaultsXml() / file);
    EXPECT_TRUE(doc.HasRoot()) << file << ": " << doc.LoadError();
    return doc;
}

// The attribute values of one name on the short list's lines, in order.
std::vector<std::string> AttributeValues(const std::string& text, const std::string& name) {
    std::vector<std::string> values;
    // The leading space keeps a longer attribute name from matching: for name Icon, ItemIcon="x"
    // is skipped. Icon and ICON need separate searches, and an empty value such as Buff="" is
    // captured as an empty string.
    const std::regex attribute(" " + name + "=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), attribute); it != std::sregex_iterator(); ++it)
        values.push_back((*it)[1]);
    return values;
}

TEST(PreparedFiles, ItemStoreHasNoBomAndBuffsFollowTheItemsWithoutLocation) {
    const std::string bytes = Bytes("NPCFullItemAssets.xml");
    // rfind starting at position 0 looks only at the start, so it returns 0 exactly when the bytes
    // begin with this header and npos otherwise.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<AssetList xmlns:xsi=", 0), 0u);
    ASSERT_GE(bytes.size(), 14u);
    // 14 is the length of the closing tag plus CRLF (12 + 2), the file's required last bytes.
    EXPECT_EQ(bytes.substr(bytes.size() - 14), "</AssetList>\r\n");

    const xml::Document doc = Load("NPCFullItemAssets.xml");
    // Load has already reported the failure; without a root there is nothing to walk.
    if (!doc.HasRoot()) return;
    std::vector<std::string> buffs, pools;
    std::size_t items = 0;
    // Children fall into three groups by what they hold: a Location marks an item,
    // Values/RewardPool marks a pool, anything else is a buff. An item after any buff, or a buff
    // after any pool, is reported.
    for (const xml::Node& asset : doc.Root().Children()) {
        const std::string guid = asset.SelectSingle("Values/Standard/GUID").Text();
        if (asset.Has("Location")) {
            EXPECT_TRUE(buffs.empty()) << "item " << guid << " after a buff";
            ++items;
        } else if (asset.Has("Values/RewardPool")) {
            pools.push_back(guid);
        } else {
            EXPECT_TRUE(pools.empty()) << "buff " << guid << " after a reward pool";
            buffs.push_back(guid);
        }
    }
    // Last the reward pools a passive trade effect draws from, with the pool inside the first.
    EXPECT_EQ(pools, (std::vector<std::string>{"191637", "191638"}));
    EXPECT_EQ(items, 93u);
    // The buffs are those the short list names, in ascending order of their text.
    const std::vector<std::string> named = AttributeValues(Bytes("NPCShortItemAssets.xml"), "Buff");
    // The set removes buffs named by several items and orders them by string comparison, the order
    // the file must keep. The empty value left by items whose Buff attribute is empty is dropped.
    std::set<std::string> expected(named.begin(), named.end());
    expected.erase("");
    EXPECT_EQ(buffs, std::vector<std::string>(expected.begin(), expected.end()));
    EXPECT_EQ(buffs.size(), 32u);
}

TEST(PreparedFiles, GermanPoolHasBomAndParses) {
    const std::string bytes = Bytes("GermanPool.xml");
    // The file must start with kBom, then the declaration, the root and the Texts element, each
    // line ending in CRLF and indented with tabs.
    EXPECT_EQ(bytes.rfind(
                  std::string(kBom) + "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TextExport>\r\n\t<Texts>\r\n", 0),
              0u);
    // The ending is checked byte for byte, tabs and CRLF included.
    const std::string end = "\t</Texts>\r\n</TextExport>\r\n";
    ASSERT_GE(bytes.size(), end.size());
    EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
    const xml::Document doc = Load("GermanPool.xml");
    if (doc.HasRoot()) {
        EXPECT_EQ(doc.Root().Name(), "TextExport");
    }
}

TEST(PreparedFiles, GermanPoolCarriesTheFixedProjectileTexts) {
    const std::string bytes = Bytes("GermanPool.xml");
    const struct {
        const char* guid;
        const char* text;
    } kFixed[] = {{"113404", "Echolot mit geringer Reichweite"},
                  {"113408", "Echolot mit mittlerer Reichweite"},
                  {"113410", "Echolot mit grosser Reichweite"},
                  {"1549", "Radarwarngerät für magnetische Waffen"}};
    for (const auto& fixed : kFixed) {
        // Each entry is searched for as exact bytes, indentation and line endings included, so
        // correct text with different whitespace is not found.
        const std::string entry = std::string("\t\t<Text>\r\n\t\t\t<GUID>") + fixed.guid + "</GUID>\r\n\t\t\t<Text>" +
                                  fixed.text + "</Text>\r\n\t\t</Text>\r\n";
        EXPECT_NE(bytes.find(entry), std::string::npos) << fixed.guid;
    }
}

TEST(PreparedFiles, ShortListParsesAndListsBothRegions) {
    const std::string bytes = Bytes("NPCShortItemAssets.xml");
    // Asserting that rfind at position 0 does not return 0 means the file does not begin with
    // kBom.
    EXPECT_NE(bytes.rfind(kBom, 0), 0u);
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Itemlist>\r\n", 0), 0u);
    const xml::Document doc = Load("NPCShortItemAssets.xml");
    if (doc.HasRoot()) {
        EXPECT_EQ(doc.Root().Name(), "Itemlist");
    }
    std::size_t itemLines = 0;
    // Only lines that begin with one tab and the Item tag with its GUID attribute are counted, so
    // nested or differently indented lines are left out.
    for (const std::string& line : SplitLines(bytes))
        if (line.rfind("\t<Item GUID=\"", 0) == 0) ++itemLines;
    EXPECT_EQ(itemLines, 93u);
    const std::vector<std::string> locations = AttributeValues(bytes, "Location");
    // 63 + 30 = 93, and the size check that follows shows that no third Location value appears.
    EXPECT_EQ(std::count(locations.begin(), locations.end(), "Moderate"), 63);
    EXPECT_EQ(std::count(locations.begin(), locations.end(), "Arctic"), 30);
    EXPECT_EQ(locations.size(), 93u);
}

TEST(PreparedFiles, EveryListedIconIsA128PixelPicture) {
    const std::string bytes = Bytes("NPCShortItemAssets.xml");
    std::set<std::string> icons;
    // Both spellings are gathered into one set so an icon named under either is checked once;
    // Nothing is skipped because it names no picture.
    for (const char* attribute : {"Icon", "ICON"})
        for (const std::string& name : AttributeValues(bytes, attribute))
            if (name != "Nothing") icons.insert(name);
    // A lower bound, not an exact count, so an attribute pattern that matched nothing cannot pass
    // the loop below with zero pictures.
    EXPECT_GT(icons.size(), 50u);
    for (const std::string& name : icons) {
        const fs::path png = DefaultsIcons() / (name + ".png");
        // ASSERT ends the test at the first missing file, before ReadPng is given a path that does
        // not exist.
        ASSERT_TRUE(fs::exists(png)) << png;
        const texture::Image picture = texture::ReadPng(png);
        EXPECT_EQ(picture.width, 128) << name;
        EXPECT_EQ(picture.height, 128) << name;
    }
}

}  // namespace
}  // namespace orv::integration
