#pragma once
// How the window's controls follow its size. At the laid-out size every control stands where
// the layout puts it. A larger client gives the item list the extra width and height (more
// tiles to a row, more rows) and the detail panel the extra height; the panel and "Beenden"
// keep to the right edge, the buttons' row to the bottom, the logo and the progress panel to
// the middle; the left column stays. A client smaller than the layout is not squeezed: the
// window's frame scrolls instead.
#include <QRect>
#include <QSize>

#include <string_view>

namespace orv::app {

class TMainForm;

// The place the layout gives a control of the window's table; an empty rectangle for others.
QRect LaidOutPlace(std::string_view name);
// The same place in a client grown by `growth` beyond the laid-out size.
QRect GrownPlace(std::string_view name, QSize growth);
// Puts every control that follows the window's size at its grown place.
void ApplyGrowth(TMainForm& form, QSize growth);

}  // namespace orv::app
