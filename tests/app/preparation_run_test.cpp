// The preparation run in the window, over the sample game that the build makes, with the
// built extractor: the confirmation, the locked window while the run works, the reload, and
// the data it writes compared with what orvelin-cli prepares from the same game.
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <regex>

#include "app/message_form.h"
#include "app/preparation_run.h"
#include "dataset/names.h"
#include "dataset/origin.h"
#include "platform/folders.h"
#include "platform/program_record.h"
#include "platform/tools_install.h"
#include "window_fixture.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows/wide_text.h"
#endif

namespace orv::app {
namespace {

namespace fs = std::filesystem;

const fs::path kSampleGame = ORVELIN_SAMPLEGAME_DIR;
const platform::Folders kPrepared = platform::MakeFolders(ORVELIN_DEFAULTS_ROOT, {});
// A failed step says so under the program's title, in a sentence without the error's kind.
const QString kStepFailureCaption = QString::fromUtf8(kProgramTitle);
// The buttons that a run disables.
const char* const kRunLocked[] = {"CloseBtn", "LocationOldWorldBtn", "LocationArcticBtn", "ResetBtn"};

// Answers the program's message box with `button` whenever it stands, and keeps what it asked.
class Answerer {
public:
    Answerer(TMainForm& form, const char* button) {
        QObject::connect(&timer_, &QTimer::timeout, [this, &form, button] {
            TMessageForm& box = form.MessageForm();
            if (!box.isVisible()) return;
            headings << box.Control<QLabel>("HeaderLabel")->text();
            questions << box.Control<QLabel>("MsgBoxLabel")->text();
            buttons << box.Control<QPushButton>("OKBtn")->text() + "|" + box.Control<QPushButton>("AbortBtn")->text();
            box.Control<QPushButton>(button)->click();
        });
        timer_.start(5);
    }
    QStringList headings, questions, buttons;

private:
    QTimer timer_;
};

// Looks at the window each time the run lets pending events run: it must stay locked.
class RunWatch {
public:
    explicit RunWatch(TMainForm& form) {
        QObject::connect(&timer_, &QTimer::timeout, [this, &form] {
            if (form.PreparationRunning()) Look(form);
        });
        timer_.start(0);
    }
    int turns = 0;
    std::vector<std::string> faults;

private:
    void Look(TMainForm& form) {
        ++turns;
        auto fault = [this](bool bad, const char* what) {
            if (bad && std::find(faults.begin(), faults.end(), what) == faults.end()) faults.push_back(what);
        };
        fault(form.CloseAllowed(), "CloseAllowed during the run");
        for (const char* name : kRunLocked) fault(form.Control(name)->isEnabled(), name);
        fault(form.Control("RemarkPanel")->isHidden(), "progress panel hidden");
        fault(form.Control("ItemPanel")->isVisible() || form.Control("ItemScrollBox")->isVisible(), "browser shown");
        QCloseEvent close;
        QApplication::sendEvent(&form, &close);
        fault(close.isAccepted(), "close box accepted");
        form.Control<QPushButton>("CloseBtn")->click();
        fault(!form.isVisible(), "Beenden closed the window");
    }
    QTimer timer_;
};

using Files = std::map<std::string, std::string>;

Files Snapshot(const fs::path& root) {
    Files files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = test::ReadBytes(e.path());
    return files;
}

std::vector<std::string> Names(const Files& files) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) names.push_back(name);
    return names;
}

// The GUIDs of the short list's items of one region, in the list's order.
std::vector<std::string> ShortListGuids(const fs::path& shortList, const std::string& region) {
    const std::string text = test::ReadBytes(shortList);
    const std::regex item("<Item GUID=\"(\\d+)\"[^>]*Location=\"" + region + "\"");
    std::vector<std::string> guids;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), item); m != std::sregex_iterator(); ++m)
        guids.push_back((*m)[1]);
    return guids;
}

// The short list's name of an item.
std::string ShortListName(const fs::path& shortList, const std::string& guid) {
    const std::string text = test::ReadBytes(shortList);
    std::smatch m;
    return std::regex_search(text, m, std::regex("<Item GUID=\"" + guid + "\" Name=\"([^\"]*)\"")) ? m[1].str() : "";
}

