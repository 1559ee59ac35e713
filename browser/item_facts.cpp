#include "browser/item_facts.h"

#include <algorithm>

#include "base/text.h"
#include "browser/effect_table.h"
#include "browser/panel_export.h"

namespace orv::browser {

namespace {

constexpr std::string_view kLabelEnd = "Label";
constexpr std::string_view kImageEnd = "Image";
// The header's "Hier ausgerüstet :" stands beside the place-of-use picture, but it names no
// effect: every item has it.
constexpr std::string_view kHeaderLabel = "AllocationLabel";

bool IsNumber(std::string_view s) {
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    bool digit = false;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c != '.' && c != ',') {
            return false;
        }
    }
    return digit;
}

// "Navigation 10" → "Navigation"; a row without a trailing number stays as it is.
std::string WithoutTrailingNumber(const std::string& row) {
    const std::size_t blank = row.find_last_of(' ');
    if (blank == std::string::npos || !IsNumber(std::string_view(row).substr(blank + 1))) return row;
    const std::string rest = Trim(std::string_view(row).substr(0, blank));
    return rest.empty() ? row : rest;
}

// The caption of a shown line label beside its shown picture, "" for any other control. A
// label that shows a text of several lines there (a treasure map's story) names no effect a
// player would pick from a list.
std::string LineLabelCaption(const PanelModel& panel, const Control& c) {
    const std::string_view name = c.name;
    if (c.kind != ControlKind::Label || name == kHeaderLabel || !name.ends_with(kLabelEnd) || IsFactLine(name))
        return {};
    const std::string stem(name.substr(0, name.size() - kLabelEnd.size()));
    const Control* picture = panel.Find(stem + std::string(kImageEnd));
    if (!picture || !picture->visible || picture->kind != ControlKind::Picture) return {};
    std::string caption = Trim(c.caption);
    return caption.find_first_of("\r\n") == std::string::npos ? caption : std::string();
}

void AddOnce(std::vector<std::string>& list, std::string caption) {
    if (caption.empty() || std::find(list.begin(), list.end(), caption) != list.end()) return;
    list.push_back(std::move(caption));
}

// The facts of the item the panel shows now.
ItemFacts FactsOfPanel(const PanelModel& panel) {
    ItemFacts f;
    f.name = panel.Get("ItemName").caption;
    f.rarity = panel.Get("Rarity").caption;
    f.place = panel.Get("Allocation").caption;
    f.price = ShownPrice(panel);
    f.effects = EffectCaptions(panel);
    f.text = PanelText(panel);
    return f;
}

}  // namespace

std::vector<std::string> EffectCaptions(const PanelModel& panel) {
    std::vector<std::string> captions;
    for (const Control* c : panel.VisibleControls()) {
        if (c->name == "ExpeditionAttributes") {
            for (const std::string& row : c->rows) AddOnce(captions, WithoutTrailingNumber(Trim(row)));
        } else {
            AddOnce(captions, LineLabelCaption(panel, *c));
        }
    }
    return captions;
}

std::optional<std::int64_t> ShownPrice(const PanelModel& panel) {
    const Control& price = panel.Get("Sellprice");
    if (!price.visible) return std::nullopt;
    const std::string text = ReplaceAll(Trim(price.caption), ".", "");
    if (!IsNumber(text) || text.find(',') != std::string::npos) return std::nullopt;
    try {
        return std::stoll(text);
    } catch (const std::exception&) {  // beyond 64 bits: no price a player could compare
        return std::nullopt;
    }
}

void ItemFactsReader::Read(const ListedPanel& listed) {
    if (listed.panel != nullptr) {
        first_.emplace(listed.tile.guid, facts_.size());
        facts_.push_back(FactsOfPanel(*listed.panel));
        facts_.back().search = FoldForSearch(facts_.back().text + "\n" + listed.tile.guid);
    } else {
        facts_.push_back(facts_[first_.at(listed.tile.guid)]);  // the panel shows the same either way
    }
    ItemFacts& f = facts_.back();
    f.guid = listed.tile.guid;
    f.region = listed.region;
    f.icon = listed.tile.icon;
}

std::vector<ItemFacts> BuildItemFacts(const Documents& docs, const ImageSource& images) {
    ItemFactsReader facts;
    ReadListedPanels(docs, images, [&](const ListedPanel& listed) { facts.Read(listed); });
    return facts.Take();
}

}  // namespace orv::browser
