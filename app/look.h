#pragma once
// The window's fonts and colours in one place. The layout names Windows fonts, which the
// Windows program uses as they are; the free fonts that stand in for them on Linux are mapped
// here and nowhere else:
//
//   "Segoe UI"           → Open Sans (the nearest packaged relative of Segoe UI's metrics)
//   "Segoe UI Semibold"  → Open Sans Semibold
//   "Calibri"            → Carlito (metric-compatible with Calibri)
#include <QColor>
#include <QFont>
#include <QString>

#include "app/drawing.h"
#include "browser/panel_model.h"

namespace orv::app {

// The text colour of the detail panel: the item name, the GUID and every line.
inline const QColor kCream{255, 251, 240};
inline const QColor kYellow{255, 255, 0};
// The window and the item list: the layout's plain grey.
inline const QColor kGrey{128, 128, 128};
// The detail panel: the system colour of window frames.
inline const QColor kWindowFrame{100, 100, 100};
// Both scroll bars of the item list (colour value 10999275).
inline const QColor kScrollBar{235, 213, 167};
// The progress panel.
inline const QColor kSilver{192, 192, 192};
inline const QColor kNavy{0, 0, 128};

// Toggle buttons: the region buttons and the switches of the filter column. The pressed one
// stands out in the list's colour, so that the choice is plain at a glance.
inline constexpr const char* kToggleStyle =
    "QPushButton { background: rgb(240, 240, 240); border: 1px solid rgb(160, 160, 160); border-radius: 2px; }"
    "QPushButton:hover { border-color: rgb(80, 80, 80); }"
    "QPushButton:pressed { background: rgb(215, 215, 215); }"
    "QPushButton:checked { background: rgb(235, 213, 167); border-color: rgb(120, 95, 55); }";
// The search field and the drop-downs of the filter column, in the same light boxes.
inline constexpr const char* kFieldStyle =
    "QLineEdit, QComboBox { background: rgb(240, 240, 240); color: black; border: 1px solid rgb(160, 160, 160);"
    " border-radius: 2px; padding: 0px 4px; }"
    "QLineEdit:hover, QComboBox:hover { border-color: rgb(80, 80, 80); }"
    "QLineEdit:focus, QComboBox:focus { border-color: rgb(120, 95, 55); }"
    "QComboBox::drop-down { border: none; width: 18px; }"
    "QComboBox::down-arrow { image: url(:/icons/drop_down_arrow" ORVELIN_DRAWING_SUFFIX "); width: 10px; height: 10px; }"
    "QComboBox QAbstractItemView { background: rgb(250, 250, 250); color: black;"
    " selection-background-color: rgb(235, 213, 167); selection-color: black; }";
// Texts on the window's grey: the filter column and the empty list's line (dark, as the grey
// is too light for the panel's cream to read at this size).
inline const QColor kColumnText{20, 20, 20};

// A colour as style sheets write it: "rgb(r, g, b)".
QString CssRgb(const QColor& colour);

enum class FontStyle { Plain = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// A font of the layout: the Windows family name as laid out, its height in pixels.
QFont LayoutFont(const QString& windowsFamily, int pixelSize, FontStyle style = FontStyle::Plain);

// The fonts of the detail panel's roles and their colours.
QFont PanelFont(browser::FontRole role);
QColor PanelTextColour(browser::FontRole role);

}  // namespace orv::app
