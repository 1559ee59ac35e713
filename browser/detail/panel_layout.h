#pragma once
// The detail panel as laid out on the window: every control of the header and of every effect
// line, hidden, with its fixed caption, icon and size. The renderers only show, move, size and
// caption these controls; the crafting costs box and a changed item's old values alone create
// controls at run time.
#include "browser/panel_model.h"

namespace orv::browser {

PanelModel CreateDetailPanelLayout();

// Sizes the lines are placed with.
inline constexpr int kLineIconSize = 24;
inline constexpr int kCaptionWidth = 180;
inline constexpr int kTextWidth = 275;

}  // namespace orv::browser
