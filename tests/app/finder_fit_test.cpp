// The finding controls over the default data: the panel's star covers none of the panel's
// texts, and the search column fits its place with every word whole.
#include <QAbstractItemView>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "app/filter_column.h"
#include "app/panel_view.h"
#include "find_fixture.h"

namespace orv::app {
namespace {

class FinderFitTest : public test::FindTest {
protected:
    void SetUp() override { Open(true); }
};

// The star stands at the panel's top right over every item and covers none of its texts, also
// while the panel scrolls beneath it.
TEST_F(FinderFitTest, TheStarStaysAtThePanelsTopRightAndCoversNothing) {
    QWidget* panel = form_->Control("ItemPanel");
    QPushButton* star = Button("FavouriteBtn");
    ASSERT_EQ(star->parentWidget(), panel);
    const QRect place = star->geometry();
    EXPECT_EQ(place.right(), panel->width() - 7);  // clear of the panel's 6-pixel scroll bar
    std::vector<std::string> covered;
    for (const std::string& guid : ListedGuids()) {
        ASSERT_TRUE(form_->ShowItem(guid));
        QApplication::processEvents();
        QScrollBar* bar = form_->Panel().ScrollBox()->verticalScrollBar();
        if (bar->isVisibleTo(panel) && QRect(bar->mapTo(panel, QPoint(0, 0)), bar->size()).intersects(place))
            covered.push_back(guid + " the scroll bar");
        for (const int value : {0, bar->maximum()}) {
            bar->setValue(value);
            EXPECT_EQ(star->geometry(), place);
            EXPECT_EQ(panel->childAt(place.center()), star) << guid;
            for (const QWidget* w : form_->Panel().Content()->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(panel)) continue;
                const QRect on(w->mapTo(panel, QPoint(0, 0)), w->size());
                if (on.intersects(place)) covered.push_back(guid + " " + w->objectName().toStdString());
            }
        }
    }
    EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
}

// The column fits between the region picture and the buttons' row, and every word in it reads
// whole: a drop-down may shorten its entry in the closed box, but its list shows it in full.
TEST_F(FinderFitTest, TheSearchColumnFitsAndCutsNoWord) {
    const QWidget* column = form_->Control("FilterColumn");
    EXPECT_EQ(column->geometry(), QRect(24, 470, 176, 340));
    EXPECT_LT(column->geometry().bottom(), form_->Control("ResetBtn")->y());
    EXPECT_GE(column->y(), form_->Control("LocationImage")->geometry().bottom());
    form_->Filters().ShowResult({std::vector<std::string>(2000), 2000, {}});  // the longest count line
    form_->Filters().OfferChanges(true);  // the switch that a previous data set brings
    test::Settle();
    for (const QWidget* w : column->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(QRect(QPoint(0, 0), column->size()).contains(w->geometry()));
        const QFontMetrics metrics(w->font());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width());
        }
        if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(button->text()) + 8, button->width());
        }
        if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
            EXPECT_LE(metrics.horizontalAdvance(field->placeholderText()) + 8, field->width());
        }
    }
    for (const char* name : {"RarityFilter", "PlaceFilter", "EffectFilter", "SortOrder"}) {
        SCOPED_TRACE(name);
        QComboBox* box = Box(name);
        const QFontMetrics metrics(box->view()->font());
        int widest = 0;
        for (int i = 0; i < box->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
        box->showPopup();
        test::Settle();
        EXPECT_GE(box->view()->viewport()->width(), widest + 8);
        box->hidePopup();
    }
}

}  // namespace
}  // namespace orv::app
