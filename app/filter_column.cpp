/*
 * Builds the filter column top to bottom: search field, a grid of captioned drop-downs for four
 * filters and the order, the switches, a reset button and the count line. Each filter entry
 * carries its word as data, empty for the leading "alle", so choices are read from the data and
 * not from the shown text. Offer refills the entries from new data, ShowResult then rewrites their
 * counts, and Restore applies a saved record. A word the data does not offer yet waits in its
 * filter's pending field until a later Fill finds it. Changes made in code mostly run under signal
 * blockers.
 */
#include "app/filter_column.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <string>

#include "app/drop_down.h"
#include "app/look.h"
#include "app/own_text.h"
#include "app/qt_text.h"
#include "base/program_text.h"

namespace orv::app {

namespace {

// Untranslated source texts; they are looked up in the context "List" where they are used.
constexpr const char* kPlaceholder = TrNoop("List", "Suchen …");
constexpr const char* kAll = TrNoop("List", "alle");
constexpr const char* kChangesOnlyHint =
    TrNoop("List", "Nur die Items, die das letzte Spielupdate neu gebracht oder geändert hat");
constexpr int kFieldHeight = 26;
constexpr int kLineHeight = 18;
constexpr int kCaptionGap = 6;   // between a caption and its drop-down, beside it
constexpr int kGroupGap = 4;     // between one row and the next
constexpr int kSectionGap = 10;  // around the drop-downs
// How many entries an open list shows before it scrolls.
constexpr int kVisibleEntries = 20;

struct SortChoice {
    browser::SortOrder order;
    const char* word;     // as the record keeps it
    const char* caption;  // as the drop-down shows it, in the program's language
};
// The order here is the order of the sort drop-down's entries, so an entry's index in the box is
// its index in this array; Settings, Retranslate and kEffectSort rely on that.
constexpr std::array<SortChoice, 5> kSortChoices{{
    {browser::SortOrder::List, "list", TrNoop("List", "Listenreihenfolge")},
    {browser::SortOrder::Name, "name", TrNoop("List", "Name")},
    {browser::SortOrder::Rarity, "rarity", TrNoop("List", "Seltenheit")},
    {browser::SortOrder::Price, "price", TrNoop("List", "Verkaufspreis")},
    // Offered only while an effect is chosen: it orders by that effect.
    {browser::SortOrder::Effect, "effect", TrNoop("List", "nach Wirkung")},
}};
// Index of the effect order in kSortChoices, and so in the sort drop-down; it must follow that
// array's order.
constexpr int kEffectSort = 4;

// Only the WindowText role changes, the one labels draw their text in.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A null caption leaves the label empty for text set later, as the count line does.
QLabel* ColumnLabel(const QString& name, const char* caption, QWidget* parent) {
    auto* label = new QLabel(parent);
    if (caption) SetOwnText(label, "text", "List", caption);
    label->setObjectName(name);
    label->setFont(LayoutFont("Segoe UI Semibold", 13));
    SetTextColour(label, kColumnText);
    label->setFixedHeight(kLineHeight);
    return label;
}

// The whole chosen entry, for a box too narrow to show it.
void ShowChoiceTip(QComboBox* box) { box->setToolTip(box->currentIndex() > 0 ? box->currentText() : QString()); }

// The word is the panel's (a rarity, a place of use, an effect caption) and stays the entry's
// data, the key the query and the record know; only the entry shows it in the program's language.
QString EntryText(const browser::FilterChoice& choice) {
    // Uses the shown text when the choice has one, else the raw word, followed by its item count:
    // a choice with word "x", no shown text and count 12 reads "x (12)".
    return QString("%1 (%2)").arg(QtText(choice.shown.empty() ? choice.word : choice.shown)).arg(choice.count);
}

}  // namespace

FilterColumn::FilterColumn(QWidget* parent) : QWidget(parent) {
    setObjectName("FilterColumn");
    setGeometry(kPlace);
    setFont(LayoutFont("Segoe UI", 13));
    setStyleSheet(kFieldStyle);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    search_ = new QLineEdit(this);
    search_->setObjectName("SearchEdit");
    SetOwnText(search_, "placeholderText", "List", kPlaceholder);
    search_->setClearButtonEnabled(true);
    search_->setFixedHeight(kFieldHeight + 2);
    layout_->addWidget(search_);
    layout_->addSpacing(kSectionGap);
    // Every edit of the search text emits Changed at once.
    connect(search_, &QLineEdit::textChanged, this, &FilterColumn::Changed);

    // Each drop-down beside its caption: the captions' column is as wide as the widest of them
    // in the program's language.
    rows_ = new QGridLayout();
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setHorizontalSpacing(kCaptionGap);
    rows_->setVerticalSpacing(kGroupGap);
    // The drop-downs' column takes all spare width; the captions' column stays as wide as its
    // widest caption.
    rows_->setColumnStretch(1, 1);
    layout_->addLayout(rows_);
    rarity_.box = AddDropDown("RarityFilter", TrNoop("List", "Seltenheit"));
    place_.box = AddDropDown("PlaceFilter", TrNoop("List", "Einsatzort"));
    effect_.box = AddDropDown("EffectFilter", TrNoop("List", "Wirkung"));
    target_.box = AddDropDown("TargetFilter", TrNoop("List", "Gebäude"));
    sort_ = AddDropDown("SortOrder", TrNoop("List", "Sortierung"));
    // AddDropDown put an "alle" entry into the sort box too; clearing it lines the entries up one
    // to one with kSortChoices.
    sort_->clear();
    for (const SortChoice& s : kSortChoices) sort_->addItem(QtText(Tr("List", s.caption)), QString::fromLatin1(s.word));
    // Must follow the sort entries, since it hides the effect order's row by index.
    OfferEffectSort();
    layout_->addSpacing(kSectionGap);
    // Switches are inserted at this layout position, before the reset button and count line added
    // below; AddSwitch moves it on.
    switchesEnd_ = layout_->count();

    favouritesOnly_ = AddSwitch("FavouritesOnlyBtn", TrNoop("List", "Nur Favoriten"));
    changesOnly_ = AddSwitch("ChangesOnlyBtn", TrNoop("List", "Nur Änderungen"));
    SetOwnText(changesOnly_, "toolTip", "List", kChangesOnlyHint);
    // The spacer AddSwitch placed right after the changes switch, the item just before
    // switchesEnd_; this must run before any further switch is added.
    changesGap_ = layout_->itemAt(switchesEnd_ - 1)->spacerItem();
    // Hidden until the window reports a previous data set.
    OfferChanges(false);
    showNames_ = AddSwitch("ShowNamesBtn", TrNoop("List", "Namen anzeigen"));
    resetFilters_ = new QPushButton(this);
    SetOwnText(resetFilters_, "text", "List", TrNoop("List", "Filter zurücksetzen"));
    resetFilters_->setObjectName("ResetFiltersBtn");
    resetFilters_->setFixedHeight(kFieldHeight);
    resetFilters_->setFocusPolicy(Qt::TabFocus);
    resetFilters_->setStyleSheet(kToggleStyle);
    layout_->addWidget(resetFilters_);
    layout_->addSpacing(kGroupGap);
    connect(resetFilters_, &QPushButton::clicked, this, &FilterColumn::ResetFilters);
    count_ = ColumnLabel("ItemCountLabel", nullptr, this);
    count_->setFixedHeight(kLineHeight);
    count_->setFont(LayoutFont("Segoe UI", 13, FontStyle::Italic));
    layout_->addWidget(count_);
    layout_->addStretch(1);
}

// Entry 0 of each filter is "alle"; the other filter entries hold the data's words and are not
// retranslated here. The loop stops at whichever of the array and the box is shorter.
void FilterColumn::Retranslate() {
    for (int i = 0; i < static_cast<int>(kSortChoices.size()) && i < sort_->count(); ++i)
        sort_->setItemText(i, QtText(Tr("List", kSortChoices[static_cast<std::size_t>(i)].caption)));
    for (const Filter* f : Filters()) {
        f->box->setItemText(0, QtText(Tr("List", kAll)));
        ShowChoiceTip(f->box);
    }
}

// Always rarity, place, effect, target; every loop over the filters goes through this list.
std::array<FilterColumn::Filter*, 4> FilterColumn::Filters() { return {&rarity_, &place_, &effect_, &target_}; }
std::array<const FilterColumn::Filter*, 4> FilterColumn::Filters() const {
    return {&rarity_, &place_, &effect_, &target_};
}

// Adds one grid row: the caption in column 0 and a DropDown in column 1, whose entry 0 is "alle"
// with empty data.
QComboBox* FilterColumn::AddDropDown(const QString& name, const char* caption) {
    const int row = rows_->rowCount();
    QLabel* label = ColumnLabel(name + "Label", caption, this);
    label->setFixedHeight(kFieldHeight);
    rows_->addWidget(label, row, 0);
    auto* box = new DropDown(this);
    box->setObjectName(name);
    box->setFixedHeight(kFieldHeight);
    // The box's width follows a minimum of four characters, not its longest entry, so long words
    // do not widen the column; DropDown elides them instead.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(4);
    box->setMaxVisibleItems(kVisibleEntries);
    box->addItem(QtText(Tr("List", kAll)), QString());
    rows_->addWidget(box, row, 1);
    // The sort box is connected here too; for it no filter matches, so only its tooltip is updated
    // and Changed emitted.
    connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
        // The player's own choice replaces a kept word that waited for the data.
        for (Filter* f : Filters())
            if (f->box == box) f->pending.clear();
        // Choosing or clearing an effect shows or hides the effect order.
        if (box == effect_.box) OfferEffectSort();
        ShowChoiceTip(box);
        emit Changed();
    });
    return box;
}

