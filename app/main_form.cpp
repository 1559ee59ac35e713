#include "app/main_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

#include "app/developer_buttons.h"
#include "app/filter_column.h"
#include "app/focus_ring.h"
#include "app/game_folder_dialog.h"
#include "app/instance_call.h"
#include "app/layout_pictures.h"
#include "app/list_scrolling.h"
#include "app/look.h"
#include "app/main_form_layout.h"
#include "app/message_form.h"
#include "app/own_text.h"
#include "app/panel_view.h"
#include "app/picture_label.h"
#include "app/startup_dialogs.h"
#include "app/tile_grid.h"
#include "app/window_growth.h"
#include "app/window_language.h"
#include "app/window_place.h"
#include "base/error.h"
#include "base/log.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "browser/documents.h"
#include "dataset/names.h"
#include "platform/program_record.h"
#include "platform/startup.h"
#include "translation/program_language.h"

namespace orv::app {

TMainForm::TMainForm(MainFormOptions options, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint),
      options_(std::move(options)),
      showMessage_(options_.showMessage ? options_.showMessage : DefaultMessageSink(options_.headless)),
      favourites_(platform::ProgramRecord::ForUser(options_.roots).File()) {
    setObjectName("MainForm");
    setWindowTitle("Orvelin");
    setWindowIcon(QIcon(LayoutPixmap("TMainForm", QSize(64, 64), 1.0)));
    setFont(LayoutFont("Segoe UI Semibold", 15));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kGrey);
    setPalette(palette);
    setAutoFillBackground(true);
    CreateClient();
    resize(kClientWidth, kClientHeight);
    CreateMainFormControls(*this);
    CreateDeveloperButtons(*this);
    tiles_ = new TileGrid(Control<QScrollArea>("ItemScrollBox"));
    panel_ = std::make_unique<PanelView>(Control("ItemPanel"), imageCollection_);
    panel_->Create(browser_.Panel());
    CreateFinder();
    CreateChangesLine();
    CreateCompareBar();
    FillHelpImageCollection(helpImageCollection_);
    new FocusRing(client_);
    SetTabOrder();
    ConnectHandlers();
    FormCreate();
}

TMainForm::~TMainForm() = default;

QSize TMainForm::LaidOutClientSize() const {
    const int developerColumn = options_.developer ? kDeveloperButtonWidth + 2 * kDeveloperButtonMargin : 0;
    return {kClientWidth + developerColumn, kClientHeight};
}

// The window's one child: a frame without border that scrolls the client when the window is
// smaller than the layout, and otherwise shows it whole.
void TMainForm::CreateClient() {
    frame_ = new QScrollArea(this);
    frame_->setObjectName("MainFrame");
    frame_->setFrameShape(QFrame::NoFrame);
    frame_->setFocusPolicy(Qt::NoFocus);
    frame_->setWidgetResizable(false);
    frame_->setAutoFillBackground(false);
    frame_->viewport()->setAutoFillBackground(false);
    frame_->verticalScrollBar()->setStyleSheet(ListScrollBarStyle());
    frame_->horizontalScrollBar()->setStyleSheet(ListScrollBarStyle());
    client_ = new QWidget;
    client_->setObjectName("MainClient");
    client_->resize(LaidOutClientSize());
    frame_->setWidget(client_);
    client_->setAutoFillBackground(false);  // setWidget turned it on: the window's grey shows through
}

// Tab follows the layout: the region buttons, the search column, the list, the panel, the buttons.
void TMainForm::SetTabOrder() {
    constexpr const char* kOrder[] = {"LocationOldWorldBtn", "LocationArcticBtn", "SearchEdit",     "RarityFilter",
                                      "PlaceFilter",         "EffectFilter",      "TargetFilter",   "SortOrder",
                                      "FavouritesOnlyBtn",   "ChangesOnlyBtn",    "ShowNamesBtn",   "ResetFiltersBtn",
                                      "ChangesLine",         "ItemScrollBox",     "CompareBtn",     "ClearCompareBtn",
                                      "ItemPanelScrollBox",  "ResetBtn",          "LanguageChoice", "CloseBtn"};
    QWidget* before = nullptr;
    for (const char* name : kOrder) {
        QWidget* w = Control(QLatin1String(name));
        if (!w) continue;
        if (before) QWidget::setTabOrder(before, w);
        before = w;
    }
}

void TMainForm::BringToFront() {
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitClient();
}

