#include "browser/panel_export.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "base/program_text.h"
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

// The blocks below the header, in panel order. A block whose caption the panel draws as a label
// of its own takes that caption as its heading; the others get a word of their own.
enum class Block { Effects, Expedition, Description, Costs, Price };
struct BlockKind {
    Block block;
    std::string_view heading;         // fixed (marked for the translation tools), or
    std::string_view headingControl;  // the label whose caption heads the block
    bool prose;
};
constexpr std::array<BlockKind, 5> kBlocks{{
    {Block::Effects, TrNoop("Panel", "Wirkung"), {}, false},
    {Block::Expedition, {}, "ExpeditionAttributesLabel", false},
    {Block::Description, TrNoop("Panel", "Beschreibung"), {}, true},
    {Block::Costs, {}, "ProductBoxLabel", false},
    {Block::Price, {}, "SellPriceLabel", true},
}};

constexpr std::array<std::pair<std::string_view, Block>, 6> kBlockOfControl{{
    {"ExpeditionAttributesLabel", Block::Expedition},
    {"ExpeditionAttributes", Block::Expedition},
    {"LateinLabel", Block::Description},
    {"InfoDescription", Block::Description},
    {"SellPriceLabel", Block::Price},
    {"Sellprice", Block::Price},
}};

Block BlockOf(const Control& c) {
    for (const auto& [name, block] : kBlockOfControl) {
        if (c.name == name) return block;
    }
    // Every effect line, whatever renderer drew it, lands in the effects block.
    return c.parent == kProductListBox ? Block::Costs : Block::Effects;
}

const std::vector<std::string> kNamedInHeading{"ItemName", "SelectedGUIDLabel"};

std::string OneRow(std::string_view text) { return ReplaceAll(text, "\n", "<br>"); }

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

std::vector<std::string> ExportLines(const PanelModel& panel) { return PanelLines(panel, kNamedInHeading); }

std::vector<PanelSection> ExportSections(const PanelModel& panel) {
    std::vector<PanelSection> sections;
    PanelSection header;
    AppendRows(header.lines, TextControls(panel, true, kNamedInHeading));
    if (!header.lines.empty()) sections.push_back(std::move(header));
    const std::vector<Placed> placed = TextControls(panel, false, {});
    for (const BlockKind& kind : kBlocks) {
        PanelSection section{kind.heading.empty() ? std::string() : Tr("Panel", kind.heading), {}, kind.prose};
        std::vector<Placed> rows;
        for (const Placed& p : placed) {
            if (BlockOf(*p.control) != kind.block) continue;
            if (p.control->name == kind.headingControl) {
                section.heading = p.control->caption;
            } else {
                rows.push_back(p);
            }
        }
        AppendRows(section.lines, rows);
        if (!section.lines.empty()) sections.push_back(std::move(section));
    }
    return sections;
}

std::string ItemMarkdown(std::string_view name, std::string_view guid, const std::vector<PanelSection>& sections,
                         std::string_view error) {
    std::string md = "## " + OneRow(name) + " (" + std::string(guid) + ")\n";
    for (const PanelSection& section : sections) {
        md += "\n";
        if (!section.heading.empty()) md += "### " + OneRow(section.heading) + "\n\n";
        for (std::size_t i = 0; i < section.lines.size(); ++i) {
            if (section.prose) {
                md += (i > 0 ? "\n" : "") + OneRow(section.lines[i]) + "\n";
            } else {
                md += "- " + OneRow(section.lines[i]) + "\n";
            }
        }
    }
    if (!error.empty()) md += "\n" + FillIn(Tr("Panel", "**Fehler:** %1"), {OneRow(error)}) + "\n";
    return md;
}

}  // namespace orv::browser
