#pragma once
// The main window's controls as laid out: name, kind, parent, place and size, caption and
// initial state. The nine developer buttons are laid out with their steps
// (developer_buttons.h); the detail panel's controls come from the panel model.
#include <array>

#include "base/program_text.h"

namespace orv::app {

class TMainForm;

enum class LayoutKind { Picture, AutoSizePicture, ToggleButton, Button, ScrollBox, Panel, Label, ProgressBar, DropDown };

struct LayoutControl {
    const char* name;
    LayoutKind kind;
    const char* parent;  // nullptr: the window itself
    int left, top, width, height;
    const char* caption;  // shown in the program's language
    bool visible = true;
    bool pressed = false;      // toggle buttons
    bool preparation = false;  // the progress panel: its caption is a text of the preparation run
};

inline constexpr std::array<LayoutControl, 13> kMainFormLayout{{
    {"OldVessaImage", LayoutKind::Picture, nullptr, 24, 13, 176, 176, nullptr},
    {"LocationOldWorldBtn", LayoutKind::ToggleButton, nullptr, 24, 196, 176, 35, TrNoop("Window", "Alte Welt"), true,
     true},
    {"LocationArcticBtn", LayoutKind::ToggleButton, nullptr, 24, 237, 176, 35, TrNoop("Window", "Arktis")},
    {"LocationImage", LayoutKind::AutoSizePicture, nullptr, 24, 282, 176, 176, nullptr},
    {"ItemScrollBox", LayoutKind::ScrollBox, nullptr, 219, 13, 442, 800, nullptr},
    {"ItemPanel", LayoutKind::Panel, nullptr, 667, 13, 462, 800, nullptr},
    // Shown, and named for what it does: it is the player's way to read the game's data.
    {"ResetBtn", LayoutKind::Button, nullptr, 24, 819, 300, 35, TrNoop("Window", "Daten neu einlesen")},
    // Laid out at top 830, the logo's bottom 6 pixels lay below the 864-pixel client; it
    // stands centred on the buttons' row instead.
    {"larchmere", LayoutKind::Picture, nullptr, 451, 817, 261, 40, nullptr},
    {"CloseBtn", LayoutKind::Button, nullptr, 831, 819, 300, 35, TrNoop("Window", "Beenden")},
    // The language, between "Daten neu einlesen" and the logo: each entry names a language in
    // itself, so the box needs no caption; its tool tip says what it is.
    {"LanguageChoice", LayoutKind::DropDown, nullptr, 331, 822, 114, 29, TrNoop("Window", "Sprache")},
    {"RemarkPanel", LayoutKind::Panel, nullptr, 368, 213, 425, 401,
     TrNoop("Preparation", "Datenvorbereitung läuft.........."), false, false, true},
    {"ProgressInfo", LayoutKind::Label, "RemarkPanel", 24, 279, 377, 20, TrNoop("Preparation", "Extrahiere "), true,
     false, true},
    {"Gauge", LayoutKind::ProgressBar, "RemarkPanel", 24, 321, 377, 33, nullptr},
}};

// Creates the controls of the table on the window, in its order, with their looks.
void CreateMainFormControls(TMainForm& form);

}  // namespace orv::app
