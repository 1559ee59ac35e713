#pragma once
// The game's texts refer to other texts as "[AssetData(GUID) Text]" (a name such as
// "Material Innovation: [AssetData(838) Text]"). The preparation follows these references to
// put the referenced texts into the text pool; the item browser replaces them by those texts.
// Both take the references from here, so that what is collected is what is shown.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// How deep references inside referenced texts are followed.
inline constexpr int kAssetDataLevels = 3;

// The GUIDs of the references in `text`, in order, repeats included. Only the exact form
// "[AssetData(" decimal digits ") Text]" is a reference; other bracket expressions are not.
std::vector<std::string> AssetDataGuids(std::string_view text);

// The text of a GUID, or nothing when there is none.
using TextOfGuid = std::function<std::optional<std::string>(std::string_view guid)>;

// `text` with every reference replaced by the text of its GUID, whose own references are
// replaced in turn, `levels` levels deep; deeper references, and those whose GUID has no
// text, stay as they stand. Texts that refer to each other therefore end after `levels` turns.
std::string ReplaceAssetData(std::string_view text, const TextOfGuid& textOf, int levels = kAssetDataLevels);

}  // namespace orv
