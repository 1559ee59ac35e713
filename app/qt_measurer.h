#pragma once
// Text sizes in the window's real fonts, so that the panel model lays its lines out exactly
// as the labels will draw them.
#include <QString>

#include <string_view>

#include "browser/measurer.h"

namespace orv::app {

class QtMeasurer : public browser::TextMeasurer {
public:
    int WrappedHeight(std::string_view text, int width, browser::FontRole font) const override;
    browser::TextSize LabelSize(std::string_view text, browser::FontRole font) const override;
};

// A text of the data as a label shows it: UTF-8 decoded, CR LF and single CR as line breaks.
QString LabelText(std::string_view text);

}  // namespace orv::app
