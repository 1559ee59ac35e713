#pragma once
// The pictures the layout carries: the crafter's portrait, the logo, the separator lines, the
// fixed icons of the detail lines, the button glyphs and the message symbols. They are SVG
// drawings built into the program (app/drawing.h); icons/index.txt names the drawing of each control
// ("AbortBtn:disabled" for a control's disabled look).
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

namespace orv::app {

class Drawing;
class ImageCollection;

// The drawing of a control (or "control:state"), or a drawing named by its file ("heat.svg", as
// the lines made at run time name theirs); null when the layout gives it none.
std::shared_ptr<const Drawing> LayoutDrawing(const QString& controlName);
// The drawing rendered at `size` for a screen with `dpr` device pixels per pixel; a null
// pixmap when the layout gives the control no drawing.
QPixmap LayoutPixmap(const QString& controlName, QSize size, qreal dpr);

// The message symbols of `HelpImageCollection`, each under its own name.
inline constexpr const char* kMessageSymbols[] = {"Achtung",    "Fehler", "Frage",   "Information",
                                                  "NoXmlError", "Okay",   "XMLError"};
void FillHelpImageCollection(ImageCollection& collection);

}  // namespace orv::app
