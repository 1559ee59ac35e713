// Finding items in the window: the search column narrows and orders the list, the panel's star
// marks favourites, and an item's panel goes to the clipboard as `orvelin-cli` gives it.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <map>

#include "app/filter_column.h"
#include "app/message_form.h"
#include "app/panel_view.h"
#include "app/tile_grid.h"
#include "browser/item_list.h"
#include "platform/filter_record.h"
#include "platform/guid_list.h"
#include "platform/program_record.h"
#include "platform/tools_install.h"
#include "window_fixture.h"

namespace orv::app {
namespace {

namespace fs = std::filesystem;
using test::Item;

constexpr const char* kProductivity =
    "<FactoryUpgrade><ProductivityUpgrade><Value>20</Value><Percental>1</Percental></ProductivityUpgrade>"
    "</FactoryUpgrade>";

// Eight Old World items, three of them diving gear, and two Arctic ones.
std::vector<Item> DataSet() {
    return {
        {"112548", "Bergungskompass", "Moderate", "Rare", kProductivity},
        {"112550", "Werkmeisters Zollstock", "Moderate", "Uncommon"},
        {"112552", "Taucherglocke", "Moderate", "Rare"},
        {"112553", "Glücksbringer", "Moderate", "Epic", "", "icon_test", "Hafenmeisterei"},
        {"112554", "Große Taucherglocke", "Moderate", "Legendary"},
        {"112555", "Zollbuch", "Moderate"},
        {"112556", "Taucheranzug", "Moderate", "Rare"},
        {"112559", "Kapitänsmütze", "Moderate", "Epic", "", "icon_test", "Hafenmeisterei"},
        {"112551", "Polarlaterne", "Arctic", "Legendary"},
        {"112557", "Taucherlampe", "Arctic"},
    };
}

QStringList Names(std::initializer_list<const char*> guids) {
    QStringList names;
    for (const char* guid : guids) names << QString("Item%1").arg(guid);
    return names;
}

// The square a tile draws its 64-pixel icon in: its top left corner.
QRect IconSquare(const QWidget* tile) { return QRect(tile->pos(), QSize(64, 64)); }

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

class FindTest : public test::WindowTest {
protected:
    // The window over the small data set, or over the default data with `defaults`.
    void Open(bool defaults = false) {
        form_ = defaults ? Start() : Start(DataSet());
        Activate(*form_);
    }
    // Ends the window as the player does and starts the next run over the same folders (this
    // process still holds the last run's single-instance lock).
    void Restart() {
        ASSERT_TRUE(form_->close());
        form_.reset();
        MainFormOptions next = Options();
        next.roots.runtimeDir = sandbox_ / ("run" + std::to_string(++restarts_));
        form_ = std::make_unique<TMainForm>(next);
        ASSERT_TRUE(form_->Started());
        Activate(*form_);
    }

    QLineEdit* Search() const { return form_->Filters().SearchField(); }
    QComboBox* Box(const char* name) const { return form_->Control<QComboBox>(name); }
    QPushButton* Button(const char* name) const { return form_->Control<QPushButton>(name); }
    QWidget* List() const { return form_->Control("ItemScrollBox"); }
    void Choose(const char* box, const QString& word) const {
        const int index = Box(box)->findData(word);
        ASSERT_GE(index, 0) << box << " offers no " << word.toStdString();
        Box(box)->setCurrentIndex(index);
    }
    QString Chosen(const char* box) const { return Box(box)->currentData().toString(); }
    QStringList Shown() const {
        QStringList names;
        for (const QLabel* tile : form_->Tiles().ShownTiles()) names << tile->objectName();
        return names;
    }
    // The shown tiles stand where the tile rule puts the n-th tile of a list; every other
    // tile is hidden.
    void ExpectTileRule() const {
        const std::vector<QLabel*> shown = form_->Tiles().ShownTiles();
        for (std::size_t n = 0; n < shown.size(); ++n) {
            const browser::TilePlace place = browser::PlaceOfTile(n);
            EXPECT_EQ(shown[n]->geometry(), QRect(place.left, place.top, 70, 70)) << shown[n]->objectName().toStdString();
            EXPECT_TRUE(shown[n]->isVisibleTo(form_.get())) << shown[n]->objectName().toStdString();
        }
        int visible = 0;
        for (const QLabel* tile : form_->Tiles().Content()->findChildren<QLabel*>(QRegularExpression("^Item")))
            visible += tile->isVisibleTo(form_.get()) ? 1 : 0;
        EXPECT_EQ(visible, static_cast<int>(shown.size()));
    }
    fs::path Record() const { return platform::ProgramRecord::ForUser(sandbox_.Roots()).File(); }
    bool Marked(const char* guid) const {
        const QWidget* mark = form_->Tiles().Content()->findChild<QWidget*>(QString("Item%1").arg(guid))->findChild<QWidget*>(
            "FavouriteMark");
        return mark && !mark->isHidden();
    }

