#pragma once
// The panel refresh: the header and the fixed order of all effect renderers.
#include <string>
#include <string_view>
#include <vector>

#include "browser/render_context.h"

namespace orv::browser {

struct RefreshResult {
    bool complete = true;  // false: a value could not be read and the lines after it are missing
    std::string message;   // the German message for the user when not complete
    // The elements shown by the generic line ("GUID: Values/Block/Element"), item first.
    std::vector<std::string> generic;
};

// Redraws the panel for `c.selection.guid`. A GUID that neither the item store nor the short
// list knows leaves the panel empty. A value of the data that a rule cannot read (an `Error`)
// stops the refresh: the lines drawn before stay, and the result carries one German message.
// Anything else thrown is a fault of the program (a control the panel lacks) and passes on.
RefreshResult RefreshDetailPanel(RenderContext& c);

// Fills and places the header and sets `LineTop` and `LineLeft`.
void ShowHeader(RenderContext& c, std::string_view guid);

}  // namespace orv::browser
