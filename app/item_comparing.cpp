// Comparing items in the window: Ctrl+click on a tile, or the context menu of a tile or of the
// panel, chooses up to three items; their tiles carry their numbers, a bar below the list says
// how many are chosen, and "Vergleichen" opens the browser's comparison of them in a dialog.
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "app/comparison_dialog.h"
#include "app/look.h"
#include "app/main_form.h"
#include "app/own_text.h"
#include "app/qt_text.h"
#include "app/tile_grid.h"
#include "base/error.h"
#include "base/program_text.h"
#include "browser/item_comparison.h"

namespace orv::app {

namespace {

constexpr int kBarHeight = 28;
constexpr int kBarGap = 6;  // between the list and the bar
constexpr int kButtonHeight = 26;

QPushButton* BarButton(const QString& name, const char* caption, QWidget* bar) {
    auto* button = new QPushButton(bar);
    button->setObjectName(name);
    SetOwnText(button, "text", "Window", caption);
    // The column's switches span its width; these stand side by side and want room around
    // their words.
    button->setStyleSheet(QString(kToggleStyle) + "QPushButton { padding: 0px 10px; }");
    button->setFixedHeight(kButtonHeight);
    button->setFocusPolicy(Qt::TabFocus);  // a click leaves the keyboard with the item list
    return button;
}

}  // namespace

void TMainForm::CreateCompareBar() {
    compareBar_ = new QWidget(client_);
    compareBar_->setObjectName("CompareBar");
    compareBar_->setFont(LayoutFont("Segoe UI", 13));
    auto* row = new QHBoxLayout(compareBar_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* count = new QLabel(compareBar_);
    count->setObjectName("CompareCountLabel");
    QPalette palette = count->palette();
    palette.setColor(QPalette::WindowText, kColumnText);
    count->setPalette(palette);
    SetOwnText(
        count, "toolTip", "Window",
        TrNoop("Window", "Strg+Klick auf eine Kachel nimmt ihr Item in den Vergleich oder heraus (bis zu drei)"));
    row->addWidget(count, 1);
    auto* compare = BarButton("CompareBtn", TrNoop("Window", "Vergleichen"), compareBar_);
    auto* clear = BarButton("ClearCompareBtn", TrNoop("Window", "Leeren"), compareBar_);
    row->addWidget(compare);
    row->addWidget(clear);
    connect(compare, &QPushButton::clicked, this, &TMainForm::CompareBtnClick);
    connect(clear, &QPushButton::clicked, this, &TMainForm::ClearCompared);
    compareBar_->hide();
}

QRect TMainForm::PlaceCompareBar(QRect list) {
    if (compared_.empty()) {
        compareBar_->hide();
        return list;
    }
    compareBar_->setGeometry(list.left(), list.bottom() + 1 - kBarHeight, list.width(), kBarHeight);
    compareBar_->show();
    list.setBottom(compareBar_->y() - kBarGap - 1);
    return list;
}

void TMainForm::ShowCompared() {
    std::erase_if(compared_, [this](const std::string& guid) { return !Query().Find(guid); });
    tiles_->SetComparisonNumbers(compared_);
    const std::size_t n = compared_.size();
    compareBar_->findChild<QLabel*>("CompareCountLabel")
        ->setText(QtText(n == 1 ? Tr("Window", "1 Item zum Vergleich gewählt")
                                : FillIn(Tr("Window", "%1 Items zum Vergleich gewählt"), {std::to_string(n)})));
    compareBar_->findChild<QPushButton*>("CompareBtn")
        ->setEnabled(n >= browser::kFewestCompared && n <= browser::kMostCompared);
    PlaceItemList();
}

void TMainForm::ToggleCompared(const std::string& guid) {
    if (!Query().Find(guid)) return;
    if (const auto at = std::find(compared_.begin(), compared_.end(), guid); at != compared_.end()) {
        compared_.erase(at);
    } else {
        if (compared_.size() == browser::kMostCompared) compared_.erase(compared_.begin());
        compared_.push_back(guid);
    }
    ShowCompared();
}

void TMainForm::ClearCompared() {
    compared_.clear();
    ShowCompared();
}

ComparisonDialog* TMainForm::CompareBtnClick() {
    if (running_ || !browser::ChoiceProblem(compared_).empty()) return nullptr;
    try {
        return ShowComparison(this, browser::CompareItems(browser_.Docs(), Query(), compared_), imageCollection_,
                              options_.fitScreen);
    } catch (const Error& e) {
        ShowMessage(DataProblemMessage(e.what()));
        return nullptr;
    }
}

}  // namespace orv::app
