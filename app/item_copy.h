#pragma once
// An item's panel on the clipboard, to be pasted into a chat or a wiki: as the text
// `orvelin-cli describe` prints, or as the item's section of the Markdown export. The window
// offers both in a context menu on the panel and on every tile; Ctrl+C copies the text.
#include <QPoint>

#include <functional>
#include <string>

#include "browser/documents.h"
#include "browser/image_source.h"

class QWidget;

namespace orv::app {

enum class CopyForm { Text, Markdown };

// False, with the clipboard left alone, for a GUID that is no item of the crafter's list.
bool CopyItem(const browser::Documents& docs, const browser::ImageSource& images, const std::string& guid,
              CopyForm form);

// Opens the menu "Als Text kopieren", "Als Markdown kopieren" at `globalPos` without waiting
// for it; a chosen entry calls `copy` with its form. The menu deletes itself when it closes.
void PopUpCopyMenu(QWidget* parent, const QPoint& globalPos, const std::function<void(CopyForm)>& copy);

}  // namespace orv::app
