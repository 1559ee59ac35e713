#pragma once
// Cuts one of the sample's XML files where filler goes in: after the line that opens the
// first element of a name and before the line that closes its last one.
#include <string>
#include <string_view>

namespace orv::samplegame {

struct XmlSplit {
    std::string_view head;  // up to and including the line "<Groups>" (or "<Texts>")
    std::string_view body;  // the children
    std::string_view tail;  // from the closing line on
};

// Throws Error(kFileError) naming `sourceName` when the element is missing.
XmlSplit SplitAtChildren(std::string_view xml, std::string_view element, const std::string& sourceName);

// How often `what` occurs in `text` (not overlapping).
size_t CountOccurrences(std::string_view text, std::string_view what);

}  // namespace orv::samplegame
