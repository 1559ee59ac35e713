#include "base/player_text.h"

#include <array>
#include <optional>

#include "base/error.h"
#include "base/program_text.h"

namespace orv {

namespace {

constexpr const char* kCheckGameFiles =
    TrNoop("Messages",
           "Prüfen Sie die Spieldateien im Launcher (Steam: „Dateien auf Fehler überprüfen“) und lesen Sie die Daten "
           "dann neu ein.");

// What a player can do about an error of each kind.
struct Advice {
    std::string_view kind;
    const char* advice;
};
constexpr std::array<Advice, 4> kAdvice{{
    {kToolError,
     TrNoop("Messages", "Installieren Sie Orvelin neu: das Programm fehlt in seinen Dateien oder darf nicht starten.")},
    {kArchiveError, kCheckGameFiles},
    {kXmlError,
     TrNoop("Messages", "Lesen Sie die Daten neu ein; bleibt der Fehler, prüfen Sie die Spieldateien im Launcher.")},
    {kFileError,
     TrNoop("Messages", "Prüfen Sie, ob der Ordner erreichbar und beschreibbar ist und ob der Datenträger Platz hat.")},
}};

// "Das Archiv data27.rda konnte nicht gelesen werden: …" names the archive; the detail after the
// colon only tells a developer where in the file it broke. The preparation builds that message
// from this pattern in the language of its moment; a message from before a change of language
// is still German, so both are looked for.
constexpr const char* kArchiveUnreadable = TrNoop("Messages", "Das Archiv %1 konnte nicht gelesen werden: %2");

// The archive's name when `message` was made from `pattern`: the text before "%1" starts it and
// the text between "%1" and "%2" (without its colon) follows the name.
std::optional<std::string_view> UnreadableArchive(std::string_view message, std::string_view pattern) {
    const std::size_t name = pattern.find("%1");
    const std::size_t detail = pattern.find("%2");
    if (name == std::string_view::npos || detail == std::string_view::npos || detail < name) return std::nullopt;
    const std::string_view prefix = pattern.substr(0, name);
    std::string_view infix = pattern.substr(name + 2, detail - name - 2);
    while (!infix.empty() && (infix.back() == ' ' || infix.back() == ':')) infix.remove_suffix(1);
    if (!message.starts_with(prefix) || infix.empty()) return std::nullopt;
    const std::size_t end = message.find(infix, prefix.size());
    if (end == std::string_view::npos) return std::nullopt;
    return message.substr(prefix.size(), end - prefix.size());
}

std::string EndedSentence(std::string_view text) {
    std::string s(text);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n')) s.pop_back();
    if (!s.empty() && s.back() != '.' && s.back() != '!' && s.back() != '?') s += '.';
    return s;
}

}  // namespace

std::string PlayerText(std::string_view kind, std::string_view message) {
    if (kind == kArchiveError) {
        std::optional<std::string_view> archive = UnreadableArchive(message, kArchiveUnreadable);
        if (!archive) archive = UnreadableArchive(message, Tr("Messages", kArchiveUnreadable));
        if (archive)
            return FillIn(Tr("Messages", "Das Spielarchiv %1 ist beschädigt."), {*archive}) + " " +
                   Tr("Messages", kCheckGameFiles);
    }
    std::string text = EndedSentence(message);
    for (const Advice& a : kAdvice)
        if (a.kind == kind) text += (text.empty() ? "" : " ") + Tr("Messages", a.advice);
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
