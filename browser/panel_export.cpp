#include "browser/panel_export.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "base/text.h"

namespace orv::browser {

namespace {

constexpr std::array<std::string_view, 5> kHeaderTexts{"ItemName", "Rarity", "AllocationLabel", "Allocation",
                                                       "SelectedGUIDLabel"};

// A control one row joins when its top lies this close below the row's first top (the time
// lines set their value 4 pixels lower than their caption).
constexpr int kRowTolerance = 8;

struct Placed {
    const Control* control;
    int left, top;  // in panel coordinates
};

bool IsHeader(const Control& c) {
    return std::find(kHeaderTexts.begin(), kHeaderTexts.end(), c.name) != kHeaderTexts.end();
}

bool ShowsText(const Control& c) {
    return (c.kind == ControlKind::Label || c.kind == ControlKind::ListBox) && !c.ShownText().empty();
}

std::vector<Placed> TextControls(const PanelModel& panel, bool header, const std::vector<std::string>& leaveOut) {
    const Control* box = panel.Find(kProductListBox);
    std::vector<Placed> placed;
    for (const Control* c : panel.VisibleControls()) {
        if (!ShowsText(*c) || IsHeader(*c) != header) continue;
        if (std::find(leaveOut.begin(), leaveOut.end(), c->name) != leaveOut.end()) continue;
        const bool inBox = c->parent == kProductListBox && box != nullptr;
        placed.push_back({c, c->left + (inBox ? box->left : 0), c->top + (inBox ? box->top : 0)});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.top, a.left) < std::tie(b.top, b.left);
    });
    return placed;
}

void AppendRows(std::vector<std::string>& lines, const std::vector<Placed>& placed) {
    std::size_t i = 0;
    while (i < placed.size()) {
        if (placed[i].control->kind == ControlKind::ListBox) {
            for (const std::string& row : placed[i].control->rows) lines.push_back(row);
            ++i;
            continue;
        }
        const int rowTop = placed[i].top;
        std::string line = placed[i].control->caption;
        for (++i; i < placed.size() && placed[i].top <= rowTop + kRowTolerance &&
                  placed[i].control->kind != ControlKind::ListBox;
             ++i) {
            line += " " + placed[i].control->caption;
        }
        lines.push_back(std::move(line));
    }
}

}  // namespace

std::vector<std::string> PanelLines(const PanelModel& panel, const std::vector<std::string>& leaveOut) {
    std::vector<std::string> lines;
    AppendRows(lines, TextControls(panel, true, leaveOut));
    AppendRows(lines, TextControls(panel, false, leaveOut));
    return lines;
}

std::string PanelText(const PanelModel& panel) {
    std::string text;
    for (const std::string& line : PanelLines(panel)) text += line + "\n";
    return text;
}

std::vector<std::string> ExportLines(const PanelModel& panel) {
    return PanelLines(panel, {"ItemName", "SelectedGUIDLabel"});
}

std::string ItemMarkdown(std::string_view name, std::string_view guid, const std::vector<std::string>& lines,
                         std::string_view error) {
    std::string md = "## " + ReplaceAll(name, "\n", "<br>") + " (" + std::string(guid) + ")\n\n";
    for (const std::string& line : lines) md += "- " + ReplaceAll(line, "\n", "<br>") + "\n";
    if (!error.empty()) md += "- **Fehler:** " + std::string(error) + "\n";
    return md;
}

}  // namespace orv::browser