    std::unique_ptr<TMainForm> form_;
    int restarts_ = 0;
};

TEST_F(FindTest, TypingNarrowsTheListLetterByLetterAndEscShowsAllAgain) {
    Open();
    QTest::keyClick(List(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), Search());
    EXPECT_EQ(Search()->placeholderText(), QStringLiteral("Suchen …"));
    for (const char letter : std::string("taucher")) {
        QTest::keyClick(Search(), letter);
        ExpectTileRule();
    }
    EXPECT_EQ(Shown(), Names({"112552", "112554", "112556"}));
    EXPECT_EQ(Tile(*form_, "112556")->pos(), QPoint(152, 0));
    EXPECT_EQ(Caption(*form_, "ItemCountLabel"), "3 von 8 Items");

    QTest::keyClick(Search(), Qt::Key_Escape);
    EXPECT_TRUE(Search()->text().isEmpty());
    EXPECT_EQ(Shown(), Names({"112548", "112550", "112552", "112553", "112554", "112555", "112556", "112559"}));
    ExpectTileRule();
    EXPECT_EQ(Caption(*form_, "ItemCountLabel"), "8 von 8 Items");
    // Esc clears the search wherever the keys are.
    Search()->setText("glocke");
    EXPECT_EQ(Shown().size(), 2);
    QTest::keyClick(List(), Qt::Key_Escape);
    EXPECT_EQ(Shown().size(), 8);
}

TEST_F(FindTest, ThePanelKeepsItsItemAndTheFrameMovesOverTheShownTilesOnly) {
    Open();
    QTest::keyClicks(Search(), "taucher");
    EXPECT_EQ(Caption(*form_, "SelectedGUIDLabel"), "112548");  // its tile is hidden, the panel stays
    EXPECT_EQ(Caption(*form_, "ItemName"), "Bergungskompass");
    const QFrame* frame = form_->Tiles().SelectionFrame();
    EXPECT_FALSE(frame->isVisibleTo(form_.get()));

    const struct {
        Qt::Key key;
        const char* guid;
    } steps[] = {{Qt::Key_Right, "112552"}, {Qt::Key_Right, "112554"}, {Qt::Key_Right, "112556"},
                 {Qt::Key_Right, "112556"}, {Qt::Key_Down, "112556"},  {Qt::Key_Home, "112552"},
                 {Qt::Key_End, "112556"},   {Qt::Key_Left, "112554"}};
    for (const auto& step : steps) {
        QTest::keyClick(List(), step.key);
        EXPECT_EQ(form_->Browser().SelectedGuid(), step.guid) << step.key;
        EXPECT_TRUE(frame->isVisibleTo(form_.get()));
        EXPECT_EQ(frame->geometry(), IconSquare(Tile(*form_, step.guid))) << step.key;
    }
    // Showing every item again puts the frame on the tile's place in the whole list.
    Search()->clear();
    EXPECT_EQ(frame->geometry(), QRect(296, 0, 64, 64));
    QTest::keyClick(List(), Qt::Key_Left);
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112553");
}

TEST_F(FindTest, NoMatchSaysSoInTheList) {
    Open();
    QTest::keyClicks(Search(), "xyzzy");
    EXPECT_TRUE(Shown().isEmpty());
    const QLabel* empty = form_->Tiles().EmptyLabel();
    EXPECT_TRUE(empty->isVisibleTo(form_.get()));
    EXPECT_EQ(empty->text(), "Keine Items gefunden");
    EXPECT_EQ(Caption(*form_, "ItemCountLabel"), "0 von 8 Items");
    EXPECT_EQ(Caption(*form_, "SelectedGUIDLabel"), "112548");
    // A click on the words is a click on the list's background.
    test::Click(form_->Tiles().Content(), empty->geometry().center());
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112548");

    Search()->clear();
    EXPECT_FALSE(empty->isVisibleTo(form_.get()));
    Choose("PlaceFilter", "Hafenmeisterei");
    form_->Control<QPushButton>("LocationArcticBtn")->click();  // no Arctic item serves there
    EXPECT_TRUE(empty->isVisibleTo(form_.get()));
    EXPECT_EQ(Caption(*form_, "ItemCountLabel"), "0 von 2 Items");
}

TEST_F(FindTest, DropDownsOfferTheDataWordsWithTheirCounts) {
    Open();
    const auto entries = [this](const char* box) {
        QStringList texts;
        for (int i = 0; i < Box(box)->count(); ++i) texts << Box(box)->itemText(i);
        return texts;
    };
    EXPECT_EQ(entries("RarityFilter"), QStringList({"alle", QStringLiteral("Gewöhnlich (1)"), QStringLiteral("Ungewöhnlich (1)"),
                                                    "Selten (3)", "Episch (2)", QStringLiteral("Legendär (1)")}));
    EXPECT_EQ(entries("PlaceFilter"), QStringList({"alle", "Bergungsschiff (6)", "Hafenmeisterei (2)"}));
    EXPECT_EQ(entries("SortOrder"), QStringList({"Listenreihenfolge", "Name", "Seltenheit", "Verkaufspreis"}));
    for (const char* caption : {"RarityFilterLabel", "PlaceFilterLabel", "EffectFilterLabel"})
        EXPECT_FALSE(Caption(*form_, caption).isEmpty()) << caption;
    EXPECT_EQ(Caption(*form_, "RarityFilterLabel"), "Seltenheit");
    EXPECT_EQ(Caption(*form_, "PlaceFilterLabel"), "Einsatzort");
    EXPECT_EQ(Caption(*form_, "EffectFilterLabel"), "Wirkung");
    EXPECT_EQ(Button("FavouritesOnlyBtn")->text(), "Nur Favoriten");

    // Each count is what its word would show with the other choices kept; the search and the
    // region count too.
    Search()->setText("glocke");
    EXPECT_EQ(entries("RarityFilter"), QStringList({"alle", QStringLiteral("Gewöhnlich (0)"), QStringLiteral("Ungewöhnlich (0)"),
                                                    "Selten (1)", "Episch (0)", QStringLiteral("Legendär (1)")}));
    Choose("RarityFilter", "Selten");
    EXPECT_EQ(entries("PlaceFilter"), QStringList({"alle", "Bergungsschiff (1)", "Hafenmeisterei (0)"}));
    EXPECT_EQ(Shown(), Names({"112552"}));

    Search()->clear();
    Choose("RarityFilter", "");
    Choose("SortOrder", "name");
    EXPECT_EQ(Shown(), Names({"112548", "112553", "112554", "112559", "112556", "112552", "112550", "112555"}));
    ExpectTileRule();
    Choose("SortOrder", "rarity");
    EXPECT_EQ(Shown().first(), "Item112555");  // the one without a rarity: Gewöhnlich
    EXPECT_EQ(Shown().last(), "Item112554");
}

TEST_F(FindTest, FiltersStayAcrossARegionSwitchAndARestart) {
    Open();
    Choose("RarityFilter", QStringLiteral("Legendär"));
    EXPECT_EQ(Shown(), Names({"112554"}));
    Button("LocationArcticBtn")->click();
    EXPECT_EQ(Chosen("RarityFilter"), QStringLiteral("Legendär"));
    EXPECT_EQ(Shown(), Names({"112551"}));
    EXPECT_EQ(Caption(*form_, "ItemCountLabel"), "1 von 2 Items");
    QTest::keyClicks(Search(), "glocke");
    Choose("SortOrder", "price");
    EXPECT_TRUE(Shown().isEmpty());  // no Arctic item is a bell
    Button("LocationOldWorldBtn")->click();
    EXPECT_EQ(Shown(), Names({"112554"}));
    EXPECT_EQ(Search()->text(), "glocke");

    Restart();
    EXPECT_EQ(Search()->text(), "glocke");
    EXPECT_EQ(Chosen("RarityFilter"), QStringLiteral("Legendär"));
    EXPECT_EQ(Chosen("SortOrder"), "price");
    EXPECT_EQ(Chosen("PlaceFilter"), "");
    EXPECT_EQ(Shown(), Names({"112554"}));
    const platform::FilterRecord kept = platform::ReadFilterRecord(Record());
    EXPECT_EQ(kept.rarity, "Legendär");
    EXPECT_EQ(kept.search, "glocke");
}

// Of a long list only the rows in and near the visible part stand shown; scrolling and the
// keys bring the others, each at the place the tile rule gives it.
TEST_F(FindTest, ALongListShowsTheTilesNearItsVisiblePart) {
    std::vector<Item> many;
    for (int i = 0; i < 300; ++i) many.push_back({std::to_string(200000 + i), "Ding " + std::to_string(i)});
    form_ = Start(many);
    Activate(*form_);
    const std::vector<QLabel*> tiles = form_->Tiles().ShownTiles();
    ASSERT_EQ(tiles.size(), 300u);
    const auto* box = form_->Control<QScrollArea>("ItemScrollBox");
    QScrollBar* bar = box->verticalScrollBar();
    const auto expectBand = [&] {
        const int top = bar->value(), bottom = top + box->viewport()->height(), margin = TileGrid::kBandMargin;
        for (std::size_t n = 0; n < tiles.size(); ++n) {
            const browser::TilePlace place = browser::PlaceOfTile(n);
            EXPECT_EQ(tiles[n]->pos(), QPoint(place.left, place.top)) << n;
            if (place.top + 70 > top && place.top < bottom) EXPECT_TRUE(tiles[n]->isVisibleTo(form_.get())) << n;
            if (place.top + 70 <= top - margin || place.top >= bottom + margin) EXPECT_TRUE(tiles[n]->isHidden()) << n;
        }
    };
    expectBand();
    for (const int value : {bar->maximum() / 2, bar->maximum(), 24}) {
        bar->setValue(value);
        expectBand();
    }
    QTest::keyClick(List(), Qt::Key_End);
    EXPECT_EQ(form_->Browser().SelectedGuid(), "200299");
    EXPECT_TRUE(tiles.back()->isVisibleTo(form_.get()));
    expectBand();
    test::Click(tiles[290], QPoint(30, 30));
    EXPECT_EQ(form_->Browser().SelectedGuid(), "200290");
}

// A word the data no longer offers leaves its filter at "alle" and waits in the record until
// the player chooses another.
TEST_F(FindTest, AKeptWordTheDataDoesNotOfferFiltersNothing) {
    Open();
    platform::WriteFilterRecord(Record(), {"", "Mythisch", "", "", "name", false});
    Restart();
    EXPECT_EQ(Chosen("RarityFilter"), "");
    EXPECT_EQ(Chosen("SortOrder"), "name");
    EXPECT_EQ(Shown().size(), 8);
    Restart();
    EXPECT_EQ(platform::ReadFilterRecord(Record()).rarity, "Mythisch");  // nothing changed: nothing written
}

TEST_F(FindTest, AFavouriteIsMarkedOnItsTileAndSurvivesARestart) {
    Open();
    QPushButton* star = Button("FavouriteBtn");
    ASSERT_TRUE(star->isVisibleTo(form_.get()));
    EXPECT_FALSE(star->isChecked());
    EXPECT_EQ(star->toolTip(), "Als Favorit markieren");
    star->click();
    EXPECT_TRUE(star->isChecked());
    EXPECT_EQ(star->toolTip(), "Nicht mehr Favorit");
    EXPECT_TRUE(Marked("112548"));
    EXPECT_FALSE(Marked("112550"));
    EXPECT_EQ(platform::ReadFavourites(Record()), std::vector<std::string>{"112548"});

    test::Click(Tile(*form_, "112552"), QPoint(30, 30));
    EXPECT_FALSE(star->isChecked());
    star->click();
    Button("FavouritesOnlyBtn")->click();
    EXPECT_EQ(Shown(), Names({"112548", "112552"}));
    ExpectTileRule();

    Restart();
    star = Button("FavouriteBtn");
    EXPECT_TRUE(star->isChecked());  // the start item is one
    EXPECT_TRUE(Marked("112548"));
    EXPECT_TRUE(Marked("112552"));
    EXPECT_TRUE(Button("FavouritesOnlyBtn")->isChecked());
    EXPECT_EQ(Shown(), Names({"112548", "112552"}));
    star->click();  // unmarked: it leaves the list of favourites at once
    EXPECT_EQ(Shown(), Names({"112552"}));
    EXPECT_FALSE(Marked("112548"));
    EXPECT_EQ(platform::ReadFavourites(Record()), std::vector<std::string>{"112552"});
    EXPECT_EQ(Caption(*form_, "SelectedGUIDLabel"), "112548");
}

// A mark the record file cannot keep is told, and stands for this run.
TEST_F(FindTest, AFavouriteTheRecordCannotKeepIsTold) {
    Open();
    fs::remove(Record());
    fs::create_directories(Record());  // a folder where the file belongs: neither read nor written
    Button("FavouriteBtn")->click();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.startsWith("Der Favorit konnte nicht gespeichert werden: ")) << messages_[0].text.toStdString();
    EXPECT_TRUE(Button("FavouriteBtn")->isChecked());
    EXPECT_TRUE(Marked("112548"));
}

// What `orvelin-cli` prints from the same data folder.
std::string RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(ORVELIN_CLI, arguments);
    EXPECT_TRUE(cli.waitForFinished(60000));
    return cli.readAllStandardOutput().toStdString();
}

