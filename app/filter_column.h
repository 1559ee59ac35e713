#pragma once
// The column below the region picture that narrows the item list: a search field, a drop-down
// for each filter of the item query and one for the order, switches, and a line that says how
// many of the region's items the list shows. The column only holds the player's choices; the
// window runs the query with them and hands back what it found, so that the drop-downs can
// tell how many items each of their words would show.
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "browser/item_query.h"
#include "platform/filter_record.h"

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;

namespace orv::app {

class FilterColumn : public QWidget {
    Q_OBJECT

public:
    // From below the region picture down to the buttons' row, as wide as the region buttons.
    static constexpr QRect kPlace{24, 470, 176, 340};

    explicit FilterColumn(QWidget* parent);

    // The words the data offers. A chosen word that is still offered stays chosen; any other
    // filter shows "alle", its word waiting for data that offers it again.
    void Offer(const browser::FilterChoices& choices);
    // What the last query found: each word's count and the line "N von M Items".
    void ShowResult(const browser::QueryResult& result);
    // Whether there is a previous data set to show the changes against: only then does the
    // switch "Nur Änderungen" stand in the column and narrow the list. Its state is kept
    // either way.
    void OfferChanges(bool offered);

    // The player's choices, the region aside.
    browser::QuerySettings Settings() const;
    // Whether the tiles show their names ("Namen anzeigen"): a choice of the view, no filter.
    bool NamesShown() const;
    platform::FilterRecord Record() const;
    // The choices as last kept; a word waits in its drop-down until the data offers it.
    void Restore(const platform::FilterRecord& record);

    QLineEdit* SearchField() const { return search_; }
    // Adds a switch below the others (a checkable button in the region buttons' look) with a
    // caption of the context "List".
    QPushButton* AddSwitch(const QString& name, const char* caption);

    // The drop-downs' fixed entries (the orders, "alle") in the program's current language; the
    // captions follow with the window's own texts.
    void Retranslate();

signals:
    // The player changed the search, a filter, the order or a switch.
    void Changed();

private:
    struct Filter {
        QComboBox* box = nullptr;
        std::string pending;  // a restored word not offered yet
    };

    QComboBox* AddDropDown(const QString& name, const char* caption);
    std::array<Filter*, 4> Filters();
    std::array<const Filter*, 4> Filters() const;
    void OfferEffectSort();
    void ResetFilters();
    void Fill(Filter& filter, const std::vector<browser::FilterChoice>& choices);
    static void Count(QComboBox* box, const std::vector<browser::FilterChoice>& choices);
    static std::string ChosenWord(const QComboBox* box);

    QBoxLayout* layout_;
    QGridLayout* rows_ = nullptr;  // the drop-downs beside their captions
    QLineEdit* search_;
    Filter rarity_, place_, effect_, target_;
    QComboBox* sort_ = nullptr;
    QPushButton* favouritesOnly_;
    QPushButton* changesOnly_;
    QPushButton* resetFilters_;
    QPushButton* showNames_;
    QSpacerItem* changesGap_;  // below the switch
    QLabel* count_;
    int switchesEnd_ = 0;  // where the next switch goes in the layout
};

}  // namespace orv::app
