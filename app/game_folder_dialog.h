#pragma once
// The dialog in which a player names the game's folder: Qt's folder browser (in the language
// of Qt's translations, German) with the explanation of what to choose above it, inside the
// dialog, not in its title.
#include <QString>

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/program_text.h"

class QWidget;

namespace orv::app {

inline constexpr const char* kGameFolderDialogTitle = TrNoop("Window", "Orvelin – Ordner von Anno 1800 wählen");

// The chosen folder, or nothing when the player cancels. `current` is preselected when it
// exists.
std::optional<std::filesystem::path> AskForGameFolder(QWidget* parent, const QString& explanation,
                                                      const std::filesystem::path& current);

// Qt's own texts (the folder browser's buttons and labels, the standard dialogs) in the program
// texts' language `textLanguage` ("de" or "en"): German from the translations the system keeps
// for Qt (without them they stay English), English as Qt has them.
void LoadQtTranslations(std::string_view textLanguage);

}  // namespace orv::app
