/*
 * Builds the fixture's small data set and the helpers that read the running window. Open starts
 * the window over FindDataSet, or over the default data when asked, and form_ then stays the one
 * window every helper reads from. Restart closes that window before building the next one over the
 * same options, so Open must come first. Each restart gets a fresh runtime folder under the
 * sandbox.
 */
#include "find_fixture.h"

#include <QRegularExpression>

#include "app/filter_column.h"
#include "app/tile_grid.h"
#include "browser/item_list.h"
#include "platform/program_record.h"

namespace orv::app::test {

namespace {

constexpr const char* kProductivity =
    "<FactoryUpgrade><ProductivityUpgrade><Value>20</Value><Percental>1</Percental></ProductivityUpgrade>"
    "</FactoryUpgrade>";

}  // namespace

// Entries leave out trailing fields where a test needs no value: 112555 has no rarity, and only
// 112553 and 112559 name a place.
std::vector<Item> FindDataSet() {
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

// A tile's object name is "Item" plus its GUID, so "112552" gives "Item112552"; Marked finds tiles
// by the same pattern.
QStringList Names(std::initializer_list<const char*> guids) {
    QStringList names;
    for (const char* guid : guids) names << QString("Item%1").arg(guid);
    return names;
}

// Only the tile's position is used; the square is always 64 pixels, while the tile rule gives
// tiles 70.
QRect IconSquare(const QWidget* tile) { return QRect(tile->pos(), QSize(64, 64)); }

void FindTest::Open(bool defaults) {
    form_ = defaults ? Start() : Start(FindDataSet());
    Activate(*form_);
}

// The folder is "run1", "run2" and so on from restarts_, so the new form never meets the lock the
// closed run still holds in this process.
void FindTest::Restart() {
    ASSERT_TRUE(form_->close());
    form_.reset();
    MainFormOptions next = Options();
    next.roots.runtimeDir = sandbox_ / ("run" + std::to_string(++restarts_));
    form_ = std::make_unique<TMainForm>(next);
    ASSERT_TRUE(form_->Started());
    Activate(*form_);
}

QLineEdit* FindTest::Search() const { return form_->Filters().SearchField(); }

// Matches the entry's data rather than its label, so "Selten" is found whatever count its label
// shows; an absent word fails the test.
void FindTest::Choose(const char* box, const QString& word) const {
    const int index = Box(box)->findData(word);
    ASSERT_GE(index, 0) << box << " offers no " << word.toStdString();
    Box(box)->setCurrentIndex(index);
}

QStringList FindTest::Shown() const {
    QStringList names;
    for (const QLabel* tile : form_->Tiles().ShownTiles()) names << tile->objectName();
    return names;
}

// The second loop counts every visible "Item" tile, so a stray tile left visible outside the shown
// list fails the test too.
void FindTest::ExpectTileRule() const {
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

std::filesystem::path FindTest::Record() const { return platform::ProgramRecord::ForUser(sandbox_.Roots()).File(); }

std::vector<std::string> FindTest::ListedGuids() const {
    std::vector<std::string> guids;
    for (const char* region : {browser::kModerate, browser::kArctic})
        for (const browser::ItemTile& tile : form_->Browser().BuildItemList(region)) guids.push_back(tile.guid);
    return guids;
}

// A missing tile or star counts as unmarked. isHidden is used rather than visibility, so a tile
// scrolled out of view still reports its mark.
bool FindTest::Marked(const char* guid) const {
    const QWidget* tile = form_->Tiles().Content()->findChild<QWidget*>(QString("Item%1").arg(guid));
    const QWidget* mark = tile ? tile->findChild<QWidget*>("FavouriteMark") : nullptr;
    return mark && !mark->isHidden();
}

}  // namespace orv::app::test
