#pragma once
// The three shapes every effect line is drawn in, each placing its controls at `LineTop` and
// `LineLeft` and advancing `LineTop`.
#include <optional>
#include <string>
#include <string_view>

#include "browser/render_context.h"

namespace orv::browser {

// Icon, caption and value on one row.
struct ValueLineControls {
    std::string value, caption, image;
    // `<value>`, `<value>Label`, `<value>Image`: the names of nearly every value line.
    static ValueLineControls Of(std::string_view value);
};
void DrawValueLine(RenderContext& c, const ValueLineControls& line, std::string_view value, int step);

// One word-wrapped label: top at LineTop + offset, width 275, height fitted; LineTop moves
// below it by `gap`.
void DrawTextLine(RenderContext& c, std::string_view name, std::string_view text, int offset, int gap);

// Icon and caption (and optionally a value) on a head row, a word-wrapped text below.
struct HeadedTextControls {
    std::string image, caption, text;
    std::optional<std::string> value;
};
struct HeadedTextPlacement {
    int offset = 24;      // text top below the head row
    int gap = 4;          // space below the text
    bool fitText = true;  // width 275 with fitted height; false keeps the text's laid-out size
};
void DrawHeadedText(RenderContext& c, const HeadedTextControls& line, std::string_view text,
                    HeadedTextPlacement placement);

// A caption the panel writes itself: its German words, which filters key it by in every
// language, and the words shown in the program's language.
struct OwnCaption {
    std::string key, shown;
};
// `german` is a text of the "Panel" context marked with TrNoop.
OwnCaption PanelCaption(std::string_view german);
// The label shows the caption and keeps its key.
void SetOwnCaption(Control& label, const OwnCaption& caption);

// Sets a label's caption to the text as the panel shows it (`ShownText`) and, for a label
// that fits itself, its size.
void SetCaption(RenderContext& c, std::string_view name, std::string_view text);
// Fits a word-wrapped label to `width` and its text.
void FitWrapped(RenderContext& c, Control& label, int width);
// No text is cut. A label of fixed size starts from its laid-out size; a single-line one
// whose text is wider grows to the text's width (a right-aligned one keeps its right edge, a
// centred one its centre, any other its left edge) and to the height of the text's lines; a
// word-wrapped one grows in height to hold all its lines. Call it once the label has its
// caption and its place. Returns the growth in height, by which the lines below move down.
// Labels that fit themselves anyway are left as they are.
int FitToText(RenderContext& c, Control& label);
// A picture from the image collection scaled to width × height; a name the collection lacks
// leaves the picture empty.
void SetCollectionPicture(RenderContext& c, std::string_view name, std::string_view entry, int width, int height);

}  // namespace orv::browser
