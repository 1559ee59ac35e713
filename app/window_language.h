#pragma once
// Which language the window speaks: the player's choice while the data offers it, else at a
// first start the system's language where the data offers it, else German.
#include <QLocale>

#include <string>
#include <string_view>
#include <vector>

#include "dataset/languages.h"

namespace orv::app {

// The code of the table of languages for a system locale ("en_US" → "en", "pt_BR" → "pt-BR",
// "zh_TW" → "zh-TW"); empty for a language the game does not ship.
std::string LanguageOfLocale(const QLocale& locale);

// The window's language for the languages `held` by the data: `recorded` (the player's
// choice, empty before there was one) when held, otherwise `system` when nothing was recorded
// and it is held, otherwise German.
std::string WindowLanguage(std::string_view recorded, std::string_view system,
                           const std::vector<const dataset::Language*>& held);

// The language before any data is read (the start's questions): the recorded choice, else the
// system's language where the program's own texts come in it, else German.
std::string StartLanguage(std::string_view recorded, std::string_view system);

}  // namespace orv::app