void TMainForm::FitClient() {
    if (!frame_) return;
    frame_->setGeometry(rect());
    const QSize laidOut = LaidOutClientSize();
    // Where one direction scrolls, its bar takes room from the other.
    QSize room = frame_->maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, frame_);
    if (room.width() < laidOut.width()) room.rheight() -= bar;
    if (room.height() < laidOut.height()) room.rwidth() -= bar;
    const QSize size = laidOut.expandedTo(room);
    client_->resize(size);
    growth_ = size - laidOut;
    ApplyGrowth(*this, growth_);
    if (tiles_) PlaceItemList();
    if (panel_) panel_->FitToPanel();
}

// The start-up sequence; the window's own steps stand around the platform part.
void TMainForm::FormCreate() {
    bool ended = false;
    const platform::StartupUi ui = MakeStartupUi(options_.headless, showMessage_, ended);
    const platform::StartOptions start{options_.game, options_.defaultsArchive};
    const auto folders = platform::StartUp(options_.roots, start, ui);
    started_ = folders.has_value() && !ended;
    if (started_) {
        folders_ = *folders;
        SetLogFile(folders_.ProgramFolder / dataset::kLogFile);
        // A second start asks this copy to the front instead of opening its own window.
        new InstanceCall(
            options_.roots.runtimeDir, [this] { BringToFront(); }, this);
    }
    Control("ItemScrollBox")->resize(442, 800);
    UpdateTitle();
}

void TMainForm::ConnectHandlers() {
    connect(Control<QPushButton>("LocationOldWorldBtn"), &QPushButton::clicked, this,
            &TMainForm::LocationOldWorldBtnClick);
    connect(Control<QPushButton>("LocationArcticBtn"), &QPushButton::clicked, this, &TMainForm::LocationArcticBtnClick);
    connect(Control<QPushButton>("CloseBtn"), &QPushButton::clicked, this, &QWidget::close);
    connect(Control<QPushButton>("ResetBtn"), &QPushButton::clicked, this, &TMainForm::ResetBtnClick);
    auto* languages = Control<QComboBox>("LanguageChoice");
    connect(languages, &QComboBox::currentIndexChanged, this,
            [this, languages] { ChooseLanguage(languages->currentData().toString().toStdString()); });
    connect(tiles_, &TileGrid::Clicked, this, &TMainForm::ItemScrollBoxClick);
    connect(tiles_, &TileGrid::Chosen, this, &TMainForm::ShowTileItem);
    connect(tiles_, &TileGrid::MenuRequested, this, &TMainForm::TileMenuRequested);
    connect(tiles_, &TileGrid::CtrlClicked, this, [this](const QString& tileName) {
        if (const std::optional<std::string> guid = browser::GuidOfTile(tileName.toStdString())) ToggleCompared(*guid);
    });
}

void TMainForm::SetMessageForm(TMessageForm* form) {
    messageForm_ = form;
    connect(form, &QDialog::finished, this, [this] {
        activateWindow();
        FormActivate();
    });
}

TMessageForm& TMainForm::MessageForm() {
    if (!messageForm_) {
        ownMessageForm_ = std::make_unique<TMessageForm>(this, helpImageCollection_);
        SetMessageForm(ownMessageForm_.get());
    }
    return *messageForm_;
}

void TMainForm::ShowMessage(const SystemMessage& message) const { showMessage_(message); }

// Every activation shows the data files as they are now. Reading them is the work of a load;
// an activation that finds them as they were read only shows the start item again.
void TMainForm::FormActivate() {
    const bool first = firstStart_;
    closeAllowed_ = true;
    firstStart_ = false;
    if (first || loaded_.FilesChanged()) {
        Reload(kLocationPictureSize);
    } else {
        ShowStartItem(kLocationPictureSize);
        UpdateTitle();
    }
    Control("ItemScrollBox")->setFocus(Qt::ActiveWindowFocusReason);
    if (first) OfferPreparation();
}

void TMainForm::Reload(int locationSize) {
    AddIconFolderPictures(imageCollection_, folders_.IconFolder);
    locationPictures_.clear();
    SettleLanguage();
    LoadDataSet();
    ShowStartItem(locationSize);
}

void TMainForm::ShowStartItem(int locationSize) {
    browser_.SetSelectedGuid(browser::kStartItem);
    BuildItemList();
    SetLocationImage(kOldWorldPicture, locationSize);
    // Drawn again, the panel would read as it reads now: it only goes back to its top.
    if (panelShows_ == browser_.SelectedGuid()) {
        panel_->ScrollBox()->verticalScrollBar()->setValue(0);
        ShowPanelState();
    } else {
        RefreshDetailPanel();
    }
}

