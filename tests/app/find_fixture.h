#pragma once
// The window over a small data set made for finding items (or over the default data), with
// the search column, the list and the record file at hand.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <vector>

#include "window_fixture.h"

namespace orv::app::test {

// Eight Old World items, three of them diving gear, and two Arctic ones.
std::vector<Item> FindDataSet();
// The tile names of these GUIDs.
QStringList Names(std::initializer_list<const char*> guids);
// The square a tile draws its 64-pixel icon in: its top left corner.
QRect IconSquare(const QWidget* tile);

class FindTest : public WindowTest {
protected:
    // The window over the small data set, or over the default data with `defaults`.
    void Open(bool defaults = false);
    // Ends the window as the player does and starts the next run over the same folders (this
    // process still holds the last run's single-instance lock).
    void Restart();

    QLineEdit* Search() const;
    QComboBox* Box(const char* name) const { return form_->Control<QComboBox>(name); }
    QPushButton* Button(const char* name) const { return form_->Control<QPushButton>(name); }
    QWidget* List() const { return form_->Control("ItemScrollBox"); }
    void Choose(const char* box, const QString& word) const;
    QString Chosen(const char* box) const { return Box(box)->currentData().toString(); }
    // The names of the tiles of the shown list, in its order.
    QStringList Shown() const;
    // The shown tiles stand where the tile rule puts the n-th tile of a list, all in view;
    // every other tile is hidden.
    void ExpectTileRule() const;
    std::filesystem::path Record() const;
    // The GUIDs of both regions' lists, the Old World first.
    std::vector<std::string> ListedGuids() const;
    // Whether the tile of that GUID shows the favourite's star.
    bool Marked(const char* guid) const;

    std::unique_ptr<TMainForm> form_;
    int restarts_ = 0;
};

}  // namespace orv::app::test
