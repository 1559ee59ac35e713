// The window after a game update: two versions of a small game (the update the changes tests
// know: one value, one cost amount, one description changed, one item more and one less at
// the crafter) prepared one after the other into one working root, so that the first becomes
// the previous data set. The window compares them once per load: the line above the list,
// the marks on the tiles, "Nur Änderungen", the removed items and the old values on the panel,
// in agreement with `orvelin-cli changes`.
#include <QDialog>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <set>

#include "app/changes_line.h"
#include "app/message_form.h"
#include "app/panel_view.h"
#include "app/removed_items.h"
#include "app/tile_grid.h"
#include "dataset/names.h"
#include "dataset/sets.h"
#include "edited_game.h"
#include "find_fixture.h"
#include "platform/tools_install.h"
#include "tests/support/scratch_folder.h"

namespace orv::app {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The first run's stamp, fixed so that the line reads the same on any day.
constexpr const char* kFirstStamp = "game\r\nmade 2024-03-05T14:07:09Z\r\nversion 17.1.1234.5678\r\n";
constexpr const char* kSummary =
    "Seit 05.03.2024 (Spielversion 17.1.1234.5678 → 17.2.0.1): 1 neu, 3 geändert, 1 entfernt";
const std::set<QString> kNew{"Item191000"};
const std::set<QString> kChanged{"Item112366", "Item112374", "Item112548"};

struct CliRun {
    int exitCode = -1;
    std::string out, err;
};

CliRun RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(ORVELIN_CLI, arguments);
    if (!cli.waitForFinished(300000)) return {};
    return {cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1, cli.readAllStandardOutput().toStdString(),
            cli.readAllStandardError().toStdString()};
}

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

class UpdateTest : public test::FindTest {
protected:
    // Game A and game B (A after the update); "first" holds A's data set, "updated" B's with
    // A's as its previous set.
    static void SetUpTestSuite() {
        test::FindTest::SetUpTestSuite();
        scratch_ = new orv::test::ScratchFolder("orvelin-update");
        integration::WriteEditedGame(Game("A"), [](samplegame::SampleSources&) {});
        integration::WriteEditedGame(Game("B"), integration::SampleUpdate, integration::kUpdateVersion);
        const fs::path updated = *scratch_ / "updated";
        prepared_ = Prepare("A", updated);
        fs::create_directories(*scratch_ / "first");
        fs::copy(updated / dataset::kDataRoot, *scratch_ / "first" / dataset::kDataRoot, fs::copy_options::recursive);
        prepared_ = prepared_ && Prepare("B", updated);
        test::WriteBytes(PreviousXml("updated") / dataset::kOriginFile, kFirstStamp);
    }
    static void TearDownTestSuite() { delete scratch_; }
    void SetUp() override { ASSERT_TRUE(prepared_); }

