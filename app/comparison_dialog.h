#pragma once
// The comparison of two or three items in a window of its own: a column per item under its
// icon, name, rarity and place of use, a line per row of the browser's comparison with the
// best values in bold, and "Als Markdown kopieren", which puts the table on the clipboard as
// `orvelin-cli compare` prints it. The columns and lines are as wide and high as their texts (a
// long text, a trait's sentence, breaks into lines); the window grows to show all of it, up to
// the screen, and scrolls beyond.
//
// Its labels are named for the tests and the look: "ComparisonIcon<i>", "ComparisonName<i>",
// "ComparisonRarity<i>", "ComparisonPlace<i>" for item i, "ComparisonCaption<r>" and
// "ComparisonCell<r>_<i>" for row r.
#include <QDialog>

#include "browser/item_comparison.h"

namespace orv::app {

class ImageCollection;

class ComparisonDialog : public QDialog {
    Q_OBJECT

public:
    // `fitScreen`: no larger than the screen it opens on; otherwise as large as the table (a
    // screenshot shows it whole, whatever the screen).
    ComparisonDialog(QWidget* mainForm, browser::ItemComparison table, const ImageCollection& images,
                     bool fitScreen = true);

    const browser::ItemComparison& Table() const { return table_; }
    // What "Als Markdown kopieren" does.
    void CopyMarkdown() const;

private:
    void AddHeader(const ImageCollection& images);
    void AddRows();
    void FitToTable(bool fitScreen);

    browser::ItemComparison table_;
    QWidget* content_ = nullptr;
};

// Opens the window over the main window without waiting for it; it goes when it is closed.
ComparisonDialog* ShowComparison(QWidget* mainForm, browser::ItemComparison table, const ImageCollection& images,
                                 bool fitScreen = true);

}  // namespace orv::app
