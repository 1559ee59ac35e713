// The main window as laid out: every control by name, with its place, size, caption and
// initial state, and the detail panel's controls present from the start.
#include <QButtonGroup>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "app/panel_view.h"
#include "app/preparation_run.h"
#include "browser/detail/panel_layout.h"
#include "window_fixture.h"

namespace orv::app {
namespace {

struct Expected {
    const char* name;
    const char* parent;
    QRect place;
    QString caption;  // null: no caption to compare
    bool visible = true;
};

const Expected kControls[] = {
    {"OldVessaImage", "MainClient", {24, 13, 176, 176}, {}},
    {"LocationOldWorldBtn", "MainClient", {24, 196, 176, 35}, "Alte Welt"},
    {"LocationArcticBtn", "MainClient", {24, 237, 176, 35}, "Arktis"},
    {"LocationImage", "MainClient", {24, 282, 176, 176}, {}},
    {"ItemScrollBox", "MainClient", {219, 13, 442, 800}, {}},
    {"ItemPanel", "MainClient", {667, 13, 462, 800}, {}},
    {"ResetBtn", "MainClient", {24, 819, 300, 35}, "Daten neu einlesen"},
    {"larchmere", "MainClient", {451, 817, 261, 40}, {}},  // on the buttons' row, whole inside the client
    {"CloseBtn", "MainClient", {831, 819, 300, 35}, "Beenden"},
    {"RemarkPanel", "MainClient", {368, 213, 425, 401}, QStringLiteral("Datenvorbereitung läuft.........."), false},
    {"ProgressInfo", "RemarkPanel", {24, 279, 377, 20}, "Extrahiere "},
    {"Gauge", "RemarkPanel", {24, 321, 377, 33}, {}},
    {"GetMainDataFromGameBtn", "MainClient", {1169, 8, 300, 33}, "GetMainDataFromGame", false},
    {"ExtractMainDataFromAssetsXMLBtn", "MainClient", {1169, 49, 300, 33}, "ExtractMainDataFromAssetsXML", false},
    {"CreateIconFilesBtn", "MainClient", {1169, 90, 300, 33}, "CreateIconFiles", false},
    {"CreateAssetListOldVessaBtn", "MainClient", {1169, 146, 300, 33}, "CreateAssetListOldVessa", false},
    {"CreateCraftAbleItemsBtn", "MainClient", {1169, 187, 300, 33}, "Create Craftable Items", false},
    {"CreateBuffListBtn", "MainClient", {1169, 249, 300, 33}, "CreateBuffList", false},
    {"CopyTheIconsBtn", "MainClient", {1169, 288, 300, 33}, "CopyTheIcons", false},
    {"ConvertTheImagesBtn", "MainClient", {1169, 327, 300, 33}, "ConvertTheImages", false},
    {"CreateReducedGermanXMLBtn", "MainClient", {1169, 400, 300, 33}, "CreateReducedGermanXML", false},
};

QString CaptionOf(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

class LayoutTest : public test::WindowTest {};

TEST_F(LayoutTest, EveryControlStandsWhereTheLayoutPutsIt) {
    auto form = Start();
    for (const Expected& e : kControls) {
        SCOPED_TRACE(e.name);
        const QWidget* w = form->Control(e.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), e.parent);
        EXPECT_EQ(w->geometry(), e.place);
        if (!e.caption.isNull()) {
            EXPECT_EQ(CaptionOf(w), e.caption);
        }
        EXPECT_EQ(!w->isHidden(), e.visible);
    }
}

TEST_F(LayoutTest, WindowAndControlStates) {
    auto form = Start();
    // The program carries sample data until the player's own has been read; the title says so.
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(kSampleDataTitle));
    EXPECT_EQ(form->size(), QSize(1153, 864));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(form->font().family(), test::kWindowFamily);
    EXPECT_EQ(form->font().pixelSize(), 15);
    EXPECT_EQ(form->font().weight(), QFont::DemiBold);
    EXPECT_EQ(form->Control("ItemPanel")->palette().color(QPalette::Window), QColor(100, 100, 100));

    auto* oldWorld = form->Control<QPushButton>("LocationOldWorldBtn");
    auto* arctic = form->Control<QPushButton>("LocationArcticBtn");
    EXPECT_TRUE(oldWorld->isChecked());
    EXPECT_FALSE(arctic->isChecked());
    ASSERT_NE(oldWorld->group(), nullptr);
    EXPECT_EQ(oldWorld->group(), arctic->group());
    EXPECT_TRUE(oldWorld->group()->exclusive());

