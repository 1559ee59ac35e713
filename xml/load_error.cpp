/*
 * Builds the message for a document that failed to load. The text for a file or for text in memory
 * is chosen by source. Missing, unreadable and rootless inputs get a sentence naming only the
 * source. Every other status gets the line, counted from the failure offset, and a reason looked
 * up in kReasons. The tables hold the untranslated wording; Tr translates it only when a message
 * is built.
 */
#include "xml/detail/load_error.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/program_text.h"

namespace orv::xml {
namespace {

using Status = pugi::xml_parse_status;

// What went wrong, in the players' language.
constexpr std::array<std::pair<Status, const char*>, 13> kReasons{{
    {pugi::status_out_of_memory, TrNoop("Messages", "zu wenig Arbeitsspeicher")},
    {pugi::status_internal_error, TrNoop("Messages", "interner Fehler des XML-Lesers")},
    {pugi::status_unrecognized_tag, TrNoop("Messages", "unbekanntes Tag")},
    {pugi::status_bad_pi, TrNoop("Messages", "fehlerhafte Verarbeitungsanweisung")},
    {pugi::status_bad_comment, TrNoop("Messages", "fehlerhafter Kommentar")},
    {pugi::status_bad_cdata, TrNoop("Messages", "fehlerhafter CDATA-Abschnitt")},
    {pugi::status_bad_doctype, TrNoop("Messages", "fehlerhafte Dokumenttyp-Angabe")},
    {pugi::status_bad_pcdata, TrNoop("Messages", "fehlerhafter Text")},
    {pugi::status_bad_start_element, TrNoop("Messages", "fehlerhaftes Start-Tag")},
    {pugi::status_bad_attribute, TrNoop("Messages", "fehlerhaftes Attribut")},
    {pugi::status_bad_end_element, TrNoop("Messages", "fehlerhaftes End-Tag")},
    {pugi::status_end_element_mismatch, TrNoop("Messages", "End-Tag passt nicht zum Start-Tag")},
    {pugi::status_append_invalid_root, TrNoop("Messages", "ungültiges Wurzelelement")},
}};

// A status not in the table, such as one the parser adds, falls back to the general reason instead
// of failing.
std::string Reason(Status status) {
    const auto* it = std::find_if(kReasons.begin(), kReasons.end(), [&](const auto& r) { return r.first == status; });
    return it != kReasons.end() ? Tr("Messages", it->second) : Tr("Messages", "unbekannter Fehler");
}

std::size_t LineAt(std::string_view text, std::ptrdiff_t offset) {
    const std::size_t end = std::min(text.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 +
           static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// The sentences of each kind of source; a language words a file and a text differently.
struct Sentences {
    const char* missing;
    const char* unreadable;
    const char* noRoot;
    // %1 is always the name of the source.
    const char* broken;  // %2 the line, %3 the reason
};

constexpr Sentences kFileSentences{
    TrNoop("Messages", "Die XML-Datei \"%1\" fehlt."),
    TrNoop("Messages", "Die XML-Datei \"%1\" kann nicht gelesen werden."),
    TrNoop("Messages", "Die XML-Datei \"%1\" ist kein gültiges XML (kein Wurzelelement)."),
    TrNoop("Messages", "Die XML-Datei \"%1\" ist kein gültiges XML (Zeile %2: %3)."),
};
constexpr Sentences kTextSentences{
    TrNoop("Messages", "Der XML-Text \"%1\" fehlt."),
    TrNoop("Messages", "Der XML-Text \"%1\" kann nicht gelesen werden."),
    TrNoop("Messages", "Der XML-Text \"%1\" ist kein gültiges XML (kein Wurzelelement)."),
    TrNoop("Messages", "Der XML-Text \"%1\" ist kein gültiges XML (Zeile %2: %3)."),
};

}  // namespace

std::string LoadErrorMessage(LoadSource source, const std::string& name, const pugi::xml_parse_result& result,
                             std::string_view text) {
    const Sentences& s = source == LoadSource::File ? kFileSentences : kTextSentences;
    switch (result.status) {
    // These three statuses carry no position worth a line number, so `text` is not used.
    case pugi::status_file_not_found: return FillIn(Tr("Messages", s.missing), {name});
    case pugi::status_io_error: return FillIn(Tr("Messages", s.unreadable), {name});
    case pugi::status_no_document_element: return FillIn(Tr("Messages", s.noRoot), {name});
    // This also covers status_ok, which callers never pass, since they only ask for a message
    // after a failed load.
    default:
        return FillIn(Tr("Messages", s.broken),
                      {name, std::to_string(LineAt(text, result.offset)), Reason(result.status)});
    }
}

}  // namespace orv::xml
