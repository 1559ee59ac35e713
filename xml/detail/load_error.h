#pragma once
// The message that says why a document has no root after loading, in the program's language.
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace orv::xml {

// What was loaded: a file or a text given in memory.
enum class LoadSource { File, Text };

// `name` names the source (the file's path, the text's name), `text` is the input as far as it
// is at hand (for the line number; may be empty).
std::string LoadErrorMessage(LoadSource source, const std::string& name, const pugi::xml_parse_result& result,
                             std::string_view text);

}  // namespace orv::xml