// The export's Markdown, one section per item ("## name (GUID)" up to the blank line before
// the next heading), by GUID.
std::map<std::string, std::string> ExportSections(const std::string& markdown) {
    std::map<std::string, std::string> sections;
    for (std::size_t at = markdown.find("## "); at != std::string::npos;) {
        const std::size_t end = std::min(markdown.find("\n## ", at), markdown.find("\n# ", at));
        const std::string section = markdown.substr(at, end == std::string::npos ? end : end - at);
        const std::size_t close = section.find(")\n");
        const std::size_t open = section.rfind('(', close);
        sections[section.substr(open + 1, close - open - 1)] = section;
        at = markdown.find("\n## ", at);
        if (at != std::string::npos) ++at;
    }
    return sections;
}

class CopyTest : public FindTest {
protected:
    void SetUp() override { Open(true); }
    QStringList Root() const { return {"--root", QString::fromStdString(form_->Folders().ProgramFolder.string())}; }
    std::vector<std::string> Guids() const {
        std::vector<std::string> guids;
        for (const char* region : {browser::kModerate, browser::kArctic})
            for (const browser::ItemTile& tile : form_->Browser().BuildItemList(region)) guids.push_back(tile.guid);
        return guids;
    }
    // Opens the context menu at `widget` and chooses an entry.
    static void ChooseFromMenu(QWidget* widget, const char* action) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu at " << widget->objectName().toStdString();
        QAction* entry = menu->findChild<QAction*>(action);
        ASSERT_NE(entry, nullptr) << action;
        entry->trigger();
        menu->close();
        test::Settle();
    }
};

