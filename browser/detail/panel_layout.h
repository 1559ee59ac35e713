#pragma once
// The detail panel as laid out on the window: every control of the header and of every effect
// line, hidden, with its fixed caption, icon and size. The renderers only show, move, size and
// caption these controls; the crafting costs box and a changed item's old values alone create
// controls at run time.
#include <string>

#include "browser/panel_model.h"

namespace orv::browser {

PanelModel CreateDetailPanelLayout();

// The laid-out captions anew, in the program's language, for a panel that outlives a change of
// language. The renderers set every caption they change again when they show its line.
void TranslateLaidOutCaptions(PanelModel& panel);

// Sizes the lines are placed with.
inline constexpr int kLineIconSize = 24;
inline constexpr int kCaptionWidth = 180;
inline constexpr int kTextWidth = 275;

// Controls of the lines made at run time (the further effects), in the looks of the laid-out
// ones: a line icon drawn from the window's drawing `drawing`, a caption label, a
// right-aligned value label and a word-wrapped italic text whose height follows its text.
Control LineIcon(std::string name, std::string drawing);
Control LineCaption(std::string name);
Control LineValue(std::string name);
Control LineText(std::string name, int width = kTextWidth);

}  // namespace orv::browser
