#include "tools/samplegame/older_copy.h"

#include "base/error.h"

namespace orv::samplegame {

const ValueChange& OlderReleaseChange() {
    static const ValueChange change{"112548", "TradePrice", "64000"};
    return change;
}

const ValueChange& DeletedBlockChange() {
    static const ValueChange change{"112548", "Rarity", "Common"};
    return change;
}

std::string ApplyChange(std::string_view xml, const ValueChange& change) {
    const std::string guid = "<GUID>" + change.guid + "</GUID>";
    const std::string open = "<" + change.element + ">";
    const std::string close = "</" + change.element + ">";
    const size_t asset = xml.find(guid);
    const size_t assetEnd = asset == std::string_view::npos ? asset : xml.find("</Asset>", asset);
    const size_t start = asset == std::string_view::npos ? asset : xml.find(open, asset);
    if (start == std::string_view::npos || start > assetEnd)
        Fail(kFileError, "assets.xml: no " + change.element + " in asset " + change.guid);
    const size_t first = start + open.size();
    const size_t last = xml.find(close, first);
    if (last == std::string_view::npos || xml.substr(first, last - first) == change.value)
        Fail(kFileError, "assets.xml: " + change.element + " of asset " + change.guid + " cannot be changed");
    std::string out(xml);
    out.replace(first, last - first, change.value);
    return out;
}

}  // namespace orv::samplegame
