// What the last game update changed for the items, in the window: the data the window loads
// is compared with the previous data set (the one the last preparation run replaced) once per
// load. A line above the item list counts the changes and opens the list of the removed
// items; the tiles of new and changed items carry a word; "Nur Änderungen" narrows the list
// to them; the panel of a changed item shows its old values (browser/old_values.h).
#include <QtGlobal>

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/changes_line.h"
#include "app/filter_column.h"
#include "app/main_form.h"
#include "app/main_form_layout.h"
#include "app/removed_items.h"
#include "app/tile_grid.h"
#include "app/window_growth.h"
#include "base/path_text.h"
#include "browser/documents.h"
#include "browser/previous_set.h"
#include "dataset/languages.h"
#include "dataset/sets.h"

namespace orv::app {

namespace {

constexpr int kLineGap = 6;  // between the line of the changes and the list

std::set<std::string> AddedGuids(const browser::DataSetChanges& changes) {
    std::set<std::string> guids;
    for (const browser::ItemRef& item : changes.added) guids.insert(item.guid);
    return guids;
}

std::set<std::string> ChangedGuids(const browser::DataSetChanges& changes) {
    std::set<std::string> guids;
    for (const browser::ChangedItem& item : changes.changed) guids.insert(item.item.guid);
    return guids;
}

}  // namespace

void TMainForm::CreateChangesLine() {
    changesLine_ = new ChangesLine(client_);
    connect(changesLine_, &ChangesLine::Clicked, this, &TMainForm::ChangesLineClick);
}

// A previous set that cannot be read is left out without a word to the player: the window
// works as well without it. Only the log says why there is no line. The sample data the
// program carries is no game version: compared with it, a game's set says nothing of an update.
void TMainForm::CompareWithPreviousSet(const std::vector<browser::ItemLines>* lines) {
    browser_.SetChanges(nullptr);
    comparing_ = false;
    changes_ = {};
    changedGuids_.clear();
    if (!lines || SampleDataShown()) return;
    const std::filesystem::path folder = dataset::PreviousSet(folders_.DataRoot).xml;
    // Both sets in the window's language; a previous set without it (made before the data held
    // languages) is compared with the current one in German, which both hold.
    const std::vector<const dataset::Language*> held = dataset::HeldLanguages(folder);
    const bool both = std::any_of(held.begin(), held.end(), [&](const dataset::Language* l) { return l->code == language_; });
    const std::string_view language = both ? std::string_view(language_) : dataset::kGerman;
    std::vector<browser::ItemLines> german;
    if (language != language_) {
        browser::Documents docs;
        docs.LoadDocuments(folders_.XmlFolder);
        german = browser::BuildItemLines(docs);
        lines = &german;
    }
    const browser::PreviousSet previous = browser::ReadPreviousSet(folder, language);
    for (const std::string& problem : previous.problems)
        qWarning("Die vorherigen Daten in \"%s\" werden nicht verglichen: %s", PathToUtf8(folder).c_str(),
                 problem.c_str());
    if (previous.state != browser::PreviousSet::State::Read) return;
    comparing_ = true;
    changes_ = browser::CompareItemLines(previous.lines, *lines);
    changedGuids_ = AddedGuids(changes_);
    changedGuids_.merge(ChangedGuids(changes_));
    previousStamp_ = previous.stamp;
    currentStamp_ = dataset::ReadDataSetStamp(folders_.XmlFolder);
    browser_.SetChanges(&changes_);
}

void TMainForm::ShowChanges() {
    tiles_->SetMark(TileMark::New, AddedGuids(changes_));
    tiles_->SetMark(TileMark::Changed, ChangedGuids(changes_));
    filters_->OfferChanges(comparing_);
    PlaceItemList();
}

// The line takes the top of the list's place while it stands; the list holds as many tiles to
// a row as its width gives room for.
void TMainForm::PlaceItemList() {
    QRect list = GrownPlace("ItemScrollBox", growth_);
    if (comparing_) {
        const int height =
            changesLine_->ShowAt(list.topLeft(), list.width(), ChangesSummary(previousStamp_, currentStamp_, changes_));
        list.setTop(list.top() + height + kLineGap);
    } else {
        changesLine_->hide();
    }
    Control("ItemScrollBox")->setGeometry(list);
    tiles_->SetColumns(browser::TileColumnsFor(list.width()));
}

void TMainForm::ChangesLineClick() {
    if (comparing_ && !running_) ShowRemovedItems(this, changes_.removed);
}

}  // namespace orv::app
