#pragma once
// The window's fonts and colours in one place. The layout names Windows fonts; the free
// fonts that stand in for them on Linux are mapped here and nowhere else:
//
//   "Segoe UI"           → Open Sans (the nearest packaged relative of Segoe UI's metrics)
//   "Segoe UI Semibold"  → Open Sans Semibold
//   "Calibri"            → Carlito (metric-compatible with Calibri)
#include <QColor>
#include <QFont>
#include <QString>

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

// A colour as style sheets write it: "rgb(r, g, b)".
QString CssRgb(const QColor& colour);

enum class FontStyle { Plain = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// A font of the layout: the Windows family name as laid out, its height in pixels.
QFont LayoutFont(const QString& windowsFamily, int pixelSize, FontStyle style = FontStyle::Plain);

// The fonts of the detail panel's roles and their colours.
QFont PanelFont(browser::FontRole role);
QColor PanelTextColour(browser::FontRole role);

}  // namespace orv::app
