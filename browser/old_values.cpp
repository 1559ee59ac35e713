#include "browser/old_values.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/program_text.h"
#include "browser/detail/panel_layout.h"

namespace orv::browser {

namespace {

// The panel's width without the room its scroll bar may take.
constexpr int kPanelRight = 456;
// Between a cost's amount and its old amount.
constexpr int kCostGap = 6;
// The header's rows overlap by a pixel: a control that starts this little above a changed
// line's bottom still stands below it.
constexpr int kRowOverlap = 3;
// Between the panel's last line and the closing block.
constexpr int kBlockGap = 6;
// The header's icon column stands beside the lines, not above them: it never moves.
constexpr std::array<std::string_view, 3> kIconColumn{"ItemImage", "SelectedGUIDLabel", "AllocationImage"};

std::string OldText(const std::string& old) {
    return old.empty() ? Tr("Panel", "neu") : FillIn(Tr("Panel", "vorher: %1"), {old});
}

// A line without a place on the panel now, as the closing block names it.
std::string ClosingLine(const LineChange& l) {
    if (l.newValue.empty())
        return FillIn(Tr("Panel", "Entfallen: %1"), {l.caption.empty() ? l.oldValue : l.caption + " " + l.oldValue});
    return (l.caption.empty() ? "" : l.caption + " ") + OldText(l.oldValue);
}

Control OldLabel(std::string name, std::string parent, std::string text) {
    Control c;
    c.name = std::move(name);
    c.parent = std::move(parent);
    c.visible = true;
    c.caption = std::move(text);
    c.font = FontRole::Previous;
    c.wordWrap = true;
    return c;
}

bool InIconColumn(const Control& c) {
    return std::find(kIconColumn.begin(), kIconColumn.end(), c.name) != kIconColumn.end();
}

bool OnPanel(const Control& c) { return c.parent == kItemPanel && c.visible; }

// Every control of the lines from `y` down moves down by `by`.
void MoveDown(PanelModel& panel, int y, int by) {
    std::vector<std::string> below;
    for (const Control& c : panel.Controls())
        if (OnPanel(c) && c.top >= y - kRowOverlap && !InIconColumn(c)) below.push_back(c.name);
    for (const std::string& name : below) panel.Get(name).top += by;
}

// Where the row of a value starts: the leftmost text on its row (a value line's caption).
int RowStart(const PanelModel& panel, const Control& value) {
    int left = value.left;
    for (const Control& c : panel.Controls())
        if (OnPanel(c) && c.kind == ControlKind::Label && c.top == value.top) left = std::min(left, c.left);
    return left;
}

// Under a line: a right-aligned value keeps its right edge and may take its row's width; a
// text keeps its width; any other label may reach the panel's edge.
void AddUnder(PanelModel& panel, const TextMeasurer& measure, const Control& line, std::string text) {
    Control old = OldLabel(OldValueLabel(line.name), kItemPanel, std::move(text));
    old.top = line.top + line.height;
    if (line.align == HAlign::Right) {
        old.left = RowStart(panel, line);
        old.width = line.left + line.width - old.left;
        old.align = HAlign::Right;
    } else {
        const bool wrapped = line.wordWrap || line.kind == ControlKind::ListBox;
        old.left = line.left;
        old.width = wrapped ? line.width : std::max(line.width, kPanelRight - line.left);
    }
    old.height = measure.WrappedHeight(old.caption, old.width, old.font);
    MoveDown(panel, old.top, old.height);
    panel.Create(std::move(old));
}

// Beside a crafting cost's amount, in the free room of its row.
void AddBeside(PanelModel& panel, const TextMeasurer& measure, const Control& amount, std::string text) {
    Control old = OldLabel(OldValueLabel(amount.name), amount.parent, std::move(text));
    old.wordWrap = false;
    old.verticalCenter = true;
    old.left = amount.left + amount.width + kCostGap;
    old.top = amount.top;
    old.width = measure.LabelSize(old.caption, old.font).width;
    old.height = amount.height;
    panel.Create(std::move(old));
}

// Below everything the panel shows, at the lines' left edge (the item name's).
void AddClosingBlock(PanelModel& panel, const TextMeasurer& measure, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    int bottom = 0;
    for (const Control& c : panel.Controls())
        if (OnPanel(c)) bottom = std::max(bottom, c.top + c.height);
    Control block = OldLabel(kOldLinesLabel, kItemPanel, std::move(text));
    block.left = panel.Get("ItemName").left;
    block.top = bottom + kBlockGap;
    block.width = kTextWidth;
    block.height = measure.WrappedHeight(block.caption, block.width, block.font);
    panel.Create(std::move(block));
}

// Whether the panel shows the control: on the panel, or in the shown crafting costs box.
bool Shows(const PanelModel& panel, const Control& c) {
    if (!c.visible) return false;
    if (c.parent == kItemPanel) return true;
    const Control* box = panel.Find(c.parent);
    return box != nullptr && box->visible && box->parent == kItemPanel;
}

}  // namespace

std::string OldValueLabel(const std::string& control) { return "Old" + control; }

void ShowOldValues(PanelModel& panel, const TextMeasurer& measure, const ChangedItem& changed) {
    std::vector<std::pair<Control, std::string>> under;
    std::vector<std::string> closing;
    for (const LineChange& l : changed.lines) {
        const Control* c = l.newValue.empty() ? nullptr : panel.Find(l.control);
        if (c == nullptr || !Shows(panel, *c)) {
            closing.push_back(ClosingLine(l));
        } else if (c->parent == kItemPanel) {
            under.emplace_back(*c, OldText(l.oldValue));
        } else {
            AddBeside(panel, measure, Control(*c), OldText(l.oldValue));
        }
    }
    std::sort(under.begin(), under.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first.top, a.first.left) < std::tie(b.first.top, b.first.left);
    });
    // From the top down; each line is taken again where the lines above it have moved it.
    for (auto& [line, text] : under) AddUnder(panel, measure, Control(panel.Get(line.name)), std::move(text));
    AddClosingBlock(panel, measure, closing);
}

}  // namespace orv::browser
