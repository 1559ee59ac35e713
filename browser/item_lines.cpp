#include "browser/item_lines.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/program_text.h"
#include "browser/detail/effect_lines.h"
#include "browser/image_source.h"
#include "browser/item_list.h"

namespace orv::browser {

namespace {

// Captions whose names do not follow the `<line>Label` rule (the fixed value lines name theirs in
// their rows).
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kCaptionOf{{
    {"Sellprice", "SellPriceLabel"},
    {"ActionDescriptionSingleLabel", "ActiondescriptionSingleStrHeadLineLabel"},
}};

// The GUID is what the lines of an item are keyed by, not one of them.
constexpr std::string_view kGuidLabel = "SelectedGUIDLabel";
// The item's name stands without a caption on the panel; a renamed item's line says what changed.
constexpr std::string_view kNameLabel = "ItemName";
constexpr std::string_view kCostName = "ProductLAB_";
constexpr std::string_view kCostAmount = "ProductAmountLAB_";
constexpr std::string_view kPairRow = "Pair";

constexpr std::array<std::pair<const char*, const char*>, 2> kRegionWords{{
    {kModerate, TrNoop("List", "Alte Welt")},
    {kArctic, TrNoop("List", "Arktis")},
}};

bool ShowsText(const Control& c) {
    return c.visible && (c.kind == ControlKind::Label || c.kind == ControlKind::ListBox) && !c.ShownText().empty();
}

// A list row of a further line, `XPair0`, `XPair1`, …: its stem `X`, or nothing.
std::optional<std::string_view> PairRowStem(std::string_view name) {
    const std::size_t digits = name.find_last_not_of("0123456789");
    if (digits == std::string_view::npos || digits + 1 == name.size()) return std::nullopt;
    name.remove_suffix(name.size() - digits - 1);
    if (!name.ends_with(kPairRow)) return std::nullopt;
    return name.substr(0, name.size() - kPairRow.size());
}

// The label that captions the line of `name`: `XLabel` for `X`, `XText`, `XVal` and the list
// rows `XPair0`, `XPair1`, ….
const Control* CaptionLabel(const PanelModel& panel, std::string_view name) {
    for (const auto& [line, label] : kCaptionOf)
        if (line == name) return panel.Find(label);
    for (const EffectLine& line : kEffectLines)
        if (line.control == name) return panel.Find(line.CaptionControl());
    if (const auto stem = PairRowStem(name)) {
        name = *stem;
    } else {
        for (std::string_view end : {"Text", "Val"}) {
            if (name.size() > end.size() && name.ends_with(end)) {
                name.remove_suffix(end.size());
                break;
            }
        }
    }
    const Control* label = panel.Find(std::string(name) + "Label");
    return label != nullptr && label->kind == ControlKind::Label ? label : nullptr;
}

const Control* ShownCaption(const PanelModel& panel, const Control& c) {
    const Control* label = CaptionLabel(panel, c.name);
    return label != nullptr && label != &c && ShowsText(*label) ? label : nullptr;
}

bool IsPanelLine(const Control& c) { return ShowsText(c) && c.parent != kProductListBox && c.name != kGuidLabel; }

// One line per crafting cost, keyed by the good's name (the n-th cost of the same good by its
// name and n), in the box's order.
void AddCostLines(const PanelModel& panel, std::vector<ItemLine>& lines) {
    std::unordered_map<std::string, int> seen;
    for (int i = 0;; ++i) {
        const Control* amount = panel.Find(std::string(kCostAmount) + std::to_string(i));
        const Control* good = panel.Find(std::string(kCostName) + std::to_string(i));
        if (amount == nullptr || good == nullptr) break;
        const int n = ++seen[good->caption];
        std::string key = "cost " + good->caption + (n > 1 ? " #" + std::to_string(n) : "");
        lines.push_back({std::move(key), amount->name, good->caption, amount->caption});
    }
}

std::string RegionValue(const std::vector<const char*>& regions) {
    std::vector<std::string> words;
    for (const auto& [keyword, german] : kRegionWords) {
        if (std::find(regions.begin(), regions.end(), std::string_view(keyword)) == regions.end()) continue;
        words.push_back(Tr("List", german));
    }
    if (words.size() == 2) return FillIn(Tr("List", "%1 und %2"), {words[0], words[1]});
    return words.empty() ? std::string() : words.front();
}

}  // namespace

std::vector<ItemLine> LinesOfPanel(const PanelModel& panel) {
    const std::vector<const Control*> shown = panel.VisibleControls();
    std::vector<const Control*> captions;
    for (const Control* c : shown)
        if (IsPanelLine(*c))
            if (const Control* label = ShownCaption(panel, *c)) captions.push_back(label);

    std::vector<ItemLine> lines;
    for (const Control* c : shown) {
        if (c->name == kProductListBox) AddCostLines(panel, lines);
        if (!IsPanelLine(*c) || std::find(captions.begin(), captions.end(), c) != captions.end()) continue;
        const Control* label = ShownCaption(panel, *c);
        const std::string caption = label ? label->caption : c->name == kNameLabel ? Tr("List", "Name") : "";
        lines.push_back({c->name, c->name, caption, c->ShownText()});
    }
    return lines;
}

void ItemLinesReader::Read(const ListedPanel& listed) {
    std::vector<const char*>& of = regions_[listed.tile.guid];
    if (std::find(of.begin(), of.end(), std::string_view(listed.region)) == of.end()) of.push_back(listed.region);
    if (listed.panel != nullptr)
        items_.push_back({listed.tile.guid, listed.panel->Get("ItemName").caption, LinesOfPanel(*listed.panel)});
}

std::vector<ItemLines> ItemLinesReader::Take() {
    for (ItemLines& item : items_)
        item.lines.push_back({kRegionLine, kRegionLine, Tr("List", "Region"), RegionValue(regions_[item.guid])});
    regions_.clear();
    return std::move(items_);
}

std::vector<ItemLines> BuildItemLines(const Documents& docs) {
    // Neither the icons nor the text sizes change a text of the panel.
    const FixedImageSource images;
    ItemLinesReader lines;
    ReadListedPanels(docs, images, [&](const ListedPanel& listed) { lines.Read(listed); });
    return lines.Take();
}

}  // namespace orv::browser
