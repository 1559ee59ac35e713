#pragma once
// An item's panel on the clipboard, to be pasted into a chat or a wiki: as the text
// `orvelin-cli describe` prints, or as the item's section of the Markdown export. The window
// offers both in a context menu on the panel and on every tile; Ctrl+C copies the text.
#include <QPoint>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "browser/documents.h"
#include "browser/image_source.h"

class QWidget;

namespace orv::app {

enum class CopyForm { Text, Markdown };

// False, with the clipboard left alone, for a GUID that is no item of the crafter's list.
bool CopyItem(const browser::Documents& docs, const browser::ImageSource& images, const std::string& guid,
              CopyForm form);

// A further entry of the menu, below the copying ones.
struct MenuEntry {
    QString name;     // the action's object name
    QString caption;  // in the program's language
    std::function<void()> run;
};

// Opens the menu "Als Text kopieren", "Als Markdown kopieren" (and `more` after a separator) at
// `globalPos` without waiting for it; a chosen entry calls `copy` with its form, or its own
// `run`. The menu deletes itself when it closes.
void PopUpCopyMenu(QWidget* parent, const QPoint& globalPos, const std::function<void(CopyForm)>& copy,
                   const std::vector<MenuEntry>& more = {});

}  // namespace orv::app
