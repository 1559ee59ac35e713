#include "browser/line_shapes.h"

#include "browser/panel_layout.h"

namespace orv::browser {

ValueLineControls ValueLineControls::Of(std::string_view value) {
    const std::string v(value);
    return {v, v + "Label", v + "Image"};
}

void FitWrapped(RenderContext& c, Control& label, int width) {
    label.width = width;
    label.height = c.measure.WrappedHeight(label.caption, width, label.font);
}

void SetCaption(RenderContext& c, std::string_view name, std::string_view text) {
    Control& label = c[name];
    label.caption = std::string(text);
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

void DrawValueLine(RenderContext& c, const ValueLineControls& line, std::string_view value, int step) {
    Control& v = c[line.value];
    Control& caption = c[line.caption];
    Control& image = c[line.image];
    v.caption = std::string(value);
    v.visible = caption.visible = image.visible = true;
    v.top = caption.top = image.top = c.lineTop;
    c.lineTop += step;
    image.left = c.lineLeft;
    caption.left = c.lineLeft + image.width + 10;
    v.left = c.lineLeft + image.width + caption.width + 14;
}

void DrawTextLine(RenderContext& c, std::string_view name, std::string_view text, int offset, int gap) {
    Control& label = c[name];
    label.caption = std::string(text);
    label.visible = true;
    label.top = c.lineTop + offset;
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
    body.caption = std::string(text);
    body.top = c.lineTop + placement.offset;
    if (placement.fitText) FitWrapped(c, body, kTextWidth);
    image.left = c.lineLeft;
    caption.left = c.lineLeft + image.width + 10;
    body.left = c.lineLeft;
    if (line.value) {
        Control& value = c[*line.value];
        value.top = c.lineTop;
        value.left = c.lineLeft + image.width + caption.width + 14;
    }
    c.lineTop = body.top + body.height + placement.gap;
}

}  // namespace orv::browser
