#pragma once
// The one thing the panel model asks of the outside: how large a text is in the window's
// fonts. The window answers with Qt's font metrics; the command line and the tests use the
// fixed measurer, so that their layouts are the same on every machine.
#include <string_view>

#include "browser/panel_model.h"

namespace orv::browser {

struct TextSize {
    int width = 0;
    int height = 0;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Height of `text` word-wrapped at `width` pixels (a label with word wrap and fitted height).
    virtual int WrappedHeight(std::string_view text, int width, FontRole font) const = 0;
    // Size of a label that fits itself to `text` without wrapping (line breaks still count).
    virtual TextSize LabelSize(std::string_view text, FontRole font) const = 0;
};

// Every character 7 pixels wide, every line 17 pixels high, whatever the font. Wrapping fills
// each line greedily word by word at single blanks; a word longer than a line is cut into
// pieces of a line's length; CR, LF or CR LF starts a new line. A text has at least one line.
class FixedMeasurer : public TextMeasurer {
public:
    static constexpr int kCharWidth = 7;
    static constexpr int kLineHeight = 17;

    int WrappedHeight(std::string_view text, int width, FontRole font) const override;
    TextSize LabelSize(std::string_view text, FontRole font) const override;
    // Lines of `text` wrapped at `width` (what WrappedHeight counts).
    static int WrappedLines(std::string_view text, int width);
};

}  // namespace orv::browser