TEST_F(CopyTest, CtrlCPutsWhatDescribePrintsOnTheClipboard) {
    std::vector<std::string> differ;
    for (const std::string& guid : Guids()) {
        ASSERT_TRUE(form_->ShowItem(guid));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
        const std::string described = RunCli(QStringList{"describe", QString::fromStdString(guid)} + Root());
        ASSERT_FALSE(described.empty()) << guid;
        if (ClipboardText().toStdString() != described) differ.push_back(guid);
    }
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

TEST_F(CopyTest, ContextMenusCopyTheirOwnItemAsTextOrMarkdown) {
    const std::map<std::string, std::string> sections =
        ExportSections(RunCli(QStringList{"export", "--format", "markdown"} + Root()));
    const std::vector<std::string> guids = Guids();
    ASSERT_EQ(sections.size(), guids.size());
    ASSERT_EQ(form_->Browser().SelectedGuid(), "112548");
    std::vector<std::string> differ;
    for (const std::string& guid : guids) {
        QWidget* tile = Tile(*form_, QString::fromStdString(guid));
        if (!tile) {  // an Arctic item
            Button("LocationArcticBtn")->click();
            tile = Tile(*form_, QString::fromStdString(guid));
        }
        ASSERT_NE(tile, nullptr) << guid;
        ChooseFromMenu(tile, "CopyMarkdownAction");
        if (ClipboardText().toStdString() != sections.at(guid)) differ.push_back(guid);
    }
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112548");  // a tile's menu copies, it does not select

    const std::string other = guids.back();
    ChooseFromMenu(Tile(*form_, QString::fromStdString(other)), "CopyTextAction");
    EXPECT_EQ(ClipboardText().toStdString(), RunCli(QStringList{"describe", QString::fromStdString(other)} + Root()));
    // Anywhere on the panel, its own item.
    ChooseFromMenu(form_->Panel().Widget("ItemName"), "CopyMarkdownAction");
    EXPECT_EQ(ClipboardText().toStdString(), sections.at("112548"));
    ChooseFromMenu(form_->Control("ItemPanel"), "CopyTextAction");
    EXPECT_EQ(ClipboardText().toStdString(), RunCli(QStringList{"describe", "112548"} + Root()));
}

// In the search field Ctrl+C copies what is selected there; with nothing selected, the item.
TEST_F(CopyTest, InTheSearchFieldCtrlCCopiesItsSelection) {
    Search()->setText("kompass");
    Search()->setFocus();
    Search()->selectAll();
    QTest::keyClick(Search(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "kompass");
    Search()->deselect();
    QTest::keyClick(Search(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText().toStdString(), RunCli(QStringList{"describe", "112548"} + Root()));
}

// The star stands at the panel's top right over every item and covers none of its texts, also
// while the panel scrolls beneath it.
TEST_F(CopyTest, TheStarStaysAtThePanelsTopRightAndCoversNothing) {
    QWidget* panel = form_->Control("ItemPanel");
    QPushButton* star = Button("FavouriteBtn");
    ASSERT_EQ(star->parentWidget(), panel);
    const QRect place = star->geometry();
    EXPECT_EQ(place.right(), panel->width() - 7);  // clear of the panel's 6-pixel scroll bar
    std::vector<std::string> covered;
    for (const std::string& guid : Guids()) {
        ASSERT_TRUE(form_->ShowItem(guid));
        QApplication::processEvents();
        QScrollBar* bar = form_->Panel().ScrollBox()->verticalScrollBar();
        for (const int value : {0, bar->maximum()}) {
            bar->setValue(value);
            EXPECT_EQ(star->geometry(), place);
            EXPECT_EQ(panel->childAt(place.center()), star) << guid;
            for (const QWidget* w : form_->Panel().Content()->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(panel)) continue;
                const QRect on(w->mapTo(panel, QPoint(0, 0)), w->size());
                if (on.intersects(place)) covered.push_back(guid + " " + w->objectName().toStdString());
            }
        }
    }
    EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
}

// The column fits between the region picture and the buttons' row, and every word in it reads
// whole: a drop-down may shorten its entry in the closed box, but its list shows it in full.
TEST_F(CopyTest, TheSearchColumnFitsAndCutsNoWord) {
    const QWidget* column = form_->Control("FilterColumn");
    EXPECT_EQ(column->geometry(), QRect(24, 470, 176, 340));
    EXPECT_LT(column->geometry().bottom(), form_->Control("ResetBtn")->y());
    EXPECT_GE(column->y(), form_->Control("LocationImage")->geometry().bottom());
    form_->Filters().ShowResult({std::vector<std::string>(2000), 2000, {}});  // the longest count line
    for (const QWidget* w : column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(QRect(QPoint(0, 0), column->size()).contains(w->geometry()));
        const QFontMetrics metrics(w->font());
        if (const auto* label = qobject_cast<const QLabel*>(w)) EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
        if (const auto* button = qobject_cast<const QPushButton*>(w))
            EXPECT_LE(metrics.horizontalAdvance(button->text()) + 8, button->width());
        if (const auto* field = qobject_cast<const QLineEdit*>(w))
            EXPECT_LE(metrics.horizontalAdvance(field->placeholderText()) + 8, field->width());
    }
    for (const char* name : {"RarityFilter", "PlaceFilter", "EffectFilter", "SortOrder"}) {
        SCOPED_TRACE(name);
        QComboBox* box = Box(name);
        const QFontMetrics metrics(box->view()->font());
        int widest = 0;
        for (int i = 0; i < box->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
        box->showPopup();
        test::Settle();
        EXPECT_GE(box->view()->viewport()->width(), widest + 8);
        box->hidePopup();
    }
}

// Favourites are kept by GUID: a preparation run that brings a new data set keeps them, and
// keeps the search column as the player left it.
class FindAfterPreparationTest : public FindTest {};

TEST_F(FindAfterPreparationTest, FavouritesAndFiltersSurviveAPreparationRun) {
    MainFormOptions o = Options();
    o.game = ORVELIN_SAMPLEGAME_DIR;
    o.roots.toolDirs = platform::ToolDirs(ORVELIN_RUNTIME_DIR);
    form_ = std::make_unique<TMainForm>(std::move(o));
    ASSERT_TRUE(form_->Started());
    Activate(*form_);
    Button("FavouriteBtn")->click();
    ASSERT_TRUE(form_->FavouriteItems().Contains("112548"));
    Button("FavouritesOnlyBtn")->click();
    ASSERT_EQ(Shown(), Names({"112548"}));

    // Answers the confirmation with "Start" whenever it stands, and looks at the column while
    // the run works: it goes with the list, which the progress panel replaces.
    QTimer answer;
    int looks = 0, columnShown = 0;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        TMessageForm& box = form_->MessageForm();
        if (box.isVisible()) box.Control<QPushButton>("OKBtn")->click();
        if (!form_->PreparationRunning()) return;
        ++looks;
        columnShown += form_->Control("FilterColumn")->isVisible() ? 1 : 0;
    });
    answer.start(0);
    form_->ResetBtnClick();
    answer.stop();
    ASSERT_FALSE(form_->SampleDataShown()) << "the run did not bring the game's data";
    EXPECT_GT(looks, 0);
    EXPECT_EQ(columnShown, 0);
    EXPECT_TRUE(form_->Control("FilterColumn")->isVisible());

    EXPECT_TRUE(form_->FavouriteItems().Contains("112548"));
    EXPECT_TRUE(Button("FavouriteBtn")->isChecked());
    EXPECT_TRUE(Button("FavouritesOnlyBtn")->isChecked());
    EXPECT_EQ(Shown(), Names({"112548"}));
    EXPECT_TRUE(Marked("112548"));
    EXPECT_EQ(platform::ReadFavourites(Record()), std::vector<std::string>{"112548"});
}

}  // namespace
}  // namespace orv::app