bool HasDds(const fs::path& folder) {
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".dds") return true;
    return false;
}

int Count(const std::vector<SystemMessage>& messages, const QString& caption) {
    return static_cast<int>(
        std::count_if(messages.begin(), messages.end(), [&](const SystemMessage& m) { return m.caption == caption; }));
}

QString Shown(QString text) { return text.replace('\r', '\n'); }

class PreparationRunTest : public test::WindowTest {
protected:
    // A started window over `game`, whose tools come from the build. Each start has a working
    // root and a runtime folder of its own: this process keeps every single-instance lock it took.
    std::unique_ptr<TMainForm> StartOver(const fs::path& game, bool offer = false) {
        MainFormOptions o = Options();
        const std::string n = std::to_string(++starts_);
        o.roots.workingRoot = sandbox_ / ("root" + n);
        o.roots.runtimeDir = sandbox_ / ("run" + n);
        fs::create_directories(o.roots.runtimeDir);
        fs::permissions(o.roots.runtimeDir, fs::perms::owner_all);
        o.game = game;
        o.roots.toolDirs = platform::ToolDirs(ORVELIN_RUNTIME_DIR);
        o.offerPreparation = offer;
        auto form = std::make_unique<TMainForm>(std::move(o));
        EXPECT_TRUE(form->Started());
        return form;
    }

    static void ExpectUnlocked(TMainForm& form) {
        EXPECT_TRUE(form.CloseAllowed());
        EXPECT_FALSE(form.PreparationRunning());
        for (const char* name : kRunLocked) EXPECT_TRUE(form.Control(name)->isEnabled()) << name;
        EXPECT_TRUE(form.Control("RemarkPanel")->isHidden());
        EXPECT_TRUE(form.Control("ItemPanel")->isVisible());
        EXPECT_TRUE(form.Control("ItemScrollBox")->isVisible());
        EXPECT_TRUE(form.isVisible());
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const SystemMessage& m : messages_) texts.push_back((m.caption + ": " + m.text).toStdString());
        return texts;
    }

    int starts_ = 0;
};

TEST(ConfirmationTextTest, BothQuestionsWordForWord) {
    EXPECT_EQ(FirstStartText(),
              QStringLiteral("Für den ersten Start des Programms müssen aus den Dateien des Spiels die\r"
                             "erforderlichen Daten extrahiert werden.\r"
                             "Dieser Prozess dauert rund 3 Minuten ja nach Rechnerkapazität. Es werden\r"
                             "alle für dieses Programm erforderlichen Daten aus den Spieldateien extrahiert.\r"
                             "\r"
                             "Der Prozess kann nicht abgebrochen werden.\r"));
    EXPECT_EQ(
        RereadText(),
        QStringLiteral("Orvelin liest die Daten der Items neu aus den Archiven des Spiels und ersetzt damit\r"
                       "die Daten, die es jetzt zeigt. Das dauert einige Sekunden.\r"
                       "\r"
                       "Der Vorgang kann nicht abgebrochen werden; misslingt er, bleiben die bisherigen Daten.\r"));
}

