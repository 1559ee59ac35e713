// The fixed value lines drawn from their rows: the item's group by group, the buff's one by one
// in the buff renderer's sequence.
#include "browser/detail/effect_lines.h"

#include <string>
#include <vector>

#include "browser/detail/buff_lines.h"
#include "browser/detail/line_shapes.h"
#include "browser/detail/renderers.h"

namespace orv::browser {

namespace {

// Beside an attractiveness: the value is a number, not a percentage.
constexpr std::string_view kPercental = "Values/CultureUpgrade/AttractivenessUpgrade/Percental";

// The names of a row's controls (`line` is one of kEffectLines), made once: every panel asks for them.
const ValueLineControls& ControlsOf(const EffectLine& line) {
    static const std::vector<ValueLineControls> names = [] {
        std::vector<ValueLineControls> all;
        for (const EffectLine& row : kEffectLines)
            all.push_back({std::string(row.control), row.CaptionControl(), row.IconControl()});
        return all;
    }();
    return names[static_cast<std::size_t>(&line - kEffectLines.data())];
}

void HideLine(RenderContext& c, const EffectLine& line) {
    const ValueLineControls& controls = ControlsOf(line);
    c.panel.Hide(controls.value);
    c.panel.Hide(controls.caption);
    c.panel.Hide(controls.image);
}

// Draws the line with the stored value `raw` of `asset`; `what` names the value in a
// conversion error.
void DrawLine(RenderContext& c, const EffectLine& line, const AssetReader& asset, const std::string& raw,
              std::string_view what, int step) {
    const ValueLineControls& controls = ControlsOf(line);
    std::string value;
    if (line.rule == LineRule::Attractiveness) {
        const AttractivenessCaption text = AttractivenessText(raw, asset.Has(kPercental));
        SetOwnCaption(c[controls.caption], PanelCaption(text.caption));
        value = text.value;
    } else {
        value = FormatValue(line.format, raw, what);
    }
    DrawValueLine(c, controls, value, step);
}

}  // namespace

// A present element without the value it should carry is not expected in the prepared data and
// draws nothing.
void ShowEffectLines(RenderContext& c, LineGroup group) {
    const AssetReader item = c.Item();
    for (const EffectLine& line : kEffectLines) {
        if (line.group != group || !line.HasItemSide()) continue;
        if (!item.Has(line.item.presence) || !item.Has(line.item.value)) {
            HideLine(c, line);
            continue;
        }
        DrawLine(c, line, item, item.ValueOf(line.item.value), line.item.value, line.item.step);
    }
}

void DrawBuffValueLine(RenderContext& c, const EffectLine& line) {
    const BuffSide& side = line.buff;
    const AssetReader buff = c.Buff();
    const bool drawn =
        c.action.Present(side.mark) && (side.needs.empty() || buff.Has(side.needs)) && buff.Has(side.value);
    if (!drawn) {
        const Undrawn rule = c.action.buffRead ? side.lacking : side.noBuff;
        if (rule == Undrawn::Hide) HideLine(c, line);
        return;
    }
    DrawLine(c, line, buff, buff.ValueOf(side.value), side.value, side.step);
}

}  // namespace orv::browser
