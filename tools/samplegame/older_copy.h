#pragma once
// Stale copies of assets.xml, as the game's archives keep them: an older release in an earlier
// archive and one in a block that a patch marked deleted. Each differs from the current file
// in one value of one asset, so that a reader that takes the wrong copy shows a wrong value.
#include <string>
#include <string_view>

namespace orv::samplegame {

struct ValueChange {
    std::string guid;     // the asset, found by its Values/Standard/GUID
    std::string element;  // the first element of this name inside that asset
    std::string value;    // its text in the stale copy
};

// The older release in data25.rda and the copy in data27.rda's deleted block.
const ValueChange& OlderReleaseChange();
const ValueChange& DeletedBlockChange();

// The XML with the change applied. Throws Error(kFileError) when the asset or the element is
// not there or the value is already the same (a stale copy that equals the current one would
// prove nothing).
std::string ApplyChange(std::string_view xml, const ValueChange& change);

}  // namespace orv::samplegame