TEST_F(PreparationRunTest, StartRunsEveryStepAndWritesWhatTheCommandLineWrites) {
    auto form = StartOver(kSampleGame);
    Activate(*form);
    EXPECT_TRUE(form->SampleDataShown());
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(kSampleDataTitle));
    // Other data in place, so that only the run can bring the prepared files.
    ReplaceData(*form, {{"112548", "Alter Kompass"}});
    fs::remove_all(form->Folders().IconFolder);
    form->Control<QPushButton>("LocationArcticBtn")->click();

    Answerer answer(*form, "OKBtn");
    RunWatch watch(*form);
    form->Control<QPushButton>("ResetBtn")->click();

    ASSERT_EQ(answer.questions.size(), 1);
    EXPECT_EQ(answer.headings[0], "Hinweis");
    // Asked by the player, the question says what the run replaces and how long it takes.
    EXPECT_EQ(answer.questions[0], Shown(RereadText()));
    EXPECT_EQ(answer.buttons[0], "Start|Abbrechen");
    EXPECT_GT(watch.turns, 0);
    EXPECT_TRUE(watch.faults.empty()) << ::testing::PrintToString(watch.faults);
    // One note, that the data is read: no failure.
    ASSERT_EQ(messages_.size(), 1u) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(messages_[0].symbol, MessageSymbol::None);
    EXPECT_EQ(messages_[0].text,
              QStringLiteral("Die Daten aus Anno 1800 sind eingelesen: 93 Items (Spielversion 17.1.1234.5678)."));

    const platform::Folders& f = form->Folders();
    EXPECT_FALSE(fs::exists(f.OrgFolder));
    EXPECT_FALSE(fs::exists(f.TempFolder));
    EXPECT_FALSE(HasDds(f.IconFolder));
    for (const char* name : dataset::kDataFiles)
        EXPECT_EQ(test::ReadBytes(f.XmlFolder / name), test::ReadBytes(kPrepared.XmlFolder / name)) << name;
    const Files prepared = Snapshot(kPrepared.IconFolder), icons = Snapshot(f.IconFolder);
    EXPECT_EQ(Names(icons), Names(prepared));
    EXPECT_TRUE(icons == prepared) << "the converted icons differ";

    // The window as the reload leaves it: the pressed region's items, the start item, the
    // smaller region picture, the progress panel at its end.
    ExpectUnlocked(*form);
    const std::vector<std::string> arctic = ShortListGuids(kPrepared.XmlFolder / "NPCShortItemAssets.xml", "Arctic");
    ASSERT_FALSE(arctic.empty());
    for (const std::string& guid : arctic) EXPECT_NE(Tile(*form, QString::fromStdString(guid)), nullptr) << guid;
    EXPECT_EQ(Tile(*form, "112548"), nullptr);                           // an Old World item
    EXPECT_EQ(form->Control("LocationImage")->size(), QSize(176, 176));  // as before the run
    // The start item is no Arctic item: the panel shows the list's first.
    EXPECT_EQ(Caption(*form, "SelectedGUIDLabel").toStdString(), arctic.front());
    EXPECT_EQ(Caption(*form, "ItemName").toStdString(),
              ShortListName(kPrepared.XmlFolder / "NPCShortItemAssets.xml", arctic.front()));
    EXPECT_EQ(form->Control<QProgressBar>("Gauge")->value(), 100);
    EXPECT_EQ(Caption(*form, "ProgressInfo"), "Prozessabschluss");
    EXPECT_FALSE(form->SampleDataShown());
    EXPECT_EQ(form->windowTitle(), "Orvelin");

    // After the run both ways of closing work again.
    EXPECT_TRUE(form->close());
}

// The extractor runs in XMLN/BIN: a game folder given relative to the folder the program was
// started in must reach it as an absolute path, and the record keeps that path.
TEST_F(PreparationRunTest, ARelativeGameFolderIsMadeAbsoluteAndTheRunGoesThrough) {
    const fs::path relative = fs::relative(kSampleGame / "maindata", fs::current_path()) / ".." / "";
    ASSERT_TRUE(relative.is_relative()) << relative;
    auto form = StartOver(relative);
    const fs::path game = fs::canonical(kSampleGame);
    EXPECT_EQ(form->Folders().GameFolder, game);
    EXPECT_EQ(platform::ProgramRecord::ForUser(sandbox_.Roots()).Read(platform::kGameLocation), game.string());

    Activate(*form);
    Answerer answer(*form, "OKBtn");
    form->ResetBtnClick();
    ASSERT_EQ(answer.questions.size(), 1);
    ASSERT_EQ(messages_.size(), 1u) << ::testing::PrintToString(MessageTexts());  // the note that it is done
    EXPECT_TRUE(messages_[0].text.startsWith("Die Daten aus Anno 1800 sind eingelesen:"));
    EXPECT_EQ(Caption(*form, "ProgressInfo"), "Prozessabschluss");
    const fs::path xml = form->Folders().XmlFolder;
    for (const char* name : dataset::kDataFiles)
        EXPECT_EQ(test::ReadBytes(xml / name), test::ReadBytes(kPrepared.XmlFolder / name)) << name;
    EXPECT_FALSE(form->SampleDataShown());
    EXPECT_TRUE(form->close());
}