void TMainForm::SettleLanguage() {
    const std::vector<const dataset::Language*> held = dataset::HeldLanguages(folders_.XmlFolder);
    std::string recorded;
    try {
        recorded = platform::ProgramRecord::ForUser(options_.roots).Read(platform::kLanguage);
    } catch (const Error&) {
        // A record that cannot be read chooses nothing: the system's language or German.
    }
    language_ = WindowLanguage(recorded, options_.systemLanguage, held);
    OfferLanguages(held);
    ApplyProgramLanguage();
}

void TMainForm::OfferLanguages(const std::vector<const dataset::Language*>& held) {
    auto* box = Control<QComboBox>("LanguageChoice");
    const QSignalBlocker quiet(box);
    box->clear();
    for (const dataset::Language* l : held) {
        box->addItem(QString::fromUtf8(l->ownName.data(), static_cast<qsizetype>(l->ownName.size())),
                     QString::fromUtf8(l->code.data(), static_cast<qsizetype>(l->code.size())));
        if (l->code == language_) box->setCurrentIndex(box->count() - 1);
    }
}

void TMainForm::ApplyProgramLanguage() {
    LoadQtTranslations(translation::UseProgramLanguage(language_));
    // Only a change of language sets the fixed texts again: a label the program writes while it
    // runs (the preparation's step) keeps what it shows.
    if (language_ != appliedLanguage_) {
        appliedLanguage_ = language_;
        RetranslateOwnTexts(this);
        filters_->Retranslate();
        browser_.RetranslatePanel();
    }
    UpdateTitle();
}

void TMainForm::ChooseLanguage(const std::string& code) {
    if (code == language_ || !dataset::FindLanguage(code)) return;
    try {
        platform::ProgramRecord::ForUser(options_.roots).WriteValue(platform::kLanguage, code);
    } catch (const Error&) {
        // Not remembered: the next start speaks the language it spoke before; nothing else depends on it.
    }
    language_ = code;
    ApplyProgramLanguage();
    // A run under way reloads everything when it ends, in the language chosen by then.
    if (running_) return;
    auto* list = Control<QScrollArea>("ItemScrollBox")->verticalScrollBar();
    const int scrolled = list->value();
    const std::string selected = browser_.SelectedGuid();
    LoadDataSet();
    browser_.SetSelectedGuid(selected);
    BuildItemList();
    RefreshDetailPanel();
    list->setValue(scrolled);
}

void TMainForm::LocationOldWorldBtnClick() {
    if (BuildItemList()) RefreshDetailPanel();
    SetLocationImage(kOldWorldPicture);
}

void TMainForm::LocationArcticBtnClick() {
    if (BuildItemList()) RefreshDetailPanel();
    SetLocationImage(kArcticPicture);
}

// The control under the pointer decides: the list's background does nothing, a tile shows
// its item.
void TMainForm::ItemScrollBoxClick(const QPoint& globalPos) { ShowTileItem(tiles_->ControlNameAt(globalPos)); }

void TMainForm::ShowTileItem(const QString& controlName) {
    const std::optional<browser::RefreshResult> result = browser_.SelectTile(controlName.toStdString());
    if (!result) return;
    panel_->Mirror(browser_.Panel());
    panelShows_ = ShownPanel(*result);
    tiles_->MarkSelected(QString::fromStdString(browser_.SelectedGuid()));
    ShowFavouriteState();
    if (!result->complete) ShowMessage(DataProblemMessage(result->message));
}

// A panel drawn with a problem is drawn again next time, so that the player hears of it again.
std::optional<std::string> TMainForm::ShownPanel(const browser::RefreshResult& result) const {
    return result.complete ? std::optional(browser_.SelectedGuid()) : std::nullopt;
}

void TMainForm::RefreshDetailPanel() {
    const browser::RefreshResult result = browser_.RefreshDetailPanel();
    panel_->Mirror(browser_.Panel());
    panelShows_ = ShownPanel(result);
    ShowPanelState();
    if (!result.complete) ShowMessage(DataProblemMessage(result.message));
}

void TMainForm::ShowPanelState() {
    Control("larchmere")->show();
    if (QWidget* empty = Control("NoItemLabel")) {
        empty->setGeometry(QRect(QPoint(0, 0), Control("ItemPanel")->size()));
        empty->setVisible(browser_.SelectedGuid().empty());
        empty->raise();
    }
    tiles_->MarkSelected(QString::fromStdString(browser_.SelectedGuid()));
    ShowFavouriteState();
}

