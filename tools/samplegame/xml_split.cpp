#include "tools/samplegame/xml_split.h"

#include "base/error.h"

namespace orv::samplegame {

XmlSplit SplitAtChildren(std::string_view xml, std::string_view element, const std::string& sourceName) {
    const std::string open = "<" + std::string(element) + ">";
    const std::string close = "</" + std::string(element) + ">";
    const size_t opened = xml.find(open);
    const size_t closed = xml.rfind(close);
    const size_t headEnd = opened == std::string_view::npos ? opened : xml.find('\n', opened);
    if (headEnd == std::string_view::npos || closed == std::string_view::npos || closed < headEnd)
        Fail(kFileError, sourceName + ": no " + open + " element to grow");
    const size_t lineStart = xml.rfind('\n', closed);
    const size_t tailStart = lineStart == std::string_view::npos || lineStart < headEnd ? headEnd + 1 : lineStart + 1;
    return {xml.substr(0, headEnd + 1), xml.substr(headEnd + 1, tailStart - headEnd - 1), xml.substr(tailStart)};
}

size_t CountOccurrences(std::string_view text, std::string_view what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

}  // namespace orv::samplegame
