#pragma once
// TMainForm: the program's one main window. Creating it lays out its controls and runs the
// start-up sequence (FormCreate); it may close only once it has been activated
// (CloseAllowed). Its activation (FormActivate) loads the pictures and the documents, builds
// the item list and shows the start item.
//
// Controls are children named like the layout names them ("ItemScrollBox", "CloseBtn");
// AddControl creates one by name and Control finds it again, so that each part of the
// window is set up in its own file without this class growing a member per control.
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/collection_image_source.h"
#include "app/favourites.h"
#include "app/image_collection.h"
#include "app/item_copy.h"
#include "app/qt_measurer.h"
#include "app/system_messages.h"
#include "browser/browser.h"
#include "browser/data_set_changes.h"
#include "browser/item_query.h"
#include "browser/loaded_root.h"
#include "dataset/languages.h"
#include "dataset/origin.h"
#include "platform/folders.h"
#include "platform/roots.h"

class QPushButton;
class QScrollArea;

namespace orv::app {

class ChangesLine;
class ComparisonDialog;
class FilterColumn;
class PanelView;
class TileGrid;
class TMessageForm;

struct MainFormOptions {
    platform::Roots roots;
    std::optional<std::filesystem::path> game;  // --game DIR
    std::string defaultsArchive;                // the ZIP the program carries
    bool headless = false;                      // no display: report on stderr, never wait for a click
    bool rememberPlace = true;                  // restore and keep the window's size and place
    // Fit the window to the screen it opens on (its size, scale factor and place); a screenshot
    // shows the layout whole instead, whatever the screen.
    bool fitScreen = false;
    MessageSink showMessage;  // empty: message boxes, or stderr when headless
    // Ask for the game's data once after the first activation while the window shows the
    // sample data. Only a program with a player in front of it does: the confirmation waits
    // for a click.
    bool offerPreparation = false;
    // The nine step buttons for developers (--developer, or ORVELIN_DEVELOPER set): never shown
    // to players.
    bool developer = false;
    // The system's language as a code of the table of languages ("en"); empty for none or one
    // the game does not ship. The window takes it until the player chooses one.
    std::string systemLanguage;
};

class TMainForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 1153;
    static constexpr int kClientHeight = 864;
    static constexpr const char* kOldWorldPicture = "icon_dlc_sunken_treasure";
    static constexpr const char* kArcticPicture = "icon_dlc_passage_128";
    static constexpr int kLocationPictureSize = 176;

    explicit TMainForm(MainFormOptions options, QWidget* parent = nullptr);
    ~TMainForm() override;

    // False when start-up ended the program (second copy, no game folder): the program
    // entry then returns without showing the window.
    bool Started() const { return started_; }
    // Shows the window on top of the others (asked by a second start).
    void BringToFront();
    const platform::Folders& Folders() const { return folders_; }
    const MainFormOptions& Options() const { return options_; }

    bool CloseAllowed() const { return closeAllowed_; }
    void SetCloseAllowed(bool allowed) { closeAllowed_ = allowed; }
    // True until the first activation.
    bool FirstStart() const { return firstStart_; }
    // True while the data files are the sample data that the program carries, not yet read
    // from the player's game: the title says so, and the confirmation asks in its first-start form.
    bool SampleDataShown() const;
    bool PreparationRunning() const { return running_; }

    ImageCollection& Images() { return imageCollection_; }
    const ImageCollection& HelpImages() const { return helpImageCollection_; }
    browser::Browser& Browser() { return browser_; }
    TileGrid& Tiles() { return *tiles_; }
    PanelView& Panel() { return *panel_; }
    FilterColumn& Filters() { return *filters_; }
    const Favourites& FavouriteItems() const { return favourites_; }
    // The searchable facts of the loaded items, made once per load.
    const browser::ItemQuery& Query() const { return loaded_.Query(); }
    // What the last game update changed for the items: the loaded data compared with the
    // previous data set once per load; nullptr without a previous set that could be read.
    const browser::DataSetChanges* Changes() const { return loaded_.Changes(); }

