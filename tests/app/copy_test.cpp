// An item's panel on the clipboard: Ctrl+C and the context menus of the panel and the tiles
// give what `orvelin-cli describe` prints and the export's Markdown section, byte for byte.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QTest>

#include <map>

#include "app/panel_view.h"
#include "find_fixture.h"

namespace orv::app {
namespace {

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

// What `orvelin-cli` prints from the same data folder.
std::string RunCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(ORVELIN_CLI, arguments);
    EXPECT_TRUE(cli.waitForFinished(60000));
    return cli.readAllStandardOutput().toStdString();
}

// The export's Markdown, one section per item ("## name (GUID)" up to the blank line before
// the next heading), by GUID.
std::map<std::string, std::string> ExportSections(const std::string& markdown) {
    std::map<std::string, std::string> sections;
    for (std::size_t at = markdown.find("## "); at != std::string::npos;) {
        const std::size_t end = std::min(markdown.find("\n## ", at), markdown.find("\n# ", at));
        const std::string section = markdown.substr(at, end == std::string::npos ? end : end - at);
        const std::size_t close = section.find(")\n");
        const std::size_t open = section.rfind('(', close);
        sections[section.substr(open + 1, close - open - 1)] = section;
        at = markdown.find("\n## ", at);
        if (at != std::string::npos) ++at;
    }
    return sections;
}

class CopyTest : public test::FindTest {
protected:
    void SetUp() override { Open(true); }
    QStringList Root() const { return {"--root", QString::fromStdString(form_->Folders().ProgramFolder.string())}; }
    // Opens the context menu at `widget` and chooses an entry.
    static void ChooseFromMenu(QWidget* widget, const char* action) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu at " << widget->objectName().toStdString();
        QAction* entry = menu->findChild<QAction*>(action);
        ASSERT_NE(entry, nullptr) << action;
        entry->trigger();
        menu->close();
        test::Settle();
    }
};

TEST_F(CopyTest, CtrlCPutsWhatDescribePrintsOnTheClipboard) {
    std::vector<std::string> differ;
    for (const std::string& guid : ListedGuids()) {
        ASSERT_TRUE(form_->ShowItem(guid));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
        const std::string described = RunCli(QStringList{"describe", QString::fromStdString(guid)} + Root());
        ASSERT_FALSE(described.empty()) << guid;
        if (ClipboardText().toStdString() != described) differ.push_back(guid);
    }
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
}

TEST_F(CopyTest, ContextMenusCopyTheirOwnItemAsTextOrMarkdown) {
    const std::map<std::string, std::string> sections =
        ExportSections(RunCli(QStringList{"export", "--format", "markdown"} + Root()));
    const std::vector<std::string> guids = ListedGuids();
    ASSERT_EQ(sections.size(), guids.size());
    ASSERT_EQ(form_->Browser().SelectedGuid(), "112548");
    std::vector<std::string> differ;
    for (const std::string& guid : guids) {
        QWidget* tile = Tile(*form_, QString::fromStdString(guid));
        if (!tile) {  // an Arctic item
            Button("LocationArcticBtn")->click();
            tile = Tile(*form_, QString::fromStdString(guid));
        }
        ASSERT_NE(tile, nullptr) << guid;
        ChooseFromMenu(tile, "CopyMarkdownAction");
        if (ClipboardText().toStdString() != sections.at(guid)) differ.push_back(guid);
    }
    EXPECT_TRUE(differ.empty()) << ::testing::PrintToString(differ);
    // A tile's menu copies, it does not select (the region switch showed the Arctic list's first).
    const std::string shown = form_->Browser().SelectedGuid();
    EXPECT_NE(shown, guids.back());

    const std::string other = guids.back();
    ChooseFromMenu(Tile(*form_, QString::fromStdString(other)), "CopyTextAction");
    EXPECT_EQ(ClipboardText().toStdString(), RunCli(QStringList{"describe", QString::fromStdString(other)} + Root()));
    // Anywhere on the panel, its own item.
    ChooseFromMenu(form_->Panel().Widget("ItemName"), "CopyMarkdownAction");
    EXPECT_EQ(ClipboardText().toStdString(), sections.at(shown));
    ChooseFromMenu(form_->Control("ItemPanel"), "CopyTextAction");
    EXPECT_EQ(ClipboardText().toStdString(), RunCli(QStringList{"describe", QString::fromStdString(shown)} + Root()));
}

// In the search field Ctrl+C copies what is selected there; with nothing selected, the item.
TEST_F(CopyTest, InTheSearchFieldCtrlCCopiesItsSelection) {
    Search()->setText("taucher");
    Search()->setFocus();
    Search()->selectAll();
    QTest::keyClick(Search(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "taucher");
    Search()->deselect();
    QTest::keyClick(Search(), Qt::Key_C, Qt::ControlModifier);
    const QString shown = QString::fromStdString(form_->Browser().SelectedGuid());
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(ClipboardText().toStdString(), RunCli(QStringList{"describe", shown} + Root()));
}

}  // namespace
}  // namespace orv::app
