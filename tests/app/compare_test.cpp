// Comparing items in the window over the default data: Ctrl+click and the context menus choose
// and take out, the bar's button works for two or three, the dialog shows the browser's table
// whole in the chosen language, and its copy is what `orvelin-cli compare` prints.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/comparison_dialog.h"
#include "app/game_folder_dialog.h"
#include "app/panel_view.h"
#include "app/tile_grid.h"
#include "browser/item_comparison.h"
#include "find_fixture.h"
#include "translation/program_language.h"

namespace orv::app {
namespace {

using Guids = std::vector<std::string>;

// The harbour office's three cannons, and the start item.
const Guids kThree{"112386", "112387", "112388"};
const Guids kTwo{"112388", "112548"};

class CompareTest : public test::FindTest {
protected:
    // Each test starts with the window open through the FindTest fixture.
    void SetUp() override { Open(true); }
    void TearDown() override {
        // The program's language belongs to the process: the next test starts German.
        LoadQtTranslations(translation::UseProgramLanguage("de"));
    }

    void Choose(const Guids& guids) {
        // Clearing first makes the chosen list exactly `guids`, in that order, whatever the
        // previous test step chose.
        form_->ClearCompared();
        for (const std::string& guid : guids) form_->ToggleCompared(guid);
    }
    ComparisonDialog* OpenDialog() {
        // The dialog is found by its object name among the form's children once the events have
        // run.
        Button("CompareBtn")->click();
        test::Settle();
        return form_->findChild<ComparisonDialog*>("ComparisonDialog");
    }
    browser::ItemComparison Expected(const Guids& guids) const {
        // The expected table comes from the browser's own comparison over the form's documents and
        // query, which the dialog has to show unchanged.
        return browser::CompareItems(form_->Browser().Docs(), form_->Query(), guids);
    }
    void CtrlClick(const std::string& guid) {
        QWidget* tile = Tile(*form_, QString::fromStdString(guid));
        ASSERT_NE(tile, nullptr) << guid;
        QTest::mouseClick(tile, Qt::LeftButton, Qt::ControlModifier, QPoint(20, 20));
    }
    // The number the tile of that GUID carries; "" for none.
    QString Number(const std::string& guid) const {
        // A tile without a mark, or with a hidden one, counts as carrying no number.
        const QWidget* tile = form_->Tiles().Content()->findChild<QWidget*>(QString::fromStdString("Item" + guid));
        const auto* mark = tile ? tile->findChild<QLabel*>("ComparisonMark") : nullptr;
        return mark && !mark->isHidden() ? mark->text() : QString();
    }
    // Opens the context menu at `widget`; its comparison entry's caption, triggered.
    static QString TriggerCompareEntry(QWidget* widget) {
        // The event goes to the widget at (5, 5) in its own coordinates; the menu it opens is then
        // found as the active popup.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return "<no menu>";
        QAction* entry = menu->findChild<QAction*>("CompareAction");
        // The caption is read before triggering, because triggering changes the choice and with it
        // the caption the next menu shows.
        const QString caption = entry ? entry->text() : "<no entry>";
        if (entry) entry->trigger();
        menu->close();
        test::Settle();
        return caption;
    }
    QLabel* Label(const ComparisonDialog* dialog, const QString& name) const {
        auto* label = dialog->findChild<QLabel*>(name);
        EXPECT_NE(label, nullptr) << name.toStdString();
        return label;
    }
    // Every text of the dialog reads whole: no label is narrower than its text, no button than
    // its caption.
    static void ExpectNothingClipped(const ComparisonDialog* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            // size() measures every line of the text; contentsRect leaves out frame and margins.
            const QSize needed = QFontMetrics(label->font()).size(0, label->text());
            EXPECT_LE(needed.width(), label->contentsRect().width()) << label->objectName().toStdString();
            EXPECT_LE(needed.height(), label->contentsRect().height()) << label->objectName().toStdString();
        }
        // Eight pixels allow for the button's own padding around its caption.
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 8, button->width())
                << button->objectName().toStdString();
    }
};

