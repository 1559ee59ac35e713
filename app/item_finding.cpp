// Finding items in the window: the search column narrows and orders the list, the panel's star
// marks favourites, and the keys and context menus copy an item's panel (the menus also take
// it into a comparison, see item_comparing.cpp). The window only binds
// its widgets to the item query: the facts are made once per load, the query runs per keystroke.
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <exception>

#include "app/filter_column.h"
#include "app/layout_pictures.h"
#include "app/look.h"
#include "app/main_form.h"
#include "app/own_text.h"
#include "app/qt_text.h"
#include "app/tile_grid.h"
#include "base/error.h"
#include "base/program_text.h"
#include "base/path_text.h"
#include "dataset/sets.h"
#include "platform/filter_record.h"
#include "platform/program_record.h"

namespace orv::app {

namespace {

// At the panel's top right corner, right of the header's widest line (which ends at 431) and
// left of the room the panel's scroll bar takes (the last 6 pixels), above the scrolling lines.
constexpr QRect kFavouriteBtnPlace{432, 6, 24, 24};
constexpr int kStarSize = 22;
constexpr const char* kStarStyle =
    "QPushButton { border: none; background: transparent; }"
    "QPushButton:hover { background: rgba(255, 255, 255, 40); border-radius: 3px; }";

// Whether the player has narrowed the list: only then is an empty list worth a word.
bool Narrowed(const browser::QuerySettings& s) {
    return s.search.find_first_not_of(' ') != std::string::npos || !s.rarity.empty() || !s.place.empty() ||
           !s.effect.empty() || s.favouritesOnly || s.changesOnly;
}

}  // namespace

void TMainForm::CreateFinder() {
    filters_ = new FilterColumn(client_);
    try {
        filters_->Restore(platform::ReadFilterRecord(PlaceFile()));
    } catch (const Error&) {
        // A record that cannot be read keeps no filters; the list shows every item.
    }
    favourites_.Load();
    connect(filters_, &FilterColumn::Changed, this, &TMainForm::FiltersChanged);
    filters_->SearchField()->installEventFilter(this);
    CreateFavouriteButton();
    CreateEmptyPanelLabel();
    CreateShortcuts();
    Control("ItemPanel")->installEventFilter(this);
}

void TMainForm::CreateFavouriteButton() {
    favouriteBtn_ = AddControl<QPushButton>("FavouriteBtn", kFavouriteBtnPlace, Control("ItemPanel"));
    favouriteBtn_->setCheckable(true);
    favouriteBtn_->setFocusPolicy(Qt::NoFocus);  // the keys stay with the item list
    favouriteBtn_->setStyleSheet(kStarStyle);
    const QSize size(kStarSize, kStarSize);
    QIcon star;
    star.addPixmap(LayoutPixmap("FavouriteBtn", size, devicePixelRatioF()), QIcon::Normal, QIcon::Off);
    star.addPixmap(LayoutPixmap("FavouriteBtn:checked", size, devicePixelRatioF()), QIcon::Normal, QIcon::On);
    favouriteBtn_->setIcon(star);
    favouriteBtn_->setIconSize(size);
    favouriteBtn_->raise();  // over the panel's scrolling lines, which pass beneath it
    favouriteBtn_->hide();
    connect(favouriteBtn_, &QPushButton::clicked, this, &TMainForm::FavouriteBtnClick);
}

// What the panel says while the list shows no item.
void TMainForm::CreateEmptyPanelLabel() {
    QWidget* panel = Control("ItemPanel");
    auto* label = AddControl<QLabel>("NoItemLabel", QRect(QPoint(0, 0), panel->size()), panel);
    SetOwnText(label, "text", "Panel", TrNoop("Panel", "Kein Item ausgewählt"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(LayoutFont("Segoe UI", 13, FontStyle::Italic));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kColumnText);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
}

void TMainForm::CreateShortcuts() {
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        filters_->SearchField()->setFocus(Qt::ShortcutFocusReason);
        filters_->SearchField()->selectAll();
    });
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, filters_->SearchField(), &QLineEdit::clear);
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            [this] { CopyItem(browser_.SelectedGuid(), CopyForm::Text); });
}

// Made once per load: every item's panel is laid out here (once for the facts and the
// comparison together), never per keystroke or per activation.
void TMainForm::LoadDataSet() {
    panelShows_.reset();
    const std::vector<std::string> problems =
        loaded_.Load({.xmlFolder = folders_.XmlFolder,
                      .language = language_,
                      .previousXml = dataset::PreviousSet(folders_.DataRoot).xml,
                      .query = true});
    ReportDocumentProblems(problems);
    // A previous set that cannot be read is left out without a word to the player: the window
    // works as well without it. Only the log says why there is no line.
    for (const std::string& problem : loaded_.PreviousProblems())
        qWarning("Die vorherigen Daten in \"%s\" werden nicht verglichen: %s",
                 PathToUtf8(dataset::PreviousSet(folders_.DataRoot).xml).c_str(), problem.c_str());
    std::vector<browser::ItemTile> tiles = browser_.BuildItemList(browser::kModerate);
    for (browser::ItemTile& tile : browser_.BuildItemList(browser::kArctic)) tiles.push_back(std::move(tile));
    tiles_->Build(tiles, imageCollection_, devicePixelRatioF());
    tiles_->SetMark(TileMark::Favourite, favourites_.Guids());
    ShowChanges();
    ShowCompared();
    filters_->Offer(Query().Run({}).choices);
}

