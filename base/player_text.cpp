#include "base/player_text.h"

#include <array>

#include "base/error.h"

namespace orv {

namespace {

constexpr std::string_view kCheckGameFiles =
    "Prüfen Sie die Spieldateien im Launcher (Steam: „Dateien auf Fehler überprüfen“) und lesen Sie die Daten "
    "dann neu ein.";

// What a player can do about an error of each kind.
struct Advice {
    std::string_view kind;
    std::string_view advice;
};
constexpr std::array<Advice, 4> kAdvice{{
    {kToolError, "Installieren Sie Orvelin neu: das Programm fehlt in seinen Dateien oder darf nicht starten."},
    {kArchiveError, kCheckGameFiles},
    {kXmlError, "Lesen Sie die Daten neu ein; bleibt der Fehler, prüfen Sie die Spieldateien im Launcher."},
    {kFileError, "Prüfen Sie, ob der Ordner erreichbar und beschreibbar ist und ob der Datenträger Platz hat."},
}};

// "Das Archiv data27.rda konnte nicht gelesen werden: …" names the archive; the detail after the
// colon only tells a developer where in the file it broke.
constexpr std::string_view kArchivePrefix = "Das Archiv ";
constexpr std::string_view kArchiveUnreadable = " konnte nicht gelesen werden";

std::string EndedSentence(std::string_view text) {
    std::string s(text);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.pop_back();
    if (!s.empty() && s.back() != '.' && s.back() != '!' && s.back() != '?') s += '.';
    return s;
}

}  // namespace

std::string PlayerText(std::string_view kind, std::string_view message) {
    if (kind == kArchiveError && message.starts_with(kArchivePrefix)) {
        const std::size_t end = message.find(kArchiveUnreadable);
        if (end != std::string_view::npos) {
            const std::string_view archive = message.substr(kArchivePrefix.size(), end - kArchivePrefix.size());
            return "Das Spielarchiv " + std::string(archive) + " ist beschädigt. " + std::string(kCheckGameFiles);
        }
    }
    std::string text = EndedSentence(message);
    for (const Advice& a : kAdvice)
        if (a.kind == kind) text += (text.empty() ? "" : " ") + std::string(a.advice);
    return text;
}

std::string PlayerTextWithAdvice(std::string_view message, std::string_view advice) {
    std::string text = EndedSentence(message);
    if (!advice.empty()) text += (text.empty() ? "" : " ") + std::string(advice);
    return text;
}

std::string TechnicalText(std::string_view kind, std::string_view message) {
    return kind.empty() ? std::string(message) : std::string(kind) + ": " + std::string(message);
}

}  // namespace orv
