#pragma once
// The panel model as text: the lines a reader sees (for the command line and the wiki export).
#include <string>
#include <string_view>
#include <vector>

#include "browser/panel_model.h"

namespace orv::browser {

// The visible texts as the panel shows them: the header first, then row by row from top to
// bottom, the texts of one row from left to right joined by a blank; list rows one per line.
// Controls named in `leaveOut` are not read (a heading may name the item already).
std::vector<std::string> PanelLines(const PanelModel& panel, const std::vector<std::string>& leaveOut = {});
// The panel as one text: its lines, each followed by a line feed (what `describe` prints).
std::string PanelText(const PanelModel& panel);

// The lines the export writes for an item: the panel's lines without the name and the GUID,
// which the item's heading names.
std::vector<std::string> ExportLines(const PanelModel& panel);
// A block of the panel as a reader meets it: the header's rows (no heading), the effect lines,
// the expedition bonus, the description, the crafting costs and the sell price. The blocks whose
// caption the panel draws carry that caption as their heading, not as a line.
struct PanelSection {
    std::string heading;
    std::vector<std::string> lines;
    bool prose = false;  // the description and the price read as text, not as a list
};
// The panel's sections in panel order, without the name and the GUID; a section without lines
// is left out.
std::vector<PanelSection> ExportSections(const PanelModel& panel);

// One item's section of the Markdown export: "## name (GUID)", then the header's rows, then each
// further section under a "###" heading; list sections write one list row per line, prose
// sections one paragraph per line. A refresh that stopped early adds a paragraph with its
// message. A text of several lines stays one row, its breaks written "<br>".
std::string ItemMarkdown(std::string_view name, std::string_view guid, const std::vector<PanelSection>& sections,
                         std::string_view error);

}  // namespace orv::browser
