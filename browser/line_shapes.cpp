/*
 * Provides layout helpers that stack the detail panel's controls from top to bottom. Each Draw
 * function places its controls at the context's lineTop and lineLeft and sizes labels with the
 * context's measurer. It then moves lineTop below what it drew, so calls must follow the panel's
 * top-to-bottom order. The caption setters store translated text and resize auto-sized labels.
 * SetCollectionPicture points a picture control at the image collection, or clears it when the
 * entry is absent.
 */
#include "browser/detail/line_shapes.h"

#include <algorithm>

#include "base/program_text.h"
#include "browser/detail/panel_layout.h"

namespace orv::browser {

// For "Productivity" this gives "Productivity", "ProductivityLabel" and "ProductivityImage".
ValueLineControls ValueLineControls::Of(std::string_view value) {
    const std::string v(value);
    return {v, v + "Label", v + "Image"};
}

void FitWrapped(RenderContext& c, Control& label, int width) {
    label.width = width;
    label.height = c.measure.WrappedHeight(label.caption, width, label.font);
}

// Returns how much the label grew in height. Non-labels and auto-sized labels are left alone and
// return 0. The label starts again from its layout size, so drawing the same panel repeatedly does
// not accumulate growth.
int FitToText(RenderContext& c, Control& label) {
    if (label.kind != ControlKind::Label || label.autoSize) return 0;
    label.width = label.layoutWidth;
    label.height = label.layoutHeight;
    int neededHeight = 0;
    if (label.wordWrap) {
        neededHeight = c.measure.WrappedHeight(label.caption, label.width, label.font);
    } else {
        // Unwrapped text only ever widens the label. For example, with a layout width of 100 and
        // text 130 wide, the width becomes 130. A right-aligned label then moves left by 30 to
        // keep its right edge, and a centred one moves left by 15.
        const TextSize size = c.measure.LabelSize(label.caption, label.font);
        const int wider = std::max(0, size.width - label.width);
        label.width += wider;
        if (label.align == HAlign::Right) label.left -= wider;
        if (label.align == HAlign::Center) label.left -= wider / 2;
        neededHeight = size.height;
    }
    const int taller = std::max(0, neededHeight - label.height);
    label.height += taller;
    return taller;
}

// The key stays German for filters and comparisons, and only the shown text is translated, in the
// "Panel" context.
OwnCaption PanelCaption(std::string_view german) { return {std::string(german), Tr("Panel", german)}; }

void SetOwnCaption(Control& label, const OwnCaption& caption) {
    label.captionKey = caption.key;
    label.caption = caption.shown;
}

void SetCaption(RenderContext& c, std::string_view name, std::string_view text) {
    Control& label = c[name];
    label.caption = c.Shown(text);
    // Labels that are not auto-sized keep their layout size whatever the text, while a wrapping
    // auto-sized label keeps its width and grows in height.
    if (!label.autoSize) return;
    if (label.wordWrap) {
        FitWrapped(c, label, label.width);
    } else {
        const TextSize size = c.measure.LabelSize(label.caption, label.font);
        label.width = size.width;
        label.height = size.height;
    }
}

void SetCollectionPicture(RenderContext& c, std::string_view name, std::string_view entry, int width, int height) {
    Control& picture = c[name];
    // A missing entry clears the picture rather than leaving the previous item's picture in place.
    if (c.images.Has(entry)) {
        picture.pictureSource = PictureSource::Collection;
        picture.picture = std::string(entry);
        picture.pictureWidth = width;
        picture.pictureHeight = height;
    } else {
        picture.pictureSource = PictureSource::None;
        picture.picture.clear();
    }
}

// The image sits at lineLeft, and the caption starts 10 pixels after the image. The value starts
// 14 pixels after the image plus the caption's width, which leaves a 4-pixel gap after a caption
// of any width.
void DrawValueLine(RenderContext& c, const ValueLineControls& line, std::string_view value, int step) {
    Control& v = c[line.value];
    Control& caption = c[line.caption];
    Control& image = c[line.image];
    v.caption = c.Shown(value);
    v.visible = caption.visible = image.visible = true;
    v.top = caption.top = image.top = c.lineTop;
    image.left = c.lineLeft;
    caption.left = c.lineLeft + image.width + 10;
    // The caption is fitted first, because the value's left edge depends on the caption's final
    // width.
    int taller = FitToText(c, caption);
    // The value stands after the caption as wide as it has become.
    v.left = c.lineLeft + image.width + caption.width + 14;
    taller = std::max(taller, FitToText(c, v));
    c.lineTop += step + taller;
}

void DrawTextLine(RenderContext& c, std::string_view name, std::string_view text, int offset, int gap) {
    Control& label = c[name];
    label.caption = c.Shown(text);
    label.visible = true;
    label.top = c.lineTop + offset;
    // A text line always wraps at kTextWidth, and lineTop moves to its bottom plus `gap`.
    FitWrapped(c, label, kTextWidth);
    c.lineTop = label.top + label.height + gap;
    label.left = c.lineLeft;
}

void DrawHeadedText(RenderContext& c, const HeadedTextControls& line, std::string_view text,
                    HeadedTextPlacement placement) {
    Control& image = c[line.image];
    Control& caption = c[line.caption];
    Control& body = c[line.text];
    image.visible = caption.visible = body.visible = true;
    image.top = caption.top = c.lineTop;
    image.left = c.lineLeft;
    caption.left = c.lineLeft + image.width + 10;
    int headTaller = FitToText(c, caption);
    if (line.value) {
        Control& value = c[*line.value];
        value.top = c.lineTop;
        value.left = c.lineLeft + image.width + caption.width + 14;
        headTaller = std::max(headTaller, FitToText(c, value));
    }
    body.caption = c.Shown(text);
    // The body starts below the head by the placement offset plus however much the caption or
    // value grew.
    body.top = c.lineTop + placement.offset + headTaller;
    body.left = c.lineLeft;
    if (placement.fitText) {
        FitWrapped(c, body, kTextWidth);
    } else {
        FitToText(c, body);
    }
    c.lineTop = body.top + body.height + placement.gap;
}

}  // namespace orv::browser
