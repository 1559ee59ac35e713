#include "browser/item_facts.h"

#include <algorithm>
#include <unordered_map>

#include "base/program_text.h"
#include "base/text.h"
#include "browser/detail/effect_lines.h"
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

// Where the trailing number of "Navigation 10" starts; npos for a row without one.
std::size_t TrailingNumber(const std::string& row) {
    const std::size_t blank = row.find_last_of(' ');
    if (blank == std::string::npos || !IsNumber(std::string_view(row).substr(blank + 1))) return std::string::npos;
    return Trim(std::string_view(row).substr(0, blank)).empty() ? std::string::npos : blank + 1;
}

// "Navigation 10" → "Navigation"; a row without a trailing number stays as it is.
std::string WithoutTrailingNumber(const std::string& row) {
    const std::size_t number = TrailingNumber(row);
    return number == std::string::npos ? row : Trim(std::string_view(row).substr(0, number));
}

struct EffectWord {
    std::string key, shown;
    std::string value{};  // the line's value as shown; "" where the line shows none
};

// The value the caption `XLabel` stands for: the text of `X`, of `XVal` where the line keeps its
// number there, of the value label of an effect line whose caption is named otherwise
// ("SteamShipDamagefactor" beside "SteamShipDamageFactorLabel"), or of `XText` where the line
// shows a text below its caption instead of a value.
std::string LineValue(const PanelModel& panel, std::string_view stem) {
    // Made once: every label of every panel asks. Caption → value, where the names differ.
    static const std::unordered_map<std::string, std::string> kOtherlyNamed = [] {
        std::unordered_map<std::string, std::string> named;
        for (const EffectLine& line : kEffectLines)
            if (line.CaptionControl() != std::string(line.control) + std::string(kLabelEnd))
                named.emplace(line.CaptionControl(), std::string(line.control));
        return named;
    }();
    const auto shown = [&](const std::string& name) -> const Control* {
        const Control* value = panel.Find(name);
        if (!value || !value->visible || value->kind != ControlKind::Label || value->caption.empty()) return nullptr;
        return value;
    };
    const std::string base(stem);
    const Control* value = shown(base);
    if (!value) value = shown(base + "Val");
    if (!value) {
        const auto other = kOtherlyNamed.find(base + std::string(kLabelEnd));
        if (other != kOtherlyNamed.end()) value = shown(other->second);
    }
    if (!value) value = shown(base + "Text");
    return value ? Trim(value->ShownText()) : std::string();
}

// The caption of a shown line label beside its shown picture, nothing for any other control. A
// label that shows a text of several lines there (a treasure map's story) names no effect a
// player would pick from a list.
std::optional<EffectWord> LineLabelCaption(const PanelModel& panel, const Control& c) {
    const std::string_view name = c.name;
    if (c.kind != ControlKind::Label || name == kHeaderLabel || !name.ends_with(kLabelEnd) || IsFactLine(name))
        return std::nullopt;
    const std::string stem(name.substr(0, name.size() - kLabelEnd.size()));
    const Control* picture = panel.Find(stem + std::string(kImageEnd));
    if (!picture || !picture->visible || picture->kind != ControlKind::Picture) return std::nullopt;
    std::string caption = Trim(c.caption);
    if (caption.find_first_of("\r\n") != std::string::npos) return std::nullopt;
    return EffectWord{Trim(c.CaptionKey()), std::move(caption), LineValue(panel, stem)};
}

void AddOnce(std::vector<EffectWord>& list, EffectWord word) {
    if (word.key.empty()) return;
    for (const EffectWord& known : list)
        if (known.key == word.key) return;
    list.push_back(std::move(word));
}

// The effect captions of the panel, each with its key.
std::vector<EffectWord> EffectWords(const PanelModel& panel) {
    std::vector<EffectWord> words;
    for (const Control* c : panel.VisibleControls()) {
        if (c->name == "ExpeditionAttributes") {
            for (std::size_t i = 0; i < c->rows.size(); ++i) {
                const std::string& key = i < c->rowKeys.size() ? c->rowKeys[i] : c->rows[i];
                const std::string row = Trim(c->rows[i]);
                const std::size_t number = TrailingNumber(row);
                AddOnce(words, {WithoutTrailingNumber(Trim(key)), WithoutTrailingNumber(row),
                                number == std::string::npos ? std::string() : row.substr(number)});
            }
        } else if (std::optional<EffectWord> word = LineLabelCaption(panel, *c)) {
            AddOnce(words, std::move(*word));
        }
    }
    return words;
}

// The facts of the item the panel shows now.
ItemFacts FactsOfPanel(const PanelModel& panel) {
    ItemFacts f;
    f.name = panel.Get("ItemName").caption;
    f.rarity = panel.Get("Rarity").CaptionKey();
    f.shownRarity = panel.Get("Rarity").caption;
    f.place = panel.Get("Allocation").CaptionKey();
    f.shownPlace = panel.Get("Allocation").caption;
    f.price = ShownPrice(panel);
    for (EffectWord& word : EffectWords(panel)) {
        f.effects.push_back(std::move(word.key));
        f.shownEffects.push_back(std::move(word.shown));
        f.effectValues.push_back(std::move(word.value));
    }
    f.text = PanelText(panel);
    return f;
}

}  // namespace

std::vector<std::string> EffectCaptions(const PanelModel& panel) {
    std::vector<std::string> captions;
    for (EffectWord& word : EffectWords(panel)) captions.push_back(std::move(word.key));
    return captions;
}

std::optional<std::int64_t> ShownPrice(const PanelModel& panel) {
    const Control& price = panel.Get("Sellprice");
    if (!price.visible) return std::nullopt;
    // Written by FormatThousands in the program's language: no decimals.
    const NumberStyle style = CurrentNumberStyle();
    const std::string text = ReplaceAll(Trim(price.caption), style.thousands, "");
    if (!IsNumber(text) || text.find(style.decimal) != std::string::npos) return std::nullopt;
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
        ItemFacts& f = facts_.back();
        f.search = FoldForSearch(f.text + "\n" + listed.tile.guid);
        for (TargetWord& target : targets_.Of(listed.tile.guid)) {
            f.targets.push_back(std::move(target.key));
            f.shownTargets.push_back(std::move(target.shown));
        }
    } else {
        facts_.push_back(facts_[first_.at(listed.tile.guid)]);  // the panel shows the same either way
    }
    ItemFacts& f = facts_.back();
    f.guid = listed.tile.guid;
    f.region = listed.region;
    f.icon = listed.tile.icon;
}

std::vector<ItemFacts> BuildItemFacts(const Documents& docs, const ImageSource& images) {
    ItemFactsReader facts(docs);
    ReadListedPanels(docs, images, [&](const ListedPanel& listed) { facts.Read(listed); });
    return facts.Take();
}

}  // namespace orv::browser
