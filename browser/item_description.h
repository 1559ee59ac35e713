#pragma once
// An item's panel as the program gives it away to be pasted elsewhere: the text `describe`
// prints and the item's section of the Markdown export. Both are laid out with the fixed
// measurer, as on the command line, whatever the window measures its own panel with, so that
// the window and the command line hand out the same bytes.
#include <optional>
#include <string>
#include <string_view>

#include "browser/documents.h"
#include "browser/image_source.h"

namespace orv::browser {

struct ItemDescription {
    std::string text;      // one line each ending with "\n"
    std::string markdown;  // "## name (GUID)", then the panel's sections under their headings
};

// Nothing for a GUID the short list does not hold: only the crafter's items have a panel
// worth handing out (a buff of the item store would show without name or place of use).
std::optional<ItemDescription> DescribeItem(const Documents& docs, const ImageSource& images, std::string_view guid);

}  // namespace orv::browser