bool TMainForm::ShowItem(const std::string& guid) {
    // The data come with the first activation; a window that a platform has not activated yet
    // (a screenshot on one that activates nothing) reads them now.
    if (firstStart_) FormActivate();
    if (!browser_.Knows(guid)) return false;
    const std::string tile = "Item" + guid;
    const struct {
        const char* button;
        std::string_view region;
    } regions[] = {{"LocationOldWorldBtn", browser::kModerate}, {"LocationArcticBtn", browser::kArctic}};
    for (const auto& r : regions) {
        const std::vector<browser::ItemTile> tiles = browser_.BuildItemList(r.region);
        if (std::none_of(tiles.begin(), tiles.end(), [&](const browser::ItemTile& t) { return t.name == tile; }))
            continue;
        auto* button = Control<QPushButton>(QLatin1String(r.button));
        if (!button->isChecked()) button->click();
        break;
    }
    browser_.SetSelectedGuid(guid);
    RefreshDetailPanel();
    return true;
}

// The region pictures are scaled once per load, size and scale factor: a region switch and an
// activation only show them.
void TMainForm::SetLocationImage(const char* entry, int size) {
    auto* image = Control<QLabel>("LocationImage");
    const qreal dpr = devicePixelRatioF();
    const auto key = std::make_tuple(std::string(entry), size, dpr);
    auto it = locationPictures_.find(key);
    if (it == locationPictures_.end()) {
        const int index = imageCollection_.IndexOf(QLatin1String(entry));
        it = locationPictures_.emplace(key, ScaledCollectionPixmap(imageCollection_, index, size, size, dpr)).first;
    }
    SetAutoSizePicture(image, it->second);
}

void TMainForm::ReportDocumentProblems(const std::vector<std::string>& problems) {
    // No data at all is one fault to tell, not one per file.
    if (problems.size() == browser::Documents::kFileCount) {
        const std::string text = FillIn(
            Tr("Messages",
               "Im Ordner \"%1\" liegen keine Daten von Orvelin. Lesen Sie die Daten über „Daten neu einlesen“ ein."),
            {PathToUtf8(folders_.XmlFolder)});
        if (reportedProblems_.insert(text).second) ShowMessage(DataProblemMessage(text));
        return;
    }
    for (const std::string& problem : problems)
        if (reportedProblems_.insert(problem).second) ShowMessage(DataProblemMessage(problem));
}

// The first activation: the window system's, or the first show where none comes.
bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && firstStart_) FormActivate();
    return QWidget::event(event);
}

// FormClose: a close request before the first activation or during a preparation run is
// refused without a word.
void TMainForm::closeEvent(QCloseEvent* event) {
    if (!closeAllowed_) {
        event->ignore();
        return;
    }
    if (options_.rememberPlace && placed_) SaveWindowPlace(PlaceFile(), normalGeometry());
    SaveFilters();
    event->accept();
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_) return;
    PlaceWindow();
    placed_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (firstStart_) FormActivate();
        },
        Qt::QueuedConnection);
}

std::filesystem::path TMainForm::PlaceFile() const { return platform::ProgramRecord::ForUser(options_.roots).File(); }

// The place the window had when it was last closed, while it still lies on a screen, made to
// fit that screen (its size, its scale factor or the screen itself may have changed since).
void TMainForm::PlaceWindow() {
    const QSize frameExtra = frameGeometry().size() - size();
    const auto fitting = [&](const QRect& area) {
        // On a screen smaller than the layout the window may be smaller too: its frame scrolls.
        setMinimumSize(LaidOutClientSize().boundedTo(area.size() - frameExtra));
    };
    if (const QScreen* s = screen(); s && options_.fitScreen) fitting(s->availableGeometry());
    const std::optional<QRect> kept = options_.rememberPlace ? LoadWindowPlace(PlaceFile()) : std::nullopt;
    if (kept) {
        for (const QScreen* s : QGuiApplication::screens()) {
            const QRect area = s->availableGeometry();
            const QRect seen = area.intersected(*kept);
            if (seen.width() < 100 || seen.height() < 50) continue;
            if (!options_.fitScreen) {
                setGeometry(*kept);
                return;
            }
            fitting(area);
            setGeometry(FitInto(*kept, area, frameExtra));
            return;
        }
    }
    CentreWindow();
}

// The window opens with the layout's client area, 1153 × 864 (an outer height of 903 on the
// frame the layout was made for; on a thinner frame the client stays as laid out instead of
// growing), and stands in the middle of the desktop.
void TMainForm::CentreWindow() {
    resize(LaidOutClientSize());
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        if (options_.fitScreen) resize(size().boundedTo(area.size() - (frameGeometry().size() - size())));
        const QSize outer = frameGeometry().size();
        move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
             area.top() + std::max(0, (area.height() - outer.height()) / 2));
    }
}

}  // namespace orv::app