TEST_F(CompareTest, TheDialogShowsTheBrowsersTableWhole) {
    // The same checks run for two items and for three.
    for (const Guids& guids : {kTwo, kThree}) {
        SCOPED_TRACE(guids.size());
        Choose(guids);
        ComparisonDialog* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        const browser::ItemComparison expected = Expected(guids);
        ASSERT_EQ(dialog->Table().items.size(), guids.size());
        for (std::size_t i = 0; i < guids.size(); ++i) {
            const QString n = QString::number(i);
            const browser::ComparedItem& item = expected.items[i];
            EXPECT_EQ(item.guid, guids[i]);
            EXPECT_EQ(Label(dialog, "ComparisonName" + n)->text().toStdString(), item.name);
            EXPECT_EQ(Label(dialog, "ComparisonRarity" + n)->text().toStdString(), item.rarity);
            EXPECT_EQ(Label(dialog, "ComparisonPlace" + n)->text().toStdString(), item.place);
            EXPECT_FALSE(Label(dialog, "ComparisonIcon" + n)->pixmap().isNull());
        }
        std::size_t bold = 0;
        for (std::size_t r = 0; r < expected.rows.size(); ++r) {
            const browser::ComparisonRow& row = expected.rows[r];
            const QString n = QString::number(r);
            EXPECT_EQ(Label(dialog, "ComparisonCaption" + n)->text().toStdString(), row.caption);
            for (std::size_t i = 0; i < guids.size(); ++i) {
                const QLabel* cell = Label(dialog, "ComparisonCell" + n + "_" + QString::number(i));
                // A long text breaks into lines between its words.
                EXPECT_EQ(cell->text().replace('\n', ' ').toStdString(), row.values[i]) << row.caption;
                // A cell is bold exactly when its column is among the row's best; several columns
                // may share a best value.
                const bool best = std::find(row.best.begin(), row.best.end(), i) != row.best.end();
                EXPECT_EQ(cell->font().bold(), best) << row.caption << " " << i;
                bold += best ? 1 : 0;
            }
        }
        // At least one cell of the whole table is marked best.
        EXPECT_GT(bold, 0u);
        // No caption label past the last row: the dialog has as many rows as the table.
        EXPECT_EQ(dialog->findChild<QLabel*>("ComparisonCaption" + QString::number(expected.rows.size())), nullptr);
        ExpectNothingClipped(dialog);
        // The dialog grew to the whole table: nothing to scroll to.
        const auto* scroll = dialog->findChild<QScrollArea*>("ComparisonScroll");
        // Both scroll maxima are 0, so the dialog has grown to the whole table.
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
        dialog->close();
        test::Settle();
    }
}

TEST_F(CompareTest, CtrlClickAndTheMenusChooseAndTakeOut) {
    // The item shown on the panel before choosing, compared afterwards.
    const std::string shown = form_->Browser().SelectedGuid();
    CtrlClick("112386");
    CtrlClick("112387");
    EXPECT_EQ(form_->ComparedItems(), (Guids{"112386", "112387"}));
    EXPECT_EQ(Number("112386"), "1");
    EXPECT_EQ(Number("112387"), "2");
    // Choosing shows nothing else on the panel.
    EXPECT_EQ(form_->Browser().SelectedGuid(), shown);
    CtrlClick("112386");
    // Taking out the first choice renumbers the rest: 112387 becomes 1.
    EXPECT_EQ(form_->ComparedItems(), Guids{"112387"});
    EXPECT_EQ(Number("112386"), "");
    EXPECT_EQ(Number("112387"), "1");

    QWidget* tile = Tile(*form_, "112388");
    // The entry offers to add a tile not yet chosen, and triggering it appends the item.
    EXPECT_EQ(TriggerCompareEntry(tile), "Zum Vergleich hinzufügen");
    EXPECT_EQ(form_->ComparedItems(), (Guids{"112387", "112388"}));
    // The same tile's entry now offers to take it out again.
    EXPECT_EQ(TriggerCompareEntry(tile), "Aus dem Vergleich entfernen");
    EXPECT_EQ(form_->ComparedItems(), Guids{"112387"});
    // The panel's menu takes its own item.
    EXPECT_EQ(TriggerCompareEntry(form_->Control("ItemPanel")), "Zum Vergleich hinzufügen");
    // The panel's item joins after 112387.
    EXPECT_EQ(form_->ComparedItems(), (Guids{"112387", shown}));
}