// "nach Wirkung" stands in the order's list only while an effect is chosen; without one the
// order falls back to the list's.
void FilterColumn::OfferEffectSort() {
    if (!sort_ || !effect_.box) return;
    // A pending effect word also counts, so a restored effect order survives until the data offers
    // that effect.
    const bool offered = effect_.box->currentIndex() > 0 || !effect_.pending.empty();
    // The row is hidden, not removed, so the sort box's indices keep matching kSortChoices.
    if (auto* rows = qobject_cast<QListView*>(sort_->view())) rows->setRowHidden(kEffectSort, !offered);
    if (!offered && sort_->currentIndex() == kEffectSort) {
        // The fall-back to the list order is silent; ResetFilters emits Changed itself afterwards.
        const QSignalBlocker quiet(sort_);
        sort_->setCurrentIndex(0);
    }
}

bool FilterColumn::NamesShown() const { return showNames_->isChecked(); }

// The search and every filter as a new start has them; the order and the view stay.
void FilterColumn::ResetFilters() {
    {
        // Every change in this block is silent, so the single Changed at the end starts one query
        // rather than one per control.
        const QSignalBlocker quietSearch(search_);
        search_->clear();
        for (Filter* f : Filters()) {
            const QSignalBlocker quiet(f->box);
            f->box->setCurrentIndex(0);
            f->pending.clear();
            ShowChoiceTip(f->box);
        }
        // The names switch is a choice of the view and is left as it is.
        for (QPushButton* button : {favouritesOnly_, changesOnly_}) {
            const QSignalBlocker quiet(button);
            button->setChecked(false);
        }
    }
    // With the effect box back at "alle", this hides the effect order and moves the order to the
    // list's if it was chosen.
    OfferEffectSort();
    emit Changed();
}

