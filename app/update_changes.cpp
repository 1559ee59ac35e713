// What the last game update changed for the items, in the window: the loaded root compares the
// data the window loads with the previous data set (the one the last preparation run replaced)
// once per load. A line above the item list counts the changes and opens the list of the removed
// items; the tiles of new and changed items carry a word; "Nur Änderungen" narrows the list
// to them; the panel of a changed item shows its old values (browser/old_values.h).
#include "app/changes_line.h"
#include "app/filter_column.h"
#include "app/main_form.h"
#include "app/main_form_layout.h"
#include "app/removed_items.h"
#include "app/tile_grid.h"
#include "app/window_growth.h"

namespace orv::app {

namespace {

constexpr int kLineGap = 6;  // between the line of the changes and the list

}  // namespace

void TMainForm::CreateChangesLine() {
    changesLine_ = new ChangesLine(client_);
    connect(changesLine_, &ChangesLine::Clicked, this, &TMainForm::ChangesLineClick);
}

void TMainForm::ShowChanges() {
    tiles_->SetMark(TileMark::New, loaded_.AddedGuids());
    tiles_->SetMark(TileMark::Changed, loaded_.ChangedGuids());
    filters_->OfferChanges(Changes() != nullptr);
    PlaceItemList();
}

// The line takes the top of the list's place while it stands, the comparison's bar its bottom;
// the list holds as many tiles to a row as its width gives room for.
void TMainForm::PlaceItemList() {
    QRect list = GrownPlace("ItemScrollBox", growth_);
    if (const browser::DataSetChanges* changes = Changes()) {
        const int height = changesLine_->ShowAt(list.topLeft(), list.width(),
                                                ChangesSummary(loaded_.PreviousStamp(), loaded_.CurrentStamp(), *changes));
        list.setTop(list.top() + height + kLineGap);
    } else {
        changesLine_->hide();
    }
    list = PlaceCompareBar(list);
    Control("ItemScrollBox")->setGeometry(list);
    tiles_->SetColumns(browser::TileColumnsFor(list.width()));
}

void TMainForm::ChangesLineClick() {
    if (Changes() && !running_) ShowRemovedItems(this, Changes()->removed);
}

}  // namespace orv::app
