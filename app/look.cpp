#include "app/look.h"

#include <array>

#include "platform/system.h"

namespace orv::app {

namespace {

struct FontStandIn {
    const char* windowsFamily;
    const char* family;
    QFont::Weight weight;
};

constexpr std::array<FontStandIn, 3> kStandIns{{
    {"Segoe UI", "Open Sans", QFont::Normal},
    {"Segoe UI Semibold", "Open Sans", QFont::DemiBold},
    {"Calibri", "Carlito", QFont::Normal},
}};

struct PanelLook {
    browser::FontRole role;
    const char* windowsFamily;
    int pixelSize;
    FontStyle style;
};

// "Segoe UI" 10 points (the cost box) is 13 pixels at the 96 dots per inch it was laid out for.
constexpr std::array<PanelLook, 9> kPanelLooks{{
    {browser::FontRole::Window, "Segoe UI Semibold", 15, FontStyle::Plain},
    {browser::FontRole::GuidSmall, "Segoe UI", 11, FontStyle::Bold},
    {browser::FontRole::Plain, "Segoe UI", 13, FontStyle::Plain},
    {browser::FontRole::Highlight, "Segoe UI", 13, FontStyle::Plain},
    {browser::FontRole::Italic, "Segoe UI", 13, FontStyle::Italic},
    {browser::FontRole::BoldItalic, "Segoe UI", 13, FontStyle::BoldItalic},
    {browser::FontRole::Semibold, "Segoe UI Semibold", 13, FontStyle::Plain},
    {browser::FontRole::CostBox, "Segoe UI", 13, FontStyle::Italic},
    {browser::FontRole::Previous, "Segoe UI", 12, FontStyle::Italic},
}};

const FontStandIn& StandInFor(const QString& windowsFamily) {
    for (const FontStandIn& s : kStandIns)
        if (windowsFamily.compare(QLatin1String(s.windowsFamily), Qt::CaseInsensitive) == 0) return s;
    return kStandIns.front();
}

}  // namespace

QString CssRgb(const QColor& colour) {
    return QString("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

QFont LayoutFont(const QString& windowsFamily, int pixelSize, FontStyle style) {
    const FontStandIn& standIn = StandInFor(windowsFamily);
    QFont font(QString::fromLatin1(platform::HasWindowsFonts() ? standIn.windowsFamily : standIn.family));
    font.setPixelSize(pixelSize);
    const bool bold = style == FontStyle::Bold || style == FontStyle::BoldItalic;
    font.setWeight(bold ? QFont::Bold : standIn.weight);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    return font;
}

QFont PanelFont(browser::FontRole role) {
    for (const PanelLook& look : kPanelLooks)
        if (look.role == role) return LayoutFont(look.windowsFamily, look.pixelSize, look.style);
    return LayoutFont("Segoe UI", 13);
}

QColor PanelTextColour(browser::FontRole role) {
    // The item name was laid out in the window-text colour, black on the panel's dark grey,
    // which hardly reads; it takes the panel's cream like every other text on it.
    switch (role) {
    case browser::FontRole::Highlight: return kYellow;
    // What a line read before stands back behind what it reads now, in the list's tan, which
    // still reads on the panel's grey (4 : 1).
    case browser::FontRole::Previous: return kScrollBar;
    default: return kCream;
    }
}

}  // namespace orv::app