TEST_F(PreparationRunTest, CancelChangesNothing) {
    const struct { bool gameData; } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameData ? "game data" : "sample data");
        auto form = StartOver(kSampleGame);
        if (c.gameData) dataset::WriteGameOrigin(form->Folders().XmlFolder, {});
        Activate(*form);
        const QString title = form->windowTitle();
        const Files before = Snapshot(sandbox_.Path());

        Answerer answer(*form, "AbortBtn");
        form->ResetBtnClick();

        ASSERT_EQ(answer.questions.size(), 1);
        EXPECT_EQ(answer.questions[0], Shown(RereadText()));
        EXPECT_TRUE(Snapshot(sandbox_.Path()) == before) << "files changed";
        ExpectUnlocked(*form);
        EXPECT_EQ(form->windowTitle(), title);
        EXPECT_EQ(form->Control<QProgressBar>("Gauge")->value(), 0);
        EXPECT_EQ(Caption(*form, "ProgressInfo"), "Extrahiere ");
        EXPECT_TRUE(messages_.empty());
        ASSERT_TRUE(form->close());
    }
}

TEST_F(PreparationRunTest, ADamagedGameIsReportedAndTheWindowComesBack) {
    // No archive with a readable assets.xml: the older copy is gone, the newer archive damaged.
    const fs::path game = sandbox_ / "damaged";
    fs::copy(kSampleGame, game, fs::copy_options::recursive);
    fs::remove(game / "maindata" / "data25.rda");
    test::WriteBytes(game / "maindata" / "data27.rda", std::string(4096, 'x'));

    auto form = StartOver(game);
    Activate(*form);
    const Files before = Snapshot(form->Folders().XmlFolder);
    Answerer answer(*form, "OKBtn");
    RunWatch watch(*form);
    form->ResetBtnClick();

    // The damaged archive and every guarded step that needs assets.xml reported its failure
    // and the run went on to the next; the error that no step handles ended the run and was
    // shown once; the run's summary came last.
    EXPECT_GE(Count(messages_, kStepFailureCaption), 3) << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(
        messages_.front().text.startsWith("Das Spielarchiv data27.rda ist beschädigt. Prüfen Sie die "
                                          "Spieldateien im Launcher"))
        << ::testing::PrintToString(MessageTexts());
    for (const SystemMessage& m : messages_) EXPECT_FALSE(m.text.contains("Error")) << m.text.toStdString();
    EXPECT_EQ(messages_.back().caption, QString::fromUtf8(kProgramTitle));
    EXPECT_TRUE(messages_.back().text.startsWith("Die Datenvorbereitung ist fehlgeschlagen;"));
    EXPECT_GT(watch.turns, 0);
    EXPECT_TRUE(watch.faults.empty()) << ::testing::PrintToString(watch.faults);
    ExpectUnlocked(*form);
    EXPECT_TRUE(Snapshot(form->Folders().XmlFolder) == before) << "a data file was replaced";
    EXPECT_TRUE(form->SampleDataShown());
    EXPECT_EQ(Caption(*form, "SelectedGUIDLabel"), "112548");
    EXPECT_TRUE(form->close());
}

