/*
 * Puts an item's description on the clipboard in one of two forms, and builds the context menu
 * that offers those forms and then the caller's own entries. Each copy action only calls the
 * caller's `copy` with its form, so what is copied, and whether copying is allowed now, stays with
 * the caller.
 */
#include "app/item_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include <array>

#include "app/qt_text.h"
#include "base/program_text.h"
#include "browser/item_description.h"

namespace orv::app {

namespace {

struct CopyEntry {
    CopyForm form;
    const char* name;
    const char* caption;  // shown in the program's language
};
// This order is the order of the menu's first entries; the captions are marked for translation
// here and translated when each menu is built.
constexpr std::array<CopyEntry, 2> kCopyEntries{{
    {CopyForm::Text, "CopyTextAction", TrNoop("Window", "Als Text kopieren")},
    {CopyForm::Markdown, "CopyMarkdownAction", TrNoop("Window", "Als Markdown kopieren")},
}};

}  // namespace

bool CopyItem(const browser::Documents& docs, const browser::ImageSource& images, const std::string& guid,
              CopyForm form) {
    const std::optional<browser::ItemDescription> item = browser::DescribeItem(docs, images, guid);
    if (!item) return false;
    QGuiApplication::clipboard()->setText(QString::fromStdString(form == CopyForm::Text ? item->text : item->markdown));
    return true;
}

void PopUpCopyMenu(QWidget* parent, const QPoint& globalPos, const std::function<void(CopyForm)>& copy,
                   const std::vector<MenuEntry>& more) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("CopyMenu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const CopyEntry& entry : kCopyEntries) {
        // The caption is translated anew on every popup, so a changed program language shows in
        // the next menu.
        QAction* action = menu->addAction(QtText(Tr("Window", entry.caption)));
        action->setObjectName(QLatin1String(entry.name));
        const CopyForm form = entry.form;
        // With the menu as context, the connection ends when the menu deletes itself; `copy` and
        // `form` are captured by value, so the lambda outlives this call.
        QObject::connect(action, &QAction::triggered, menu, [copy, form] { copy(form); });
    }
    if (!more.empty()) menu->addSeparator();
    for (const MenuEntry& entry : more) {
        QAction* action = menu->addAction(entry.caption);
        action->setObjectName(entry.name);
        QObject::connect(action, &QAction::triggered, menu, entry.run);
    }
    menu->popup(globalPos);
}

}  // namespace orv::app
