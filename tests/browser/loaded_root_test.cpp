// The loaded data set: the one rule for when a load compares with the previous set, what a
// comparison leaves (changes, GUIDs, stamps), the language both sets are compared in, when the
// files have changed since the load, and the one text of a set's date.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "browser/loaded_root.h"
#include "browser/old_values.h"
#include "dataset/names.h"
#include "dataset/origin.h"
#include "fixture.h"
#include "tests/support/scratch_folder.h"

namespace orv::browser {
namespace {

namespace fs = std::filesystem;

enum class Kind { Game, Sample };

class LoadedRootTest : public ::testing::Test {
protected:
    orv::test::ScratchFolder scratch{"orvelin-loaded-root"};
    FixedMeasurer measure;
    FixedImageSource images;
    LoadedRoot loaded{measure, images};
    const fs::path current = scratch / "current";
    const fs::path previous = scratch / "previous";

    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // One item at 112548 with `productivity`, and 112549 as well where `second`.
    static void WriteSet(const fs::path& xml, const std::string& productivity, bool second, Kind kind,
                         const std::string& made = "2024-03-05T14:07:09Z") {
        test::ShortItem one;
        test::ShortItem two;
        two.guid = "112549";
        two.name = "Moonpool-Taucherglocke";
        std::vector<test::ShortItem> items{one};
        if (second) items.push_back(two);
        const std::string values = "<Item><Rarity>Rare</Rarity></Item><FactoryUpgrade><ProductivityUpgrade><Value>" +
                                   productivity + "</Value></ProductivityUpgrade></FactoryUpgrade>";
        Write(xml / "NPCShortItemAssets.xml", test::ShortList(items));
        Write(xml / "NPCFullItemAssets.xml",
              test::AssetList({test::Asset(one.guid, values), test::Asset(two.guid, values)}));
        Write(xml / "ProductPool.xml", test::AssetList({}));
        Write(xml / "GermanPool.xml", test::GermanPool(test::DefaultTexts()));
        Write(xml / "ProjectilePool.xml", test::AssetList({}));
        if (kind == Kind::Sample)
            dataset::WriteDefaultsOrigin(xml, "0123abcd");
        else
            dataset::WriteGameOrigin(xml, {made, "17.1.1234.5678"});
    }
    std::vector<std::string> Load(const std::string& language = "de") {
        return loaded.Load({.xmlFolder = current, .language = language, .previousXml = previous, .query = true});
    }
};

TEST_F(LoadedRootTest, TheOneRuleForWhenToCompare) {
    enum Previous { None, Whole, Broken };
    enum Current { Game, GameIncomplete, Sample };
    const struct {
        Previous before;
        Current now;
        Comparison expected;
    } cases[] = {
        {None, Game, Comparison::NoPreviousSet},
        {Whole, Game, Comparison::Compared},
        {Broken, Game, Comparison::PreviousBroken},
        {Whole, GameIncomplete, Comparison::CurrentIncomplete},
        // The broken previous set is what is told first: it is the reason nothing is compared.
        {Broken, GameIncomplete, Comparison::PreviousBroken},
        {Whole, Sample, Comparison::SampleData},
        {Broken, Sample, Comparison::PreviousBroken},
    };
    for (const auto& c : cases) {
        fs::remove_all(current);
        fs::remove_all(previous);
        WriteSet(current, "20", true, c.now == Sample ? Kind::Sample : Kind::Game);
        if (c.now == GameIncomplete) fs::remove(current / "ProductPool.xml");
        if (c.before != None) WriteSet(previous, "10", true, Kind::Game);
        if (c.before == Broken) Write(previous / "NPCShortItemAssets.xml", "<Itemlist><Item");
        const std::vector<std::string> problems = Load();
        const std::string label = std::to_string(c.before) + "/" + std::to_string(c.now);
        EXPECT_EQ(loaded.Compared(), c.expected) << label;
        EXPECT_EQ(loaded.Changes() != nullptr, c.expected == Comparison::Compared) << label;
        EXPECT_EQ(loaded.PreviousProblems().size(), c.before == Broken ? 1u : 0u) << label;
        EXPECT_EQ(problems.size(), c.now == GameIncomplete ? 1u : 0u) << label;
        // The set is usable whatever the comparison gave.
        EXPECT_EQ(loaded.Query().Facts().size(), 2u) << label;
    }
}

TEST_F(LoadedRootTest, AComparisonKeepsTheChangesTheirGuidsAndBothStamps) {
    WriteSet(previous, "10", false, Kind::Game, "2024-03-05T14:07:09Z");
    WriteSet(current, "20", true, Kind::Game, "2025-01-02T08:00:00Z");
    ASSERT_TRUE(Load().empty());
    ASSERT_EQ(loaded.Compared(), Comparison::Compared);
    EXPECT_EQ(loaded.AddedGuids(), std::set<std::string>{"112549"});
    EXPECT_EQ(loaded.ChangedGuids(), std::set<std::string>{"112548"});
    EXPECT_EQ(loaded.NewOrChangedGuids(), (std::set<std::string>{"112548", "112549"}));
    EXPECT_EQ(loaded.PreviousStamp().made, "2024-03-05T14:07:09Z");
    EXPECT_EQ(loaded.CurrentStamp().made, "2025-01-02T08:00:00Z");
    // The panel of the changed item shows its old value beside the new one.
    loaded.View().SetSelectedGuid("112548");
    ASSERT_TRUE(loaded.View().RefreshDetailPanel().complete);
    EXPECT_EQ(loaded.View().Panel().Get(OldValueLabel("Productivity")).ShownText(), "vorher: +10%");

    // A load without a previous set forgets the last comparison.
    EXPECT_TRUE(loaded.Load({.xmlFolder = current, .language = "de", .previousXml = {}, .query = false}).empty());
    EXPECT_EQ(loaded.Compared(), Comparison::NoPreviousSet);
    EXPECT_TRUE(loaded.NewOrChangedGuids().empty());
    EXPECT_TRUE(loaded.Query().Facts().empty());
}

// A previous set made before the data held languages is compared in German, which both hold;
// the current set still shows the chosen language.
TEST_F(LoadedRootTest, APreviousSetWithoutTheLanguageIsComparedInGerman) {
    WriteSet(previous, "10", true, Kind::Game);
    WriteSet(current, "20", true, Kind::Game);
    Write(current / "EnglishPool.xml", test::GermanPool({{test::kItem, "Ballasted Diving Bell"}}));
    Write(current / dataset::kLanguagesFile, "de\r\nen\r\n");
    ASSERT_TRUE(Load("en").empty());
    EXPECT_EQ(loaded.Language(), "en");
    ASSERT_EQ(loaded.Compared(), Comparison::Compared);
    const ChangedItem* changed = loaded.Changes()->Changed(test::kItem);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->item.name, "Geballastete Taucherglocke");  // the names as German compares them
    EXPECT_EQ(loaded.Changes()->changed.size(), 2u);
    loaded.View().SetSelectedGuid(test::kItem);
    loaded.View().RefreshDetailPanel();
    EXPECT_EQ(loaded.View().Panel().Get("ItemName").ShownText(), "Ballasted Diving Bell");
}

TEST_F(LoadedRootTest, FilesChangedAfterAWriteAnAddedOrARemovedFile) {
    WriteSet(current, "20", true, Kind::Game);
    Load();
    EXPECT_FALSE(loaded.FilesChanged());
    Write(current / "NPCFullItemAssets.xml", test::AssetList({}));
    EXPECT_TRUE(loaded.FilesChanged());
    Load();
    EXPECT_FALSE(loaded.FilesChanged());
    Write(current / "EnglishPool.xml", test::GermanPool({}));
    EXPECT_TRUE(loaded.FilesChanged());
    Load();
    fs::remove(current / "EnglishPool.xml");
    EXPECT_TRUE(loaded.FilesChanged());
}

TEST(DataSetDateTest, TheDayAndTheTimeOfAStamp) {
    const struct {
        std::optional<std::string> made;
        DateForm form;
        int offset;
        const char* text;
    } cases[] = {
        {"2024-03-05T14:07:09Z", DateForm::Day, 0, "05.03.2024"},
        {"2024-03-05T14:07:09Z", DateForm::DayAndTimeUtc, 0, "05.03.2024 14:07 UTC"},
        // The day in the window's time zone; the time in UTC stays in UTC.
        {"2024-12-31T23:30:00Z", DateForm::Day, 3600, "01.01.2025"},
        {"2024-01-01T00:30:00Z", DateForm::Day, -3600, "31.12.2023"},
        {"2024-12-31T23:30:00Z", DateForm::DayAndTimeUtc, 3600, "31.12.2024 23:30 UTC"},
        {"2024-02-29T12:00:00Z", DateForm::Day, 0, "29.02.2024"},
        // No moment: unknown.
        {std::nullopt, DateForm::Day, 0, "unbekannt"},
        {std::nullopt, DateForm::DayAndTimeUtc, 0, "unbekannt"},
        {"2023-02-29T12:00:00Z", DateForm::Day, 0, "unbekannt"},
        {"2024-03-05T24:00:00Z", DateForm::DayAndTimeUtc, 0, "unbekannt"},
        {"gestern", DateForm::Day, 0, "unbekannt"},
        {"2024-03-05 14:07:09Z", DateForm::Day, 0, "unbekannt"},
    };
    for (const auto& c : cases) EXPECT_EQ(DataSetDate(c.made, c.form, c.offset), c.text) << c.made.value_or("none");
    EXPECT_EQ(DataSetVersion("17.1.1234.5678"), "17.1.1234.5678");
    EXPECT_EQ(DataSetVersion(std::nullopt), "unbekannt");
}

}  // namespace
}  // namespace orv::browser