// Each switch takes two layout slots, the button and a kGroupGap spacer below it, both inserted at
// switchesEnd_, which then points just past the new spacer; later switches therefore land below
// earlier ones.
QPushButton* FilterColumn::AddSwitch(const QString& name, const char* caption) {
    auto* button = new QPushButton(this);
    SetOwnText(button, "text", "List", caption);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setFixedHeight(kFieldHeight);
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(kToggleStyle);
    layout_->insertWidget(switchesEnd_++, button);
    layout_->insertSpacing(switchesEnd_++, kGroupGap);
    connect(button, &QPushButton::toggled, this, &FilterColumn::Changed);
    return button;
}

// Refills all four filters, then checks the effect order again, since the effect filter may have
// lost or regained its choice.
void FilterColumn::Offer(const browser::FilterChoices& choices) {
    Fill(rarity_, choices.rarity);
    Fill(place_, choices.place);
    Fill(effect_, choices.effect);
    Fill(target_, choices.target);
    OfferEffectSort();
}

// The entries anew; the word chosen before (or kept from the last run) is chosen again where
// the data still offers it.
void FilterColumn::Fill(Filter& filter, const std::vector<browser::FilterChoice>& choices) {
    QComboBox* box = filter.box;
    const std::string chosen = ChosenWord(box);
    // The current choice wins; with "alle" chosen, a pending word from a restore is tried instead.
    const std::string wanted = chosen.empty() ? filter.pending : chosen;
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(QtText(Tr("List", kAll)), QString());
    int index = 0;
    for (const browser::FilterChoice& choice : choices) {
        // If two choices share the word, the later one is chosen.
        if (choice.word == wanted) index = box->count();
        box->addItem(EntryText(choice), QString::fromStdString(choice.word));
    }
    box->setCurrentIndex(index);
    ShowChoiceTip(box);
    // A word not found stays pending: effect "x" chosen, new data without "x", the box shows
    // "alle" and pending holds "x" until a later Fill offers it again. A found word clears
    // pending.
    filter.pending = index == 0 ? wanted : std::string();
}

