#include "app/removed_items.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/look.h"
#include "app/qt_text.h"
#include "base/program_text.h"

namespace orv::app {

namespace {

constexpr int kWidth = 380;
constexpr int kRowHeight = 20;
constexpr int kMostRowsShown = 12;
constexpr const char* kListStyle =
    "QListWidget { background: rgb(250, 250, 250); color: black; border: 1px solid rgb(160, 160, 160);"
    " border-radius: 2px; }";

QLabel* Sentence(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName("RemovedItemsText");
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kColumnText);
    label->setPalette(palette);
    return label;
}

QListWidget* List(const std::vector<browser::ItemRef>& removed, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName("RemovedItemsList");
    list->setStyleSheet(kListStyle);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    for (const browser::ItemRef& item : removed) {
        auto* row = new QListWidgetItem(QString::fromStdString(item.guid + "  " + item.name), list);
        row->setSizeHint(QSize(0, kRowHeight));
    }
    const int rows = std::min(static_cast<int>(removed.size()), kMostRowsShown);
    list->setFixedHeight(rows * kRowHeight + 2 * list->frameWidth() + 2);
    return list;
}

}  // namespace

RemovedItemsDialog::RemovedItemsDialog(QWidget* mainForm, const std::vector<browser::ItemRef>& removed)
    : QDialog(mainForm) {
    setObjectName("RemovedItemsDialog");
    setWindowTitle(QtText(Tr("Window", "Entfernte Items")));
    setFont(LayoutFont("Segoe UI", 13));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kGrey);
    setPalette(palette);
    setAutoFillBackground(true);
    setFixedWidth(kWidth);

    auto* layout = new QVBoxLayout(this);
    const std::string sentence =
        removed.empty() ? Tr("Window", "Seit dem letzten Spielupdate ist kein Item weggefallen.")
                        : Tr("Window", "Diese Items lassen sich seit dem letzten Spielupdate nicht mehr herstellen:");
    layout->addWidget(Sentence(QtText(sentence), this));
    if (!removed.empty()) layout->addWidget(List(removed, this));
    auto* close = new QPushButton(QtText(Tr("Window", "Schließen")), this);
    close->setObjectName("RemovedItemsCloseBtn");
    close->setStyleSheet(kToggleStyle);
    close->setFixedSize(120, 28);
    close->setDefault(true);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowRemovedItems(QWidget* mainForm, const std::vector<browser::ItemRef>& removed) {
    auto* dialog = new RemovedItemsDialog(mainForm, removed);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
}

}  // namespace orv::app