    // The message box window; its closing hands the focus back, which counts as activation.
    void SetMessageForm(TMessageForm* form);
    // The one set by SetMessageForm, or one of the window's own made on first use.
    TMessageForm& MessageForm();
    void ShowMessage(const SystemMessage& message) const;

    // Handlers, named as the layout names their controls and events. They, the window's class
    // and the layout's control names keep the window's original design (`TMainForm`,
    // `FormActivate`, `ResetBtnClick`); the rest of the code names things by what they do.
    // An activation shows the start item again; the data set is read anew only at the first
    // one, or when its files changed since they were read (a run of orvelin-cli, say).
    void FormActivate();
    void LocationOldWorldBtnClick();
    void LocationArcticBtnClick();
    void ItemScrollBoxClick(const QPoint& globalPos);
    // Finding items (item_finding.cpp). BuildItemList shows the items of the pressed region
    // that the search and the filters let through, in the chosen order. The panel shows only
    // an item the list shows: when the selected one left the list, the first listed one is
    // selected (none for an empty list). True when the selection changed; the caller
    // refreshes the panel.
    bool BuildItemList();
    void RefreshDetailPanel();
    // The language the window speaks (a code such as "de", "en").
    const std::string& Language() const { return language_; }
    // The player chose a language: every text changes at once; the selection, the search, the
    // filters and the list's scroll position stay; the record keeps the choice.
    void ChooseLanguage(const std::string& code);
    // The star on the panel: marks or unmarks the panel's item as a favourite.
    void FavouriteBtnClick();
    // Puts the item on the clipboard (nothing for a GUID that is no item of the list).
    void CopyItem(const std::string& guid, CopyForm form);
    // Shows an item as a click on its tile does, first pressing the region button whose list
    // holds it. False, with nothing changed, for a GUID the data does not hold.
    bool ShowItem(const std::string& guid);
    // Comparing items (item_comparing.cpp): the items chosen for a comparison, in the order
    // chosen, which is the order of the comparison's columns.
    const std::vector<std::string>& ComparedItems() const { return compared_; }
    // Ctrl+click on a tile and the context menus: takes the item into the comparison, or out of
    // it when it is in. A fourth item takes the place of the one chosen first, as the player's
    // latest choices are the ones to compare (the tiles' numbers show which three they are).
    void ToggleCompared(const std::string& guid);
    void ClearCompared();
    // Opens the comparison of the chosen items while two or three are chosen; the dialog, or
    // nullptr.
    ComparisonDialog* CompareBtnClick();
    // The preparation run (preparation_run.cpp).
    void ResetBtnClick();
    // The line of the changes: the items the update removed (update_changes.cpp).
    void ChangesLineClick();

    // The widget that holds the window's controls at their laid-out places; the window's
    // frame scrolls it when the window is smaller than the layout.
    QWidget* Client() const { return client_; }
    // The client's size as laid out (wider by the developer buttons' column when they show).
    QSize LaidOutClientSize() const;