void FilterColumn::ShowResult(const browser::QueryResult& result) {
    Count(rarity_.box, result.choices.rarity);
    Count(place_.box, result.choices.place);
    Count(effect_.box, result.choices.effect);
    Count(target_.box, result.choices.target);
    // The line shows the listed items against the total, for example "12 von 340 Items".
    count_->setText(QtText(
        FillIn(Tr("List", "%1 von %2 Items"), {std::to_string(result.guids.size()), std::to_string(result.total)})));
}

// The entries follow the offered words one to one; only a count that changed is written. A word
// that would show no item is left out of the list while it shows none (the chosen one stays).
void FilterColumn::Count(QComboBox* box, const std::vector<browser::FilterChoice>& choices) {
    // Counts are matched by position, so they are only written while the box holds "alle" plus
    // exactly one entry per choice, as Fill left it; otherwise the box is left unchanged.
    if (box->count() != static_cast<int>(choices.size()) + 1) return;
    auto* rows = qobject_cast<QListView*>(box->view());
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const QString text = EntryText(choices[i]);
        if (box->itemText(index) != text) box->setItemText(index, text);
        // A word with count 0 is hidden unless it is the current choice: count 0 at index 3 while
        // index 3 is chosen stays visible.
        if (rows) rows->setRowHidden(index, choices[i].count == 0 && index != box->currentIndex());
    }
    ShowChoiceTip(box);
}

// Empty for "alle" and for a box with no current entry.
std::string FilterColumn::ChosenWord(const QComboBox* box) { return box->currentData().toString().toStdString(); }

browser::QuerySettings FilterColumn::Settings() const {
    browser::QuerySettings s;
    s.search = search_->text().toStdString();
    s.rarity = ChosenWord(rarity_.box);
    s.place = ChosenWord(place_.box);
    s.effect = ChosenWord(effect_.box);
    s.target = ChosenWord(target_.box);
    // The index is -1 only for an empty box; clamping to 0 then gives the list order.
    s.sort = kSortChoices[static_cast<std::size_t>(std::max(0, sort_->currentIndex()))].order;
    s.favouritesOnly = favouritesOnly_->isChecked();
    // A hidden changes switch narrows nothing even when checked, while Record keeps its checked
    // state.
    s.changesOnly = changesOnly_->isChecked() && !changesOnly_->isHidden();
    return s;
}

// A pending word is saved in place of "alle", so a word still waiting for data survives another
// save.
platform::FilterRecord FilterColumn::Record() const {
    const auto kept = [](const Filter& f) {
        const std::string chosen = ChosenWord(f.box);
        return chosen.empty() ? f.pending : chosen;
    };
    platform::FilterRecord r;
    r.search = search_->text().toStdString();
    r.rarity = kept(rarity_);
    r.place = kept(place_);
    r.effect = kept(effect_);
    r.target = kept(target_);
    r.sort = sort_->currentData().toString().toStdString();
    r.favouritesOnly = favouritesOnly_->isChecked();
    r.changesOnly = changesOnly_->isChecked();
    r.showNames = showNames_->isChecked();
    return r;
}

void FilterColumn::Restore(const platform::FilterRecord& record) {
    const QSignalBlocker quietSearch(search_);
    search_->setText(QString::fromStdString(record.search));
    for (auto [filter, word] : {std::pair{&rarity_, &record.rarity}, std::pair{&place_, &record.place},
                                std::pair{&effect_, &record.effect}, std::pair{&target_, &record.target}}) {
        const QSignalBlocker quiet(filter->box);
        // findData gives -1 for a word the current entries lack; that word, like an empty one,
        // selects "alle" and waits as pending.
        const int index = filter->box->findData(QString::fromStdString(*word));
        filter->box->setCurrentIndex(std::max(index, 0));
        filter->pending = index > 0 ? std::string() : *word;
    }
    const QSignalBlocker quietSort(sort_);
    // An unknown order word falls back to the list order.
    sort_->setCurrentIndex(std::max(sort_->findData(QString::fromStdString(record.sort)), 0));
    // Runs after the effect's pending word is set, so a restored effect order stays offered;
    // nothing in Restore emits Changed.
    OfferEffectSort();
    for (auto [button, on] : {std::pair{favouritesOnly_, record.favouritesOnly},
                              std::pair{changesOnly_, record.changesOnly}, std::pair{showNames_, record.showNames}}) {
        const QSignalBlocker quiet(button);
        button->setChecked(on);
    }
}

// A switch that is not offered takes no room: the line below it stays where it was.
void FilterColumn::OfferChanges(bool offered) {
    changesOnly_->setHidden(!offered);
    changesGap_->changeSize(0, offered ? kGroupGap : 0);
    // Makes the layout place its items again with the new spacer size.
    layout_->invalidate();
}

}  // namespace orv::app