// The bar stands below the list while an item is chosen; its button opens the comparison only
// for two or three, and a fourth choice takes the place of the first.
TEST_F(CompareTest, TheButtonWorksForTwoOrThreeAndAFourthReplacesTheFirst) {
    QWidget* bar = form_->Control("CompareBar");
    const QRect list = List()->geometry();
    EXPECT_TRUE(bar->isHidden());
    // Each step toggles one GUID and gives the list expected afterwards and whether the button is
    // enabled; only two or three enable it.
    const struct {
        const char* guid;
        Guids chosen;
        bool enabled;
    } steps[] = {
        {"112386", {"112386"}, false},
        {"112387", {"112386", "112387"}, true},
        {"112388", {"112386", "112387", "112388"}, true},
        {"112548", {"112387", "112388", "112548"}, true},
    };
    for (const auto& step : steps) {
        form_->ToggleCompared(step.guid);
        EXPECT_EQ(form_->ComparedItems(), step.chosen) << step.guid;
        EXPECT_FALSE(bar->isHidden());
        EXPECT_EQ(Button("CompareBtn")->isEnabled(), step.enabled) << step.guid;
        // The list gives the bar its bottom; its tiles stay where they stood.
        EXPECT_EQ(List()->geometry().top(), list.top());
        // The list ends above the bar, and the bar ends where the list ended before.
        EXPECT_LT(List()->geometry().bottom(), bar->geometry().top());
        EXPECT_EQ(bar->geometry().bottom(), list.bottom());
    }
    EXPECT_EQ(Number("112386"), "");
    // The fourth choice dropped 112386 and came last, as number 3.
    EXPECT_EQ(Number("112548"), "3");
    EXPECT_EQ(Caption(*form_, "CompareCountLabel"), "3 Items zum Vergleich gewählt");
    test::Settle();
    for (const QLabel* label : bar->findChildren<QLabel*>())
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width());
    // Bar buttons need 16 pixels of room beyond their caption.
    for (const QPushButton* button : bar->findChildren<QPushButton*>())
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 16, button->width())
            << button->objectName().toStdString();

    Button("ClearCompareBtn")->click();
    EXPECT_TRUE(form_->ComparedItems().empty());
    EXPECT_TRUE(bar->isHidden());
    // Without a choice the bar hides and the list gets its full height back.
    EXPECT_EQ(List()->geometry(), list);
    form_->ToggleCompared("112386");
    // With one item chosen the click opens nothing and returns no dialog.
    EXPECT_EQ(form_->CompareBtnClick(), nullptr);
    EXPECT_EQ(form_->findChild<ComparisonDialog*>(), nullptr);
}

TEST_F(CompareTest, CopyGivesWhatTheCommandLinePrints) {
    Choose(kThree);
    ComparisonDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // Clearing first keeps an older clipboard text from passing the check.
    QGuiApplication::clipboard()->clear();
    dialog->findChild<QPushButton*>("ComparisonCopyBtn")->click();
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied, browser::ComparisonMarkdown(Expected(kThree)));
    QProcess cli;
    // The command-line program compares the same three GUIDs over the same program folder; its
    // standard output must match the copy byte for byte.
    cli.start(ORVELIN_CLI, {"compare", "112386", "112387", "112388", "--root",
                            QString::fromStdString(form_->Folders().ProgramFolder.string())});
    // The run may take up to 60 seconds before the test fails.
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(copied, cli.readAllStandardOutput().toStdString());
}

TEST_F(CompareTest, TheDialogSpeaksTheChosenLanguage) {
    // Qualified because CompareTest's own Choose hides the base class's name.
    FindTest::Choose("LanguageChoice", "en");
    test::Settle();
    Choose(kThree);
    EXPECT_EQ(Button("CompareBtn")->text(), "Compare");
    ComparisonDialog* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Compare items");
    EXPECT_EQ(dialog->findChild<QPushButton*>("ComparisonCopyBtn")->text(), "Copy as Markdown");
    const browser::ItemComparison table = dialog->Table();
    // In English the last two rows are total cost and sale price.
    EXPECT_EQ(table.rows.back().caption, "Sale Price");
    EXPECT_EQ(table.rows[table.rows.size() - 2].caption, "Total cost");
    EXPECT_EQ(table.items[0].rarity, "Rare");
    ExpectNothingClipped(dialog);
}

}  // namespace
}  // namespace orv::app