// Each archive is named once with the system's reason, and the run ends failed.
TEST_F(PreparationRunTest, AnExtractorThatCannotStartFailsTheRunWithTheSystemsText) {
    auto form = StartOver(kSampleGame);
    const fs::path bin = form->Folders().BinFolder;
    fs::remove_all(bin);
    test::WriteBytes(bin / "cb7.bms", "script without its program");
    Activate(*form);
    const Files before = Snapshot(form->Folders().DataRoot / dataset::kXmlFolder);
    Answerer answer(*form, "OKBtn");
    form->ResetBtnClick();

#ifdef _WIN32
    const QString systemsText = QString::fromStdString(platform::windows::SystemErrorText(ERROR_FILE_NOT_FOUND));
#else
    const QString systemsText = QString::fromLocal8Bit(std::strerror(ENOENT)) + ".";
#endif
    QStringList archives;
    for (const SystemMessage& m : messages_) {
        if (m.caption != kStepFailureCaption || !m.text.startsWith("Das Archiv ")) continue;
        archives << m.text.section(' ', 2, 2);
        EXPECT_TRUE(m.text.contains(": " + systemsText))
            << m.text.toStdString();
        EXPECT_TRUE(
            m.text.endsWith("Installieren Sie Orvelin neu: das Programm fehlt in seinen Dateien oder darf "
                            "nicht starten."))
            << m.text.toStdString();
    }
    EXPECT_EQ(archives,
              QStringList({"data24.rda", "data25.rda", "data26.rda", "data27.rda", "data2.rda", "data10.rda"}))
        << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(messages_.back().text.startsWith("Die Datenvorbereitung ist fehlgeschlagen;"));
    EXPECT_TRUE(Snapshot(form->Folders().DataRoot / dataset::kXmlFolder) == before);
    ExpectUnlocked(*form);
}

TEST_F(PreparationRunTest, SampleDataIsOfferedForReadingOnceAfterTheFirstActivation) {
    const struct {
        bool offer;
        bool gameData;
        int asked;
    } cases[] = {{true, false, 1}, {true, true, 0}, {false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offer " << c.offer << ", game data " << c.gameData);
        auto form = StartOver(kSampleGame, c.offer);
        if (c.gameData) dataset::WriteGameOrigin(form->Folders().XmlFolder, {});
        Answerer answer(*form, "AbortBtn");
        Activate(*form);
        for (int i = 0; i < 10; ++i) test::Settle();  // also the activation after the box closed
        EXPECT_EQ(answer.questions.size(), c.asked);
        if (c.asked) {
            EXPECT_EQ(answer.questions[0], Shown(FirstStartText()));
        }
        ExpectUnlocked(*form);  // "Abbrechen" keeps the sample data and the window
        ASSERT_TRUE(form->close());
    }
}

// A player who answered "Abbrechen" to the question the first start asked by itself is not
// asked again at the next start; the button and the title still tell that the game's data
// is missing, and the button still asks.
TEST_F(PreparationRunTest, AnOfferDeclinedAtTheFirstStartIsNotRepeated) {
    const fs::path record = platform::ProgramRecord::ForUser(sandbox_.Roots()).File();
    {
        auto form = StartOver(kSampleGame, true);
        Answerer answer(*form, "AbortBtn");
        Activate(*form);
        for (int i = 0; i < 10; ++i) test::Settle();
        ASSERT_EQ(answer.questions.size(), 1);
        EXPECT_EQ(answer.questions[0], Shown(FirstStartText()));
        ExpectUnlocked(*form);
        ASSERT_TRUE(form->close());
    }
    const std::string remembered = platform::ProgramRecord(record).Read(platform::kDataOfferDeclined);
    EXPECT_FALSE(remembered.empty());
    // The record's own values are still there beside it.
    EXPECT_FALSE(platform::ProgramRecord(record).Read(platform::kGameLocation).empty());

    auto form = StartOver(kSampleGame, true);
    Answerer answer(*form, "AbortBtn");
    Activate(*form);
    for (int i = 0; i < 10; ++i) test::Settle();
    EXPECT_TRUE(answer.questions.empty());
    EXPECT_TRUE(form->SampleDataShown());
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(kSampleDataTitle));
    const QWidget* reset = form->Control("ResetBtn");
    EXPECT_TRUE(reset->isVisible() && reset->isEnabled());
    EXPECT_EQ(reset->geometry(), QRect(24, 819, 300, 35));

    form->Control<QPushButton>("ResetBtn")->click();
    ASSERT_EQ(answer.questions.size(), 1);
    EXPECT_EQ(answer.questions[0], Shown(RereadText()));
    EXPECT_EQ(platform::ProgramRecord(record).Read(platform::kDataOfferDeclined), remembered);
    ExpectUnlocked(*form);
}

}  // namespace
}  // namespace orv::app