    static fs::path Game(const char* which) { return *scratch_ / (std::string("game ") + which); }
    static fs::path PreviousXml(const char* data) {
        return dataset::PreviousSet(*scratch_ / data / dataset::kDataRoot).xml;
    }
    static bool Prepare(const char* game, const fs::path& root) {
        const CliRun run = RunCli({"prepare", "--game", Q(Game(game)), "--root", Q(root), "--quiet"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return run.exitCode == 0;
    }

    fs::path WorkingRoot() const { return sandbox_.Roots().workingRoot; }
    // Puts a copy of a prepared data root ("first", "updated") in the window's working root, in
    // place of the one there.
    void CopyData(const char* data) const {
        fs::remove_all(WorkingRoot() / dataset::kDataRoot);
        fs::create_directories(WorkingRoot());
        fs::copy(*scratch_ / data / dataset::kDataRoot, WorkingRoot() / dataset::kDataRoot, fs::copy_options::recursive);
    }
    void OpenOver(const char* data) {
        CopyData(data);
        form_ = Start();
        Activate(*form_);
    }

    QLabel* Line() const { return form_->Control<QLabel>("ChangesLine"); }
    // The tiles (of both regions, shown or not) that carry the mark.
    std::set<QString> Marked(const char* mark) const {
        std::set<QString> names;
        for (const QLabel* tile : form_->Tiles().Content()->findChildren<QLabel*>(QRegularExpression("^Item"))) {
            const auto* sign = tile->findChild<QLabel*>(QLatin1String(mark));
            if (sign && !sign->isHidden()) names.insert(tile->objectName());
        }
        return names;
    }
    // The items the list shows in either region.
    std::set<QString> ShownInBothRegions() const {
        std::set<QString> shown;
        for (const char* region : {"LocationArcticBtn", "LocationOldWorldBtn"}) {
            Button(region)->click();
            for (const QString& name : Shown()) shown.insert(name);
        }
        return shown;
    }
    // The old values the panel shows.
    QStringList OldValues() const {
        QStringList shown;
        for (const QLabel* l : form_->Panel().Content()->findChildren<QLabel*>(QRegularExpression("^Old")))
            if (l->isVisibleTo(form_->Panel().Content())) shown << l->objectName() + ": " + l->text();
        shown.sort();
        return shown;
    }

    static orv::test::ScratchFolder* scratch_;
    static bool prepared_;
};
orv::test::ScratchFolder* UpdateTest::scratch_ = nullptr;
bool UpdateTest::prepared_ = false;

TEST_F(UpdateTest, TheLineAboveTheListCountsTheChanges) {
    OpenOver("updated");
    ASSERT_TRUE(Line()->isVisible());
    EXPECT_EQ(Line()->text(), QString::fromUtf8(kSummary));
    // As wide as the list, which starts below it and still ends where it was laid out to.
    const QRect list = List()->geometry();
    EXPECT_EQ(Line()->geometry().left(), list.left());
    EXPECT_EQ(Line()->width(), list.width());
    EXPECT_EQ(Line()->geometry().top(), 13);
    EXPECT_LT(Line()->geometry().bottom(), list.top());
    EXPECT_EQ(list.bottom(), 13 + 800 - 1);
    // The whole text in its box, wrapped.
    EXPECT_GE(Line()->height(), Line()->heightForWidth(Line()->width()));
    EXPECT_TRUE(messages_.empty());
}

TEST(ChangesSummaryTest, UnknownDatesAndVersionsSaySo) {
    browser::DataSetChanges changes;
    changes.added = {{"1", "a"}, {"2", "b"}};
    changes.removed = {{"3", "c"}};
    const struct {
        dataset::DataSetStamp before, now;
        const char* text;
    } cases[] = {
        {{"2024-12-24T12:00:00Z", "1.2.3.4"},
         {"2025-01-02T12:00:00Z", "1.3.0.0"},
         "Seit 24.12.2024 (Spielversion 1.2.3.4 → 1.3.0.0): 2 neu, 0 geändert, 1 entfernt"},
        // The version only where it changed.
        {{}, {}, "Seit unbekannt: 2 neu, 0 geändert, 1 entfernt"},
        {{"2024-12-24T12:00:00Z", "1.2.3.4"},
         {"2025-01-02T12:00:00Z", "1.2.3.4"},
         "Seit 24.12.2024: 2 neu, 0 geändert, 1 entfernt"},
        {{"gestern", "1.2.3.4"},
         {std::nullopt, "1.3.0.0"},
         "Seit unbekannt (Spielversion 1.2.3.4 → 1.3.0.0): 2 neu, 0 geändert, 1 entfernt"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChangesSummary(c.before, c.now, changes), QString::fromUtf8(c.text));
}

TEST_F(UpdateTest, MarksSitOnExactlyTheNewAndChangedTiles) {
    OpenOver("updated");
    EXPECT_EQ(Marked("NewMark"), kNew);
    EXPECT_EQ(Marked("ChangedMark"), kChanged);
    // A changed favourite shows both: the word in the lower left corner, the star in the upper
    // right one, each whole within the icon.
    ASSERT_TRUE(form_->ShowItem("112366"));
    form_->FavouriteBtnClick();
    const QLabel* tile = form_->Tiles().Content()->findChild<QLabel*>("Item112366");
    const auto* word = tile->findChild<QLabel*>("ChangedMark");
    const auto* star = tile->findChild<QLabel*>("FavouriteMark");
    ASSERT_TRUE(word && star);
    EXPECT_TRUE(word->isVisibleTo(tile) && star->isVisibleTo(tile));
    EXPECT_EQ(word->text(), QString::fromUtf8("Geändert"));
    EXPECT_FALSE(word->geometry().intersects(star->geometry()));
    for (const QLabel* sign : {word, star}) EXPECT_TRUE(QRect(0, 0, 64, 64).contains(sign->geometry()));
    EXPECT_EQ(word->geometry().bottomLeft(), QPoint(0, 63));
    EXPECT_GE(word->contentsRect().width(), word->fontMetrics().horizontalAdvance(word->text()));
    const auto* neu = form_->Tiles().Content()->findChild<QLabel*>("Item191000")->findChild<QLabel*>("NewMark");
    EXPECT_EQ(neu->text(), "Neu");
}

TEST_F(UpdateTest, OnlyChangesShowsTheAddedAndChangedItemsAndIsKept) {
    OpenOver("updated");
    QPushButton* only = Button("ChangesOnlyBtn");
    ASSERT_TRUE(only->isVisible());
    EXPECT_EQ(only->text(), QString::fromUtf8("Nur Änderungen"));
    only->click();
    std::set<QString> expected = kChanged;
    expected.insert(kNew.begin(), kNew.end());
    EXPECT_EQ(ShownInBothRegions(), expected);
    // With the other filters: both must let an item through.
    Search()->setText("112548");
    EXPECT_EQ(Shown(), test::Names({"112548"}));
    Search()->setText("112550");  // unchanged
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_TRUE(form_->Tiles().EmptyLabel()->isVisibleTo(List()));
    Search()->clear();

    Restart();
    EXPECT_TRUE(Button("ChangesOnlyBtn")->isChecked());
    EXPECT_EQ(ShownInBothRegions(), expected);
    Button("ChangesOnlyBtn")->click();
    EXPECT_GT(ShownInBothRegions().size(), expected.size());
}

TEST_F(UpdateTest, TheLineOpensTheRemovedItems) {
    OpenOver("updated");
    test::Click(Line(), QPoint(20, 10));
    auto* dialog = form_->findChild<QDialog*>("RemovedItemsDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const auto* list = dialog->findChild<QListWidget*>("RemovedItemsList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("112569  Tiefseegrabenbagger"));
    dialog->findChild<QPushButton*>("RemovedItemsCloseBtn")->click();
    test::Settle();
    EXPECT_EQ(form_->findChild<QDialog*>("RemovedItemsDialog"), nullptr);

    const RemovedItemsDialog none(form_.get(), {});
    EXPECT_EQ(none.findChild<QListWidget*>("RemovedItemsList"), nullptr);
    EXPECT_EQ(none.findChild<QLabel*>("RemovedItemsText")->text(),
              QString::fromUtf8("Seit dem letzten Spielupdate ist kein Item weggefallen."));
}

TEST_F(UpdateTest, TheChangedItemsPanelShowsTheOldValues) {
    OpenOver("updated");
    const struct {
        const char* guid;
        QStringList old;
    } cases[] = {
        {"112366", {"OldProductivity: vorher: +25%"}},
        {"112374", {"OldProductAmountLAB_0: vorher: 10"}},
        {"112548", {QString::fromUtf8("OldInfoDescription: vorher: ") + QString::fromUtf8(integration::kOldText)}},
        {"191000", {}},
        {"112550", {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(form_->ShowItem(c.guid)) << c.guid;
        EXPECT_EQ(OldValues(), c.old) << c.guid;
        // Nothing of an old value is cut: its box holds its text, within the panel's width.
        for (const QLabel* l : form_->Panel().Content()->findChildren<QLabel*>(QRegularExpression("^Old"))) {
            if (!l->isVisibleTo(form_->Panel().Content())) continue;
            const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->fontMetrics().height();
            EXPECT_GE(l->height(), needed) << l->objectName().toStdString();
            if (!l->wordWrap()) {
                EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
            }
            const QRect onPanel(l->mapTo(form_->Panel().Content(), QPoint(0, 0)), l->size());
            EXPECT_LE(onPanel.right(), 456) << l->objectName().toStdString();
        }
    }
}

std::vector<std::string> Guids(const std::vector<browser::ItemRef>& items) {
    std::vector<std::string> guids;
    for (const browser::ItemRef& item : items) guids.push_back(item.guid);
    return guids;
}

TEST_F(UpdateTest, TheCommandLineFindsWhatTheWindowFinds) {
    OpenOver("updated");
    const browser::DataSetChanges* changes = form_->Changes();
    ASSERT_NE(changes, nullptr);
    const CliRun run = RunCli({"changes", "--root", Q(WorkingRoot()), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json json = Json::parse(run.out, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << run.out;
    EXPECT_EQ(json["added"].get<std::vector<std::string>>(), Guids(changes->added));
    EXPECT_EQ(json["removed"].get<std::vector<std::string>>(), Guids(changes->removed));
    ASSERT_EQ(json["changed"].size(), changes->changed.size());
    for (std::size_t i = 0; i < changes->changed.size(); ++i) {
        const browser::ChangedItem& item = changes->changed[i];
        EXPECT_EQ(json["changed"][i]["guid"], item.item.guid);
        EXPECT_EQ(json["changed"][i]["name"], item.item.name);
        ASSERT_EQ(json["changed"][i]["lines"].size(), item.lines.size()) << item.item.guid;
        for (std::size_t l = 0; l < item.lines.size(); ++l) {
            const Json& line = json["changed"][i]["lines"][l];
            EXPECT_EQ(line["control"], item.lines[l].control);
            EXPECT_EQ(line["caption"], item.lines[l].caption);
            EXPECT_EQ(line["old"], item.lines[l].oldValue);
            EXPECT_EQ(line["new"], item.lines[l].newValue);
        }
    }
    EXPECT_EQ(Guids(changes->added), std::vector<std::string>{"191000"});
    EXPECT_EQ(Guids(changes->removed), std::vector<std::string>{"112569"});
}

// Without a previous set, or with one that cannot be read, the window is as it always was:
// no line, no marks, no switch, the old values nowhere, and not a word to the player.
TEST_F(UpdateTest, NoPreviousSetOrABrokenOneShowsNothing) {
    const struct {
        const char* what;
        std::function<void(const fs::path& previousXml)> edit;
    } cases[] = {
        {"no previous set", [](const fs::path& xml) { fs::remove_all(xml.parent_path()); }},
        {"a broken short list",
         [](const fs::path& xml) { test::WriteBytes(xml / dataset::kShortItemFile, "<Itemlist"); }},
        {"no item store", [](const fs::path& xml) { fs::remove(xml / dataset::kItemStoreFile); }},
        // The start unpacks the sample data over a set it takes for an older copy of it; the
        // previous set stays, but the sample data is no game version to compare with.
        {"the sample data shown",
         [](const fs::path& xml) {
             test::WriteBytes(xml.parent_path().parent_path() / dataset::kXmlFolder / dataset::kOriginFile,
                              "default 0\r\n");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CopyData("updated");
        c.edit(dataset::PreviousSet(WorkingRoot() / dataset::kDataRoot).xml);
        if (form_) {
            Restart();
        } else {
            form_ = Start();
            Activate(*form_);
        }
        EXPECT_EQ(form_->Changes(), nullptr);
        EXPECT_TRUE(Line()->isHidden());
        EXPECT_EQ(List()->geometry(), QRect(219, 13, 442, 800));
        EXPECT_TRUE(Marked("NewMark").empty());
        EXPECT_TRUE(Marked("ChangedMark").empty());
        EXPECT_TRUE(Button("ChangesOnlyBtn")->isHidden());
        // A switch left on from an earlier start narrows nothing while it is not offered.
        Button("ChangesOnlyBtn")->setChecked(true);
        EXPECT_GT(ShownInBothRegions().size(), 4u);
        Button("ChangesOnlyBtn")->setChecked(false);
        ASSERT_TRUE(form_->ShowItem("112366"));
        EXPECT_TRUE(OldValues().isEmpty());
        EXPECT_TRUE(messages_.empty());
    }
}

// Confirms the program's message box whenever it stands.
class Confirmer {
public:
    explicit Confirmer(TMainForm& form) {
        QObject::connect(&timer_, &QTimer::timeout, [&form] {
            TMessageForm& box = form.MessageForm();
            if (box.isVisible()) box.Control<QPushButton>("OKBtn")->click();
        });
        timer_.start(5);
    }

private:
    QTimer timer_;
};

// The window's own preparation run over the updated game keeps the data it replaces and
// compares the new data with it as it reloads.
TEST_F(UpdateTest, APreparationRunComparesAnew) {
    CopyData("first");
    MainFormOptions o = Options();
    o.game = Game("B");
    o.roots.toolDirs = platform::ToolDirs(ORVELIN_RUNTIME_DIR);
    form_ = std::make_unique<TMainForm>(std::move(o));
    ASSERT_TRUE(form_->Started());
    Activate(*form_);
    EXPECT_TRUE(Line()->isHidden());

    const Confirmer confirm(*form_);
    form_->ResetBtnClick();
    test::Settle();
    ASSERT_TRUE(Line()->isVisible());
    EXPECT_TRUE(Line()->text().endsWith(
        QString::fromUtf8("(Spielversion 17.1.1234.5678 → 17.2.0.1): 1 neu, 3 geändert, 1 entfernt")))
        << Line()->text().toStdString();
    EXPECT_EQ(Marked("NewMark"), kNew);
    EXPECT_EQ(Marked("ChangedMark"), kChanged);
}

}  // namespace
}  // namespace orv::app
