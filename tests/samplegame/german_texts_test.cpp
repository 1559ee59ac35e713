// The German text file: the game's byte form, its quirks, and a text for everything the
// program's reduced text pool collects, apart from the gaps kept for its error list.
#include "sample_game.h"

#include <gtest/gtest.h>

#include <set>

#include "base/utf.h"

namespace orv::samplegame_test {
namespace {

TEST(SampleGermanTexts, FileIsUtf8WithCrLfLineEnds) {
    // Raw file bytes, checked before any XML parsing alters line ends or escapes.
    const std::string& bytes = Sample().textsBytes;
    EXPECT_TRUE(IsValidUtf8(bytes));
    ASSERT_FALSE(bytes.empty());
    // The empty check comes first because substr(size() - 2) would fail on a string shorter than
    // two bytes.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Every LF must directly follow a CR. The at > 0 test keeps bytes[at - 1] in range when the
    // file starts with LF, and ASSERT stops at the first bare LF.
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "bare LF at byte " << at;
    EXPECT_TRUE(IsValidUtf8(Sample().assetsBytes));
}

TEST(SampleGermanTexts, EveryRecordHasGuidAndText) {
    const pugi::xpath_node_set records = Sample().texts.select_nodes("/TextExport/Texts/Text");
    EXPECT_GT(records.size(), 400u);
    for (const pugi::xpath_node& r : records) {
        // Each message prints the other child's value, so a failing record can be found in the
        // file.
        EXPECT_TRUE(r.node().child("GUID")) << r.node().child_value("Text");
        EXPECT_TRUE(r.node().child("Text")) << r.node().child_value("GUID");
    }
}

TEST(SampleGermanTexts, CarriesTheQuirksOfTheGameFile) {
    // Needles are matched against parsed text, where entities are already decoded. So "<br/>" here
    // corresponds to "&lt;br/&gt;" in the raw bytes, which is checked separately below.
    const struct {
        const char* what;
        const char* needle;  // as the parsed text holds it
    } kQuirks[] = {
        {"umlauts and sharp s", "\xC3\xBC"},                     // ü
        {"a German opening quote", "\xE2\x80\x9E"},              // „
        {"a German closing quote", "\xE2\x80\x9C"},              // “
        {"an English closing quote", "\xE2\x80\x9D"},            // ”
        {"a zero-width space after a hyphen", "-\xE2\x80\x8B"},  // -U+200B
        {"an ampersand", " & "},
        {"escaped line break markup", "<br/>"},
        {"the other spelling of a line break", "<br />"},
        {"a colour tag with an attribute", "<font overrideTextColor=\""},
        {"a bold head followed by a line break", "</b>\n"},
        {"a text placeholder", "[AssetData("},
    };
    for (const auto& quirk : kQuirks) {
        bool found = false;
        // Every Text element is scanned for each quirk, and the || stops the string search once
        // one is found.
        for (const pugi::xpath_node& t : Sample().texts.select_nodes("/TextExport/Texts/Text/Text"))
            found = found || std::string(t.node().text().get()).find(quirk.needle) != std::string::npos;
        EXPECT_TRUE(found) << quirk.what;
    }
    // The raw bytes must still hold the escaped forms that the parsed checks above see decoded.
    EXPECT_NE(Sample().textsBytes.find("&amp;"), std::string::npos);
    EXPECT_NE(Sample().textsBytes.find("&lt;br/&gt;"), std::string::npos);
}

TEST(SampleGermanTexts, FirstRecordOfADoubledGuidWins) {
    // Two records share this GUID; German returns the first record's text.
    EXPECT_EQ(Sample().texts.select_nodes("/TextExport/Texts/Text[GUID='112518']").size(), 2u);
    EXPECT_EQ(German("112518"), "Schrott");
}

TEST(SampleGermanTexts, NamesGivenByTheGameAreKept) {
    EXPECT_EQ(German("112548"), "Geballastete Taucherglocke");
    EXPECT_EQ(German("112550"), "\xE2\x80\x9ESpoondrift\xE2\x80\x9C - Nathaniels Pressluft-Taucherglocke");
    EXPECT_EQ(German("116164"), "Gl\xC3\xB8gg-\xE2\x80\x8BSpender");
    EXPECT_EQ(German("112365"), "Hebeh\xC3\xBCne V1");
    EXPECT_EQ(German("112558"), German("112901"));  // an item and its buff share one text
}

// A crafter's item whose name refers to a text that refers to another one.
TEST(SampleGermanTexts, ANameRefersToATextThatRefersToAnother) {
    // German returns the stored text with its placeholders unresolved, so each step of the chain
    // 116185 → 150201 → 150202 is checked on its own.
    EXPECT_EQ(German("116185"), "Daunenkamm der [AssetData(150201) Text]");
    EXPECT_EQ(German("150201"),
              "[AssetData(150202) Text]-Z\xC3\xBC"
              "chter");
    EXPECT_EQ(German("150202"), "G\xC3\xA4nse");
}

TEST(SampleGermanTexts, ItemDescriptionsMayOpenWithABoldHead) {
    int headed = 0;
    for (const std::string& guid : CrafterItems()) {
        // InfoDescription holds a text GUID, which German looks up.
        const std::string text = German(AssetOf(guid).child("Values").child("Standard").child_value("InfoDescription"));
        // rfind with position 0 matches only at the start, so this is a starts-with test.
        if (text.rfind("<b>", 0) != 0) continue;
        ++headed;
        const std::size_t close = text.find("</b>");
        ASSERT_NE(close, std::string::npos) << guid;
        // If "</b>" ends the text, text[close + 4] is the terminating NUL of std::string and the
        // check fails cleanly.
        EXPECT_EQ(text[close + 4], '\n') << guid;
    }
    EXPECT_GT(headed, 10);
}

TEST(SampleGermanTexts, ItemsBuffsAndGoodsHaveNames) {
    std::vector<std::string> guids = CrafterItems();
    guids.insert(guids.end(), Sample().buffs.begin(), Sample().buffs.end());
    // Products of every crafting cost are added as goods. Duplicates across items are kept and
    // simply checked again.
    for (const std::string& guid : CrafterItems())
        for (const pugi::xpath_node& p : AssetOf(guid).select_nodes("Values/CraftableItem/CraftingCosts/Item/Product"))
            guids.emplace_back(p.node().text().get());
    for (const std::string& guid : guids) {
        bool found = false;
        // The text must be both present in the file and non-empty.
        EXPECT_FALSE(German(guid, &found).empty()) << guid;
        EXPECT_TRUE(found) << guid;
    }
}

// Everything the reduced text pool collects has a German text, except two gaps kept on
// purpose so that its error list is not empty: a mine's description and a placeholder good.
TEST(SampleGermanTexts, TextPoolIsCompleteButForTheKnownGaps) {
    std::set<std::string> wanted;
    const auto collect = [&](const pugi::xml_node& asset, const char* query) {
        // string(.) gives the node's text value, which is a text GUID here. The set removes
        // duplicates across assets.
        for (const pugi::xpath_node& n : asset.select_nodes(query)) wanted.insert(Eval(n.node(), "string(.)"));
    };
    std::vector<std::string> store = CrafterItems();
    store.insert(store.end(), Sample().buffs.begin(), Sample().buffs.end());
    for (const std::string& guid : store) {
        const pugi::xml_node asset = AssetOf(guid);
        collect(asset, "Values/Standard/GUID");
        collect(asset, "Values/Standard/InfoDescription");
        collect(asset, "Values/ItemEffect/EffectTargets/Item/GUID");
        collect(asset, "Values/FactoryUpgrade/AddedFertility");
        collect(asset, "Values/ItemAction/ActionDescription");
        collect(asset, "Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item/ProvidedNeed");
    }
    for (const pugi::xpath_node& n : Sample().assets.select_nodes("//Asset[Template='ExplodingProjectile']")) {
        collect(n.node(), "Values/Standard/GUID");
        collect(n.node(), "Values/Standard/InfoDescription");
    }
    for (const pugi::xpath_node& n : Sample().assets.select_nodes("//Asset[Template='Product']"))
        collect(n.node(), "Values/Standard/GUID");
    // The texts the detail panel looks up by GUID, which the pool collects without any asset.
    wanted.insert({"21586", "20326", "22398", "22399"});
    // The texts those texts refer to, three levels deep.
    std::set<std::string> level = wanted;
    for (int depth = 0; depth < 3; ++depth) {
        std::set<std::string> next;
        for (const std::string& guid : level) {
            const std::string text = German(guid);
            for (std::size_t at = text.find("[AssetData("); at != std::string::npos;
                 at = text.find("[AssetData(", at + 1)) {
                const std::size_t close = text.find(") Text]", at);
                // Skips the 11 characters of "[AssetData(", e.g. "[AssetData(150202)
                // Text]-Züchter" yields "150202". Without a closing ") Text]" the length is 0 and
                // the empty ref is dropped.
                const std::string ref = text.substr(at + 11, close == std::string::npos ? 0 : close - at - 11);
                // Only all-digit refs count. insert().second is true only for GUIDs not yet
                // wanted, so each is followed once and cycles end.
                if (!ref.empty() && ref.find_first_not_of("0123456789") == std::string::npos &&
                    wanted.insert(ref).second)
                    next.insert(ref);
            }
        }
        // After three passes, references found deeper are not collected.
        level = next;
    }
    // Confirms the walk reached both levels of the chain starting at 116185.
    EXPECT_TRUE(wanted.count("150201") == 1 && wanted.count("150202") == 1);
    std::set<std::string> missing;
    for (const std::string& guid : wanted) {
        bool found = false;
        German(guid, &found);
        if (!found) missing.insert(guid);
    }
    EXPECT_GT(wanted.size(), 300u);
    // Exactly these two GUIDs may lack a text; a new gap or a filled known gap both fail.
    EXPECT_EQ(missing, (std::set<std::string>{"112928", "124009"}));
}

}  // namespace
}  // namespace orv::samplegame_test
