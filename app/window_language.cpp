#include "app/window_language.h"

#include <algorithm>

#include "translation/program_language.h"

namespace orv::app {

namespace {

bool Holds(const std::vector<const dataset::Language*>& held, std::string_view code) {
    return std::any_of(held.begin(), held.end(), [&](const dataset::Language* l) { return l->code == code; });
}

}  // namespace

std::string LanguageOfLocale(const QLocale& locale) {
    const QString code = QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    std::string wanted = code.toStdString();
    if (wanted == "pt" && locale.territory() == QLocale::Brazil) wanted = "pt-BR";
    if (wanted == "zh" && (locale.script() == QLocale::TraditionalChineseScript ||
                           locale.territory() == QLocale::Taiwan || locale.territory() == QLocale::HongKong))
        wanted = "zh-TW";
    const dataset::Language* language = dataset::FindLanguage(wanted);
    return language ? std::string(language->code) : std::string();
}

std::string WindowLanguage(std::string_view recorded, std::string_view system,
                           const std::vector<const dataset::Language*>& held) {
    if (!recorded.empty()) return std::string(Holds(held, recorded) ? recorded : dataset::kGerman);
    if (!system.empty() && Holds(held, system)) return std::string(system);
    return std::string(dataset::kGerman);
}

std::string StartLanguage(std::string_view recorded, std::string_view system) {
    if (const dataset::Language* chosen = dataset::FindLanguage(recorded)) return std::string(chosen->code);
    for (const char* const* own = translation::ProgramTextLanguages(); *own; ++own)
        if (system == *own) return std::string(system);
    return std::string(dataset::kGerman);
}

}  // namespace orv::app
