#pragma once
// The German message that says why a document has no root after loading.
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace orv::xml {

// `what` names the source ("Die XML-Datei \"…\""), `text` is the input as far as it is at
// hand (for the line number; may be empty).
std::string LoadErrorMessage(const std::string& what, const pugi::xml_parse_result& result, std::string_view text);

}  // namespace orv::xml