    template <class T>
    T* AddControl(const QString& name, const QRect& geometry, QWidget* parent = nullptr) {
        auto* control = new T(parent ? parent : client_);
        control->setObjectName(name);
        control->setGeometry(geometry);
        return control;
    }
    template <class T = QWidget>
    T* Control(const QString& name) const {
        return findChild<T*>(name);
    }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void CreateClient();
    void SetTabOrder();
    // The client fills the window, never smaller than the layout; the controls follow its growth.
    void FitClient();
    // The line of the changes above the list while it stands, the bar of the comparison below it
    // while an item is chosen, and the list between them.
    void PlaceItemList();
    void ConnectHandlers();
    // A tile was chosen (clicked, or picked with the keys): its item on the panel.
    void ShowTileItem(const QString& controlName);
    void SetLocationImage(const char* entry, int size = kLocationPictureSize);
    // The search column, the panel's star, the keys and menus of finding and copying items.
    void CreateFinder();
    void CreateFavouriteButton();
    void CreateEmptyPanelLabel();
    void CreateShortcuts();
    // A load of the data set in language_: the documents, the facts, what changed since the
    // previous data set, one tile per item and the words the filters offer.
    void LoadDataSet();
    // The bar below the list while items are chosen for a comparison: how many, "Vergleichen"
    // and "Leeren" (item_comparing.cpp).
    void CreateCompareBar();
    // The list's place less the bar's, which stands at its bottom while an item is chosen.
    QRect PlaceCompareBar(QRect list);
    // The chosen items' numbers on their tiles and the bar; after a load, only the chosen items
    // the data still holds stay chosen.
    void ShowCompared();
    // What the last game update changed (update_changes.cpp).
    void CreateChangesLine();
    // The line above the list, the tiles' marks and the switch "Nur Änderungen".
    void ShowChanges();
    void FiltersChanged();
    void SaveFilters();
    void ShowFavouriteState();
    void ShowCopyMenu(const std::string& guid, const QPoint& globalPos);
    void TileMenuRequested(const QString& tileName, const QPoint& globalPos);
    const char* PressedRegion() const;
    // What the first activation and the end of a preparation run do: a load (pictures,
    // language, data set), then the start item as every activation shows it.
    void Reload(int locationSize);
    // The list of the pressed region, the region picture at `locationSize`, the start item.
    void ShowStartItem(int locationSize);
    // What a refresh shows beside the panel: its empty-list word, the selected tile, the star.
    void ShowPanelState();
    std::optional<std::string> ShownPanel(const browser::RefreshResult& result) const;
    bool ConfirmPreparation(const QString& question);
    SystemMessage RunDoneMessage() const;
    bool GameFolderKnown();
    void RunPreparation();
    void LockForPreparation(bool locked);
    void OfferPreparation();
    bool DataOfferDeclined() const;
    void RememberDataOfferDeclined() const;
    void UpdateTitle();
    // The language for the data at hand (the player's choice where the data offers it), its
    // texts and numbers, and the picker's offer.
    void SettleLanguage();
    // The languages the data holds in the language box, language_ chosen.
    void OfferLanguages(const std::vector<const dataset::Language*>& held);
    // The program's own texts in language_, on every control that shows one.
    void ApplyProgramLanguage();
    void ReportDocumentProblems(const std::vector<std::string>& problems);
    void PlaceWindow();
    void CentreWindow();
    std::filesystem::path PlaceFile() const;

    MainFormOptions options_;
    QScrollArea* frame_ = nullptr;
    QWidget* client_ = nullptr;
    QSize growth_;  // how much the client exceeds the laid-out size
    MessageSink showMessage_;
    Favourites favourites_;
    platform::Folders folders_;
    ImageCollection imageCollection_;
    ImageCollection helpImageCollection_;
    TMessageForm* messageForm_ = nullptr;
    std::unique_ptr<TMessageForm> ownMessageForm_;  // destroyed before the collection of its symbols
    QtMeasurer measurer_;
    CollectionImageSource imageSource_{imageCollection_};
    browser::LoadedRoot loaded_{measurer_, imageSource_};
    browser::Browser& browser_ = loaded_.View();
    TileGrid* tiles_ = nullptr;
    std::unique_ptr<PanelView> panel_;
    FilterColumn* filters_ = nullptr;
    QPushButton* favouriteBtn_ = nullptr;
    ChangesLine* changesLine_ = nullptr;
    QWidget* compareBar_ = nullptr;
    std::vector<std::string> compared_;
    std::string language_{dataset::kGerman};
    std::string appliedLanguage_{dataset::kGerman};  // whose texts the controls show
    bool filtersChanged_ = false;             // by the player since the start: kept when the window closes
    std::set<std::string> reportedProblems_;  // each broken data file is told once
    // The item the panel shows completely, drawn from the data set as it is loaded now.
    std::optional<std::string> panelShows_;
    std::map<std::tuple<std::string, int, qreal>, QPixmap> locationPictures_;  // entry, size, scale
    bool started_ = false;
    bool closeAllowed_ = false;
    bool firstStart_ = true;
    bool placed_ = false;
    bool running_ = false;  // a preparation run is under way
    bool offered_ = false;  // the first-start confirmation was offered by itself at this start
};

}  // namespace orv::app