    const auto* gauge = form->Control<QProgressBar>("Gauge");
    EXPECT_EQ(gauge->minimum(), 0);
    EXPECT_EQ(gauge->maximum(), 100);
    EXPECT_EQ(gauge->value(), 0);
    EXPECT_TRUE(gauge->isTextVisible());

    // The layout's pictures are drawn; the region picture waits for the first activation.
    EXPECT_FALSE(form->Control<QLabel>("OldVessaImage")->pixmap().isNull());
    EXPECT_FALSE(form->Control<QLabel>("larchmere")->pixmap().isNull());
    EXPECT_TRUE(form->Control<QLabel>("LocationImage")->pixmap().isNull());
    EXPECT_EQ(form->HelpImages().Count(), 7);
}

// A player never meets the step buttons; a developer finds them in a column of their own right
// of the laid-out client, inside the window.
TEST_F(LayoutTest, DeveloperButtonsShowOnlyToDevelopers) {
    MainFormOptions options = Options();
    options.developer = true;
    TMainForm form(options);
    Activate(form);
    EXPECT_EQ(form.LaidOutClientSize(), QSize(1153 + 332, 864));
    for (const Expected& e : kControls) {
        if (e.place.left() != 1169) continue;
        const QWidget* w = form.Control(e.name);
        EXPECT_TRUE(w->isVisibleTo(&form)) << e.name;
        EXPECT_TRUE(QRect(QPoint(0, 0), form.Client()->size()).contains(w->geometry())) << e.name;
        EXPECT_TRUE(w->isEnabled()) << e.name;
    }
}

// The button that reads the game's data lies in the window and covers no other control that
// the window shows (the progress panel shows only while the browser is hidden).
TEST_F(LayoutTest, ResetButtonCoversNothing) {
    auto form = Start();
    const QWidget* reset = form->Control("ResetBtn");
    ASSERT_TRUE(QRect(0, 0, 1153, 864).contains(reset->geometry()));
    for (const QWidget* w : form->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == reset || w->isHidden() || w->x() >= 1153) continue;
        EXPECT_FALSE(w->geometry().intersects(reset->geometry())) << w->objectName().toStdString();
    }
}

// The client is 1153 × 864 on the frame the window was laid out for; whatever the window
// shows there is drawn whole.
TEST_F(LayoutTest, EveryShownControlLiesWholeInsideTheClient) {
    auto form = Start();
    const QRect client(0, 0, TMainForm::kClientWidth, TMainForm::kClientHeight);
    for (const QWidget* w : form->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden()) continue;
        EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
    }
}

TEST_F(LayoutTest, DetailPanelControlsExistHiddenFromTheStart) {
    auto form = Start();
    const browser::PanelModel layout = browser::CreateDetailPanelLayout();
    const QWidget* panel = form->Control("ItemPanel");
    // The controls stand on the panel's scroll content.
    const QWidget* content = form->Panel().Content();
    ASSERT_TRUE(panel->isAncestorOf(content));
    int count = 0;
    for (const browser::Control& c : layout.Controls()) {
        if (c.parent != browser::kItemPanel) continue;
        SCOPED_TRACE(c.name);
        const QWidget* w = panel->findChild<QWidget*>(QString::fromStdString(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), content);
        EXPECT_TRUE(w->isHidden());
        EXPECT_EQ(w->size(), QSize(c.width, c.height));
        if (const auto* label = qobject_cast<const QLabel*>(w); label && c.kind == browser::ControlKind::Label) {
            EXPECT_EQ(label->text().toStdString(), c.caption);
        }
        ++count;
    }
    EXPECT_GT(count, 100);
    EXPECT_EQ(form->Control<QLabel>("AllocationLabel")->text(), QStringLiteral("Hier ausgerüstet :"));

    // Shown, the content covers the panel exactly, so that every control stands where the
    // panel model places it.
    Activate(*form);
    EXPECT_EQ(content->mapTo(panel, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(content->size(), panel->size());
}

TEST_F(LayoutTest, ItemListScrollBarsAndWheelStep) {
    auto form = Start();
    auto* box = form->Control<QScrollArea>("ItemScrollBox");
    EXPECT_EQ(box->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(box->horizontalScrollBar()->singleStep(), 1);
    EXPECT_TRUE(box->verticalScrollBar()->styleSheet().contains("rgb(235, 213, 167)"));
    EXPECT_TRUE(box->verticalScrollBar()->styleSheet().contains("width: 6px"));
}

}  // namespace
}  // namespace orv::app
