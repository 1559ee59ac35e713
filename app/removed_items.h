#pragma once
// The small window that the line of the changes opens: the items the last game update took
// from the crafter's lists, each with its GUID and its name as the previous data set shows
// it, in the GUIDs' order; or a sentence that there are none.
#include <QDialog>

#include <vector>

#include "browser/data_set_changes.h"

namespace orv::app {

class RemovedItemsDialog : public QDialog {
    Q_OBJECT

public:
    RemovedItemsDialog(QWidget* mainForm, const std::vector<browser::ItemRef>& removed);
};

// Opens the window over the main window without waiting for it; it goes when it is closed.
void ShowRemovedItems(QWidget* mainForm, const std::vector<browser::ItemRef>& removed);

}  // namespace orv::app
