// Finding items in the window: the search column narrows and orders the list, its choices
// are kept between runs, and the panel's star marks favourites.
#include <QApplication>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include "app/filter_column.h"
#include "app/message_form.h"
#include "app/panel_view.h"
#include "app/tile_grid.h"
#include "browser/item_list.h"
#include "find_fixture.h"
#include "platform/filter_record.h"
#include "platform/guid_list.h"
#include "platform/tools_install.h"

namespace orv::app {
namespace {

namespace fs = std::filesystem;
using test::IconSquare;
using test::Item;
using test::Names;

using FindTest = test::FindTest;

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

// The panel shows only an item the list shows: when its item leaves the list, the list's first
// takes its place, and the frame stands on it.
TEST_F(FindTest, ThePanelFollowsTheListAndTheFrameMovesOverTheShownTilesOnly) {
    Open();
    QTest::keyClicks(Search(), "taucher");
    EXPECT_EQ(Caption(*form_, "SelectedGUIDLabel"), "112552");
    const QFrame* frame = form_->Tiles().SelectionFrame();
    EXPECT_TRUE(frame->isVisibleTo(form_.get()));
    EXPECT_EQ(frame->geometry(), IconSquare(Tile(*form_, "112552")));

    const struct {
        Qt::Key key;
        const char* guid;
    } steps[] = {{Qt::Key_Right, "112554"}, {Qt::Key_Right, "112556"}, {Qt::Key_Right, "112556"},
                 {Qt::Key_Down, "112556"},  {Qt::Key_Home, "112552"},  {Qt::Key_End, "112556"},
                 {Qt::Key_Left, "112554"}};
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
    // Nothing listed, nothing on the panel but the words that say so.
    EXPECT_EQ(form_->Browser().SelectedGuid(), "");
    EXPECT_TRUE(form_->Control("NoItemLabel")->isVisibleTo(form_.get()));
    EXPECT_EQ(Caption(*form_, "NoItemLabel"), QStringLiteral("Kein Item ausgewählt"));
    EXPECT_FALSE(form_->Panel().Widget("ItemName")->isVisibleTo(form_.get()));
    EXPECT_FALSE(Button("FavouriteBtn")->isVisibleTo(form_.get()));
    // A click on the words is a click on the list's background.
    test::Click(form_->Tiles().Content(), empty->geometry().center());
    EXPECT_EQ(form_->Browser().SelectedGuid(), "");

    Search()->clear();
    EXPECT_FALSE(empty->isVisibleTo(form_.get()));
    EXPECT_EQ(form_->Browser().SelectedGuid(), "112548");  // the list's first
    EXPECT_FALSE(form_->Control("NoItemLabel")->isVisibleTo(form_.get()));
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
    EXPECT_EQ(entries("RarityFilter"),
              QStringList({"alle", QStringLiteral("Gewöhnlich (1)"), QStringLiteral("Ungewöhnlich (1)"), "Selten (3)",
                           "Episch (2)", QStringLiteral("Legendär (1)")}));
    EXPECT_EQ(entries("PlaceFilter"), QStringList({"alle", "Bergungsschiff (6)", "Hafenmeisterei (2)"}));
    EXPECT_EQ(entries("SortOrder"),
              QStringList({"Listenreihenfolge", "Name", "Seltenheit", "Verkaufspreis", "nach Wirkung"}));
    for (const char* caption : {"RarityFilterLabel", "PlaceFilterLabel", "EffectFilterLabel"})
        EXPECT_FALSE(Caption(*form_, caption).isEmpty()) << caption;
    EXPECT_EQ(Caption(*form_, "RarityFilterLabel"), "Seltenheit");
    EXPECT_EQ(Caption(*form_, "PlaceFilterLabel"), "Einsatzort");
    EXPECT_EQ(Caption(*form_, "EffectFilterLabel"), "Wirkung");
    EXPECT_EQ(Button("FavouritesOnlyBtn")->text(), "Nur Favoriten");

    // Each count is what its word would show with the other choices kept; the search and the
    // region count too.
    Search()->setText("glocke");
    EXPECT_EQ(entries("RarityFilter"),
              QStringList({"alle", QStringLiteral("Gewöhnlich (0)"), QStringLiteral("Ungewöhnlich (0)"), "Selten (1)",
                           "Episch (0)", QStringLiteral("Legendär (1)")}));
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

// With an effect chosen the order "nach Wirkung" is offered: the largest first, each tile with its
// value; without an effect the list's order comes back and the values go.
TEST_F(FindTest, AnEffectOrdersTheListByItsSizeAndTheTilesShowIt) {
    Open(true);
    const auto offered = [this] {
        return !qobject_cast<QListView*>(Box("SortOrder")->view())->isRowHidden(Box("SortOrder")->findData("effect"));
    };
    const auto values = [this] {
        QStringList shown;
        for (const QLabel* tile : form_->Tiles().ShownTiles()) {
            const auto* value = tile->findChild<QLabel*>("ValueMark");
            shown << (value && value->isVisibleTo(tile) ? value->text() : QString());
        }
        return shown;
    };
    EXPECT_FALSE(offered());
    Choose("EffectFilter", QStringLiteral("Produktivität"));
    EXPECT_TRUE(offered());
    Choose("SortOrder", "effect");
    const browser::QueryResult expected = form_->Query().Run(
        {.effect = "Produktivität", .region = browser::kModerate, .sort = browser::SortOrder::Effect});
    ASSERT_GE(expected.guids.size(), 3u);
    QStringList names, shownValues;
    for (std::size_t i = 0; i < expected.guids.size(); ++i) {
        names << QString::fromStdString("Item" + expected.guids[i]);
        shownValues << QString::fromStdString(expected.values[i]);
    }
    EXPECT_EQ(Shown(), names);
    EXPECT_EQ(values(), shownValues);
    EXPECT_EQ(shownValues.front(), "+75%");  // the strongest first

    Choose("EffectFilter", "");
    EXPECT_FALSE(offered());
    EXPECT_EQ(Chosen("SortOrder"), "list");
    EXPECT_EQ(values(), QStringList(Shown().size(), QString()));
}

// "Filter zurücksetzen" clears the search, every filter and switch; the order stays, and the
// next start keeps the cleared choices.
TEST_F(FindTest, ResettingTheFiltersShowsTheWholeListAgain) {
    Open(true);
    const QStringList all = Shown();
    QTest::keyClicks(Search(), "glocke");
    Choose("RarityFilter", QStringLiteral("Legendär"));
    Choose("TargetFilter", "Gasmine");
    EXPECT_TRUE(Shown().isEmpty());
    Choose("TargetFilter", "");
    Choose("SortOrder", "name");
    Button("FavouritesOnlyBtn")->click();
    Button("ResetFiltersBtn")->click();
    EXPECT_EQ(Search()->text(), "");
    for (const char* box : {"RarityFilter", "PlaceFilter", "EffectFilter", "TargetFilter"})
        EXPECT_EQ(Chosen(box), "") << box;
    EXPECT_FALSE(Button("FavouritesOnlyBtn")->isChecked());
    EXPECT_EQ(Chosen("SortOrder"), "name");
    EXPECT_EQ(Shown().size(), all.size());

    Restart();
    const platform::FilterRecord kept = platform::ReadFilterRecord(Record());
    EXPECT_EQ(kept, (platform::FilterRecord{.sort = "name"}));
}

// "Namen anzeigen" puts each name under its icon: the columns stay, each row grows as tall as its
// longest name needs, no name is cut, and the choice survives a restart.
TEST_F(FindTest, NamesUnderTheTilesAreNeverCut) {
    Open(true);
    std::vector<QPoint> before;
    for (const QLabel* tile : form_->Tiles().ShownTiles()) before.push_back(tile->pos());
    Button("ShowNamesBtn")->click();
    const std::vector<QLabel*> tiles = form_->Tiles().ShownTiles();
    ASSERT_EQ(tiles.size(), before.size());
    const std::size_t columns = form_->Tiles().Columns();
    for (std::size_t n = 0; n < tiles.size(); ++n) {
        SCOPED_TRACE(tiles[n]->objectName().toStdString());
        EXPECT_EQ(tiles[n]->x(), before[n].x());  // the columns stay
        if (n % columns != 0) {
            EXPECT_EQ(tiles[n]->y(), tiles[n - 1]->y());
        }
        if (n >= columns) {
            EXPECT_GT(tiles[n]->y(), tiles[n - columns]->geometry().bottom());
        }
        const QWidget* name = tiles[n]->findChild<QWidget*>("TileName");
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->isVisibleTo(tiles[n]));
        EXPECT_TRUE(tiles[n]->rect().contains(name->geometry()));
        EXPECT_GE(name->y(), 64);  // below the icon
        // Every line of the name fits the tile's width; the name's height holds them all.
        QTextLayout layout(tiles[n]->toolTip(), name->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(name->width());
            EXPECT_LE(line.naturalTextWidth(), name->width());
            height += line.height();
        }
        layout.endLayout();
        EXPECT_LE(height, name->height() + 0.01);
    }
    EXPECT_GT(tiles.back()->y(), before.back().y());  // the rows grew

    Restart();
    EXPECT_TRUE(Button("ShowNamesBtn")->isChecked());
    EXPECT_NE(form_->Tiles().ShownTiles().front()->findChild<QWidget*>("TileName"), nullptr);
    Button("ResetFiltersBtn")->click();  // a choice of the view, not a filter
    EXPECT_TRUE(Button("ShowNamesBtn")->isChecked());
    Button("ShowNamesBtn")->click();
    const QLabel* first = form_->Tiles().ShownTiles().front();
    EXPECT_FALSE(first->findChild<QWidget*>("TileName")->isVisibleTo(first));
    ExpectTileRule();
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
            if (place.top + 70 > top && place.top < bottom) {
                EXPECT_TRUE(tiles[n]->isVisibleTo(form_.get())) << n;
            }
            if (place.top + 70 <= top - margin || place.top >= bottom + margin) {
                EXPECT_TRUE(tiles[n]->isHidden()) << n;
            }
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
    platform::WriteFilterRecord(Record(), {.rarity = "Mythisch", .sort = "name"});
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
    star->click();  // unmarked: it leaves the list of favourites at once, and the panel follows
    EXPECT_EQ(Shown(), Names({"112552"}));
    EXPECT_FALSE(Marked("112548"));
    EXPECT_EQ(platform::ReadFavourites(Record()), std::vector<std::string>{"112552"});
    EXPECT_EQ(Caption(*form_, "SelectedGUIDLabel"), "112552");
}

// A mark the record file cannot keep is told, and stands for this run.
TEST_F(FindTest, AFavouriteTheRecordCannotKeepIsTold) {
    Open();
    fs::remove(Record());
    fs::create_directories(Record());  // a folder where the file belongs: neither read nor written
    Button("FavouriteBtn")->click();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_TRUE(messages_[0].text.startsWith("Der Favorit konnte nicht gespeichert werden: "))
        << messages_[0].text.toStdString();
    EXPECT_TRUE(Button("FavouriteBtn")->isChecked());
    EXPECT_TRUE(Marked("112548"));
}

// Favourites are kept by GUID: a preparation run that brings a new data set keeps them, and
// keeps the search column as the player left it.
class FindAfterPreparationTest : public test::FindTest {};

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