const char* TMainForm::PressedRegion() const {
    return Control<QPushButton>("LocationArcticBtn")->isChecked() ? browser::kArctic : browser::kModerate;
}

bool TMainForm::BuildItemList() {
    browser::QuerySettings settings = filters_->Settings();
    settings.region = PressedRegion();
    const browser::QueryResult result = Query().Run(settings, favourites_.Guids(), loaded_.NewOrChangedGuids());
    tiles_->ShowNames(filters_->NamesShown());
    tiles_->Show(result.guids, Narrowed(settings) ? QtText(Tr("List", "Keine Items gefunden")) : QString());
    // Ordered by an effect, each tile says how much of it its item gives.
    const bool byEffect = settings.sort == browser::SortOrder::Effect && !settings.effect.empty();
    tiles_->SetValues(byEffect ? result.guids : std::vector<std::string>(), result.values);
    filters_->ShowResult(result);
    const std::string& selected = browser_.SelectedGuid();
    if (std::find(result.guids.begin(), result.guids.end(), selected) != result.guids.end()) return false;
    const std::string next = result.guids.empty() ? std::string() : result.guids.front();
    if (next == selected) return false;
    browser_.SetSelectedGuid(next);
    return true;
}

void TMainForm::FiltersChanged() {
    filtersChanged_ = true;
    if (BuildItemList()) RefreshDetailPanel();
}

// Only what the player changed is written, so that a look at the window (a screenshot) leaves
// the record as it was.
void TMainForm::SaveFilters() {
    if (!filtersChanged_) return;
    try {
        platform::WriteFilterRecord(PlaceFile(), filters_->Record());
    } catch (const Error&) {
        // The next start shows the whole list; nothing else depends on it.
    }
}

// The star stands for the panel's item while it is one of the list's items.
void TMainForm::ShowFavouriteState() {
    const std::string& guid = browser_.SelectedGuid();
    const bool item = Query().Find(guid) != nullptr;
    const bool favourite = favourites_.Contains(guid);
    favouriteBtn_->setChecked(favourite);
    favouriteBtn_->setToolTip(
        QtText(favourite ? Tr("Window", "Nicht mehr Favorit") : Tr("Window", "Als Favorit markieren")));
    favouriteBtn_->setVisible(item);
}

void TMainForm::FavouriteBtnClick() {
    const std::string guid = browser_.SelectedGuid();
    if (!Query().Find(guid)) return;
    try {
        favourites_.Mark(guid, !favourites_.Contains(guid));
    } catch (const std::exception& e) {
        ShowMessage(RecordProblemMessage(
            FillIn(Tr("Messages", "Der Favorit konnte nicht gespeichert werden: %1"), {e.what()})));
    }
    tiles_->SetMark(TileMark::Favourite, favourites_.Guids());
    ShowFavouriteState();
    if (BuildItemList()) RefreshDetailPanel();
}

void TMainForm::CopyItem(const std::string& guid, CopyForm form) {
    if (running_) return;
    app::CopyItem(browser_.Docs(), imageSource_, guid, form);
}

void TMainForm::ShowCopyMenu(const std::string& guid, const QPoint& globalPos) {
    if (running_ || !Query().Find(guid)) return;
    const bool compared = std::find(compared_.begin(), compared_.end(), guid) != compared_.end();
    const MenuEntry compare{
        "CompareAction",
        QtText(compared ? Tr("Window", "Aus dem Vergleich entfernen") : Tr("Window", "Zum Vergleich hinzufügen")),
        [this, guid] { ToggleCompared(guid); }};
    PopUpCopyMenu(this, globalPos, [this, guid](CopyForm form) { CopyItem(guid, form); }, {compare});
}

// A tile's menu copies the tile's item, whatever the panel shows.
void TMainForm::TileMenuRequested(const QString& tileName, const QPoint& globalPos) {
    const std::optional<std::string> guid = browser::GuidOfTile(tileName.toStdString());
    if (guid) ShowCopyMenu(*guid, globalPos);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // A context menu asked for anywhere on the panel reaches the panel itself.
    if (event->type() == QEvent::ContextMenu && watched == Control("ItemPanel")) {
        ShowCopyMenu(browser_.SelectedGuid(), static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    // In the search field Ctrl+C copies the field's selection; without one it copies the item.
    if (event->type() == QEvent::ShortcutOverride && watched == filters_->SearchField()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) && !filters_->SearchField()->hasSelectedText()) {
            key->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orv::app
