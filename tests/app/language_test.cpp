// The window's language: the picker offers what the data holds, a choice changes every text
// at once and keeps what the player was doing, the record keeps it, and a first start takes the
// system's language where the data offers it.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/filter_column.h"
#include "app/game_folder_dialog.h"
#include "app/window_language.h"
#include "find_fixture.h"
#include "platform/program_record.h"
#include "translation/program_language.h"

namespace orv::app {
namespace {

// The fixture opens a window through FindTest and reads back the language picker and the user's
// program record.
class LanguageTest : public test::FindTest {
protected:
    void TearDown() override {
        // The program's language belongs to the process: the next test starts German.
        LoadQtTranslations(translation::UseProgramLanguage("de"));
    }
    // Lists each picker entry as "text=code", so the shown name and the stored code are checked
    // together.
    QStringList Offered() const {
        QStringList offered;
        for (int i = 0; i < Box("LanguageChoice")->count(); ++i)
            offered << Box("LanguageChoice")->itemText(i) + "=" + Box("LanguageChoice")->itemData(i).toString();
        return offered;
    }
    QString ButtonText(const char* name) const { return Button(name)->text(); }
    // Reads the language key from the user's record under the options' roots, which is the value a
    // restart reads back.
    std::string Recorded() {
        return platform::ProgramRecord::ForUser(Options().roots).Read(platform::kLanguage);
    }
};

TEST_F(LanguageTest, ChoosingEnglishChangesEveryTextAtOnceAndKeepsWhatThePlayerDid) {
    Open(/*defaults=*/true);
    EXPECT_EQ(Offered(), QStringList({"Deutsch=de", "English=en"}));
    EXPECT_EQ(Chosen("LanguageChoice"), "de");
    EXPECT_EQ(ButtonText("ResetBtn"), "Daten neu einlesen");
    // A search, a selected item and a half-scrolled detail panel make up the state that a change
    // of language must leave in place.
    QTest::keyClicks(Search(), "e");
    ASSERT_TRUE(form_->ShowItem("112548"));
    const QString germanName = Caption(*form_, "ItemName");
    auto* bar = form_->Control<QScrollArea>("ItemScrollBox")->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    const QString germanCount = Caption(*form_, "ItemCountLabel");

    // Choosing English changes the captions, the item name, the count line, the placeholder, the
    // sort entries and the tooltip, and records "en".
    Choose("LanguageChoice", "en");
    EXPECT_EQ(form_->Language(), "en");
    EXPECT_EQ(ButtonText("ResetBtn"), "Reload data");
    EXPECT_EQ(Caption(*form_, "ItemName"), "Ballasted Diving Bell");
    EXPECT_NE(Caption(*form_, "ItemName"), germanName);
    EXPECT_TRUE(Caption(*form_, "ItemCountLabel").endsWith(" items")) << Caption(*form_, "ItemCountLabel").toStdString();
    EXPECT_EQ(Search()->placeholderText(), "Search …");
    EXPECT_EQ(Box("SortOrder")->itemText(0), "List order");
    EXPECT_EQ(Box("LanguageChoice")->toolTip(), "Language");
    // What the player did stays: the search, the selection, the place in the list.
    EXPECT_EQ(Search()->text(), "e");
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112548");
    EXPECT_EQ(bar->value(), scrolled);
    EXPECT_EQ(Recorded(), "en");

    // Switching back must give the very same German name and count line as before the switch.
    Choose("LanguageChoice", "de");
    EXPECT_EQ(ButtonText("ResetBtn"), "Daten neu einlesen");
    EXPECT_EQ(Caption(*form_, "ItemName"), germanName);
    EXPECT_EQ(Caption(*form_, "ItemCountLabel"), germanCount);
    EXPECT_EQ(Recorded(), "de");
}

// The choice is written to the record, so the restarted window opens in English.
TEST_F(LanguageTest, TheChoiceSurvivesARestart) {
    Open(/*defaults=*/true);
    Choose("LanguageChoice", "en");
    Restart();
    EXPECT_EQ(form_->Language(), "en");
    EXPECT_EQ(Chosen("LanguageChoice"), "en");
    EXPECT_EQ(ButtonText("CloseBtn"), "Exit");
}

TEST_F(LanguageTest, DataWithGermanAloneOffersGermanAlone) {
    Open();
    // The data of a game that ships German texts alone.
    std::filesystem::remove(form_->Folders().XmlFolder / "LANGUAGES.txt");
    std::filesystem::remove(form_->Folders().XmlFolder / "EnglishPool.xml");
    Restart();
    EXPECT_EQ(Offered(), QStringList({"Deutsch=de"}));
    EXPECT_EQ(form_->Language(), "de");
}

// A system language of "en" is taken because the data holds English, while "fr" and an empty
// system language both fall back to German.
TEST_F(LanguageTest, AFirstStartTakesTheSystemsLanguageWhereTheDataOffersIt) {
    const struct {
        const char* system;
        const char* language;
    } cases[] = {{"en", "en"}, {"fr", "de"}, {"", "de"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        MainFormOptions options = Options();
        options.systemLanguage = c.system;
        // Each case runs in a runtime folder of its own, so the windows of earlier cases share
        // nothing with it.
        options.roots.runtimeDir = sandbox_ / ("run-" + std::string(c.system));
        TMainForm form(options);
        ASSERT_TRUE(form.Started());
        Activate(form);
        EXPECT_EQ(form.Language(), c.language);
        ASSERT_TRUE(form.close());
    }
}

// WindowLanguage takes the recorded code when the held languages contain it, then the system's,
// then "de": recorded "fr" with German alone held gives "de". StartLanguage keeps a recorded known
// language ("fr" gives "fr") but takes the system's only where the start has texts ("fr" gives
// "de", "en" gives "en"), and an unknown "xx" gives "de".
TEST(WindowLanguage, TheRecordedChoiceThenTheSystemsThenGerman) {
    const std::vector<const dataset::Language*> german{dataset::FindLanguage("de")};
    const std::vector<const dataset::Language*> three{dataset::FindLanguage("de"), dataset::FindLanguage("en"),
                                                      dataset::FindLanguage("fr")};
    const struct {
        const char* recorded;
        const char* system;
        const std::vector<const dataset::Language*>* held;
        const char* window;
        const char* start;
    } cases[] = {
        {"", "", &three, "de", "de"},
        {"", "fr", &three, "fr", "de"},  // the start's questions have no French of ours
        {"", "en", &german, "de", "en"},
        {"en", "fr", &three, "en", "en"},
        {"fr", "en", &german, "de", "fr"},  // chosen once, the data no longer holds it
        {"de", "en", &three, "de", "de"},
        {"xx", "", &three, "de", "de"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.recorded) + "/" + c.system);
        EXPECT_EQ(WindowLanguage(c.recorded, c.system, *c.held), c.window);
        EXPECT_EQ(StartLanguage(c.recorded, c.system), c.start);
    }
}

// Most locales map to their bare language, but Brazil and Taiwan keep a region code ("pt-BR",
// "zh-TW"), while Dutch and the C locale map to an empty code.
TEST(WindowLanguage, ASystemLocaleNamesItsCode) {
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {{"en_US", "en"}, {"de_AT", "de"}, {"pt_BR", "pt-BR"}, {"pt_PT", "pt"},
                 {"zh_CN", "zh"}, {"zh_TW", "zh-TW"}, {"nl_NL", ""},    {"C", ""}};
    for (const auto& c : cases) EXPECT_EQ(LanguageOfLocale(QLocale(c.locale)), c.code) << c.locale;
}

}  // namespace
}  // namespace orv::app
