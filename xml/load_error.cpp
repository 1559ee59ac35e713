#include "xml/detail/load_error.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orv::xml {
namespace {

using Status = pugi::xml_parse_status;

// What went wrong, in the players' language.
constexpr std::array<std::pair<Status, const char*>, 13> kReasons{{
    {pugi::status_out_of_memory, "zu wenig Arbeitsspeicher"},
    {pugi::status_internal_error, "interner Fehler des XML-Lesers"},
    {pugi::status_unrecognized_tag, "unbekanntes Tag"},
    {pugi::status_bad_pi, "fehlerhafte Verarbeitungsanweisung"},
    {pugi::status_bad_comment, "fehlerhafter Kommentar"},
    {pugi::status_bad_cdata, "fehlerhafter CDATA-Abschnitt"},
    {pugi::status_bad_doctype, "fehlerhafte Dokumenttyp-Angabe"},
    {pugi::status_bad_pcdata, "fehlerhafter Text"},
    {pugi::status_bad_start_element, "fehlerhaftes Start-Tag"},
    {pugi::status_bad_attribute, "fehlerhaftes Attribut"},
    {pugi::status_bad_end_element, "fehlerhaftes End-Tag"},
    {pugi::status_end_element_mismatch, "End-Tag passt nicht zum Start-Tag"},
    {pugi::status_append_invalid_root, "ungültiges Wurzelelement"},
}};

const char* Reason(Status status) {
    const auto* it = std::find_if(kReasons.begin(), kReasons.end(), [&](const auto& r) { return r.first == status; });
    return it != kReasons.end() ? it->second : "unbekannter Fehler";
}

std::size_t LineAt(std::string_view text, std::ptrdiff_t offset) {
    const std::size_t end = std::min(text.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 +
           static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

}  // namespace

std::string LoadErrorMessage(const std::string& what, const pugi::xml_parse_result& result, std::string_view text) {
    switch (result.status) {
    case pugi::status_file_not_found: return what + " fehlt.";
    case pugi::status_io_error: return what + " kann nicht gelesen werden.";
    case pugi::status_no_document_element: return what + " ist kein gültiges XML (kein Wurzelelement).";
    default:
        return what + " ist kein gültiges XML (Zeile " + std::to_string(LineAt(text, result.offset)) + ": " +
               Reason(result.status) + ").";
    }
}

}  // namespace orv::xml
