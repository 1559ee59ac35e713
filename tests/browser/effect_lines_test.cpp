// The effect-line table walked against what it names: the panel's layout and the window's icons
// (every row has its controls, every value line of the layout its row), the elements of the
// sample game's items and buffs, and the places and marks of the buff renderer's lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "browser/detail/effect_lines.h"
#include "browser/detail/panel_layout.h"
#include "browser/effect_table.h"
#include "browser/item_action_state.h"
#include "browser/render_context.h"
#include "xml/document.h"

namespace orv::browser {
namespace {

// The controls whose icon the window draws by their name (app/icons/index.txt).
std::set<std::string> WindowIcons() {
    std::ifstream in(ORVELIN_SOURCE_DIR "/app/icons/index.txt");
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() != '#') names.insert(line.substr(0, line.find('\t')));
    return names;
}

// Value lines of the layout that their own renderers draw: the amount beside a goods
// consumption's text, and the action's times.
const std::set<std::string> kDrawnApart{"GoodConsumption", "BuffGoodConsumption", "ActionDuration", "ActionCoolDown"};

TEST(EffectLineTable, EveryRowHasItsControlsAndEveryValueLineItsRow) {
    const PanelModel layout = CreateDetailPanelLayout();
    const std::set<std::string> icons = WindowIcons();
    ASSERT_FALSE(icons.empty()) << "no icon index under " << ORVELIN_SOURCE_DIR;
    std::map<std::string, std::string_view> rowOf;
    for (const EffectLine& line : kEffectLines) {
        SCOPED_TRACE("row " + std::string(line.control));
        for (const std::string& name : {std::string(line.control), line.CaptionControl(), line.IconControl()}) {
            const auto [known, fresh] = rowOf.emplace(name, line.control);
            EXPECT_TRUE(fresh) << name << " belongs to the row " << known->second << " as well";
        }
        const Control* value = layout.Find(line.control);
        const Control* caption = layout.Find(line.CaptionControl());
        const Control* icon = layout.Find(line.IconControl());
        EXPECT_TRUE(value && value->kind == ControlKind::Label) << "no value label " << line.control;
        EXPECT_TRUE(caption && caption->kind == ControlKind::Label && caption->captionKey == line.caption)
            << "no caption " << line.CaptionControl() << " \"" << line.caption << "\"";
        EXPECT_TRUE(icon && icon->kind == ControlKind::Picture) << "no icon " << line.IconControl();
        EXPECT_TRUE(icons.contains(line.IconControl())) << "the window draws no icon for " << line.IconControl();
    }
    // A value label beside its caption and a line's icon, as the layout lays out a value line.
    std::set<std::string> drawnApart;
    for (const Control& c : layout.Controls()) {
        const Control* caption = layout.Find(c.name + "Label");
        const Control* icon = layout.Find(c.name + "Image");
        if (c.kind != ControlKind::Label || c.autoSize || c.wordWrap || !caption || !icon ||
            icon->width != kLineIconSize)
            continue;
        if (kDrawnApart.contains(c.name)) {
            drawnApart.insert(c.name);
            continue;
        }
        EXPECT_TRUE(rowOf.contains(c.name)) << "the value line " << c.name << " has no row in the effect-line table";
    }
    EXPECT_EQ(drawnApart, kDrawnApart);
}

// Every element a row reads is one the game's items (or the buffs their actions grant) carry:
// the sample game copies the game's data layout.
TEST(EffectLineTable, EveryElementIsOneTheGameCarries) {
    const xml::Document game = xml::Document::Load(ORVELIN_SOURCE_DIR "/data/samplegame/assets.xml");
    ASSERT_EQ(game.LoadError(), "");
    std::set<std::string> granted;
    for (const xml::Node& buff : game.Root().Select("//Asset/Values/ItemAction/ActiveBuff"))
        granted.insert(buff.Text());
    std::vector<xml::Node> items, buffs;
    for (const xml::Node& asset : game.Root().Select("//Asset[Values]")) {
        if (asset.Has("Values/Item")) items.push_back(asset);
        if (granted.contains(asset.SelectSingle("Values/Standard/GUID").Text())) buffs.push_back(asset);
    }
    ASSERT_FALSE(items.empty());
    ASSERT_FALSE(buffs.empty());
    // Nothing when one of the assets carries all the elements; else the elements, for the failure.
    const auto missing = [](const std::vector<xml::Node>& assets,
                            std::initializer_list<std::string_view> paths) -> std::optional<std::string> {
        for (const xml::Node& asset : assets) {
            const AssetReader reader(asset);
            if (std::all_of(paths.begin(), paths.end(), [&](std::string_view p) { return p.empty() || reader.Has(p); }))
                return std::nullopt;
        }
        std::set<std::string_view> distinct(paths.begin(), paths.end());
        distinct.erase("");
        std::string names;
        for (std::string_view path : distinct) names += (names.empty() ? "" : ", ") + std::string(path);
        return names;
    };
    for (const EffectLine& line : kEffectLines) {
        SCOPED_TRACE("row " + std::string(line.control));
        EXPECT_TRUE(line.HasItemSide() || line.HasBuffSide());
        if (line.HasItemSide()) {
            EXPECT_EQ(missing(items, {line.item.presence, line.item.value}), std::nullopt) << "in no item";
        }
        if (line.HasBuffSide()) {
            EXPECT_EQ(missing(buffs, {line.buff.presence, line.buff.value, line.buff.needs}), std::nullopt)
                << "in no buff an item grants";
        }
    }
}

// Each mark of the buff renderer has one rule: a worded line's, or the rows of the value lines
// that share it, all with the same element.
TEST(EffectLineTable, EveryMarkOfTheBuffHasOneRule) {
    std::map<BuffLine, std::pair<std::string_view, std::string_view>> rules;
    for (const BuffMarkRule& rule : BuffMarkRules())
        EXPECT_TRUE(rules.emplace(rule.line, std::pair{rule.element, rule.absentOnlyWithout}).second) << rule.element;
    std::set<BuffLine> ofRows;
    for (const EffectLine& line : kEffectLines) {
        if (!line.HasBuffSide()) continue;
        const std::pair rule{line.buff.presence, line.buff.absentOnlyWithout};
        const auto [known, fresh] = rules.emplace(line.buff.mark, rule);
        EXPECT_TRUE(fresh || (ofRows.contains(line.buff.mark) && known->second == rule))
            << "the row " << line.control << " marks a line another rule marks otherwise";
        ofRows.insert(line.buff.mark);
    }
    EXPECT_EQ(rules.size(), kBuffLineCount);
}

}  // namespace
}  // namespace orv::browser
