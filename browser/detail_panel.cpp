#include "browser/detail_panel.h"

#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/program_text.h"
#include "browser/detail/line_shapes.h"
#include "browser/detail/renderers.h"
#include "browser/detail/tables.h"
#include "browser/detail/text_rules.h"
#include "dataset/place_of_use.h"

namespace orv::browser {

namespace {

using Renderer = void (*)(RenderContext&);

template <LineGroup group>
void ShowLines(RenderContext& c) {
    ShowEffectLines(c, group);
}

// The effect lines, item action last: every line lands below the lines drawn before it. The
// fixed value lines stand in groups between the worded ones (effect_lines.h).
// The further lines follow the fixed ones of their group: the item's after its own, the action's
// and its buff's after the action, the item's facts last.
constexpr std::array<Renderer, 14> kEffectRenderers{
    ShowEffectTargets,
    ShowAdditionalOutput,
    ShowLines<LineGroup::Production>,
    ShowInputBenefits,
    ShowGoodConsumption,
    ShowLines<LineGroup::Residents>,
    ShowElectricity,
    ShowRarityWeight,
    ShowAllocationWeight,
    ShowLines<LineGroup::Ships>,
    ShowFurtherEffects,
    ShowItemAction,
    ShowFurtherActionEffects,
    ShowItemFacts,
};

// The expedition, description, cost and price blocks close the panel, below the buff's lines.
constexpr std::array<Renderer, 4> kClosingRenderers{ShowExpeditionAttributes, ShowDescription, ShowCraftingCosts,
                                                    ShowSellPrice};

constexpr std::array<const char*, 8> kHeaderControls{"AllocationImage", "ItemName",         "ItemImage",
                                                     "Rarity",          "Allocation",       "Delimiter0",
                                                     "Delimiter1",      "SelectedGUIDLabel"};

// An item without a rarity is common. The German word: the rarity's key.
std::string RarityCaption(const AssetReader& item) {
    return item.Has("Values/Item/Rarity") ? RarityText(item.Text("Values/Item/Rarity")) : TrNoop("Panel", "Gewöhnlich");
}

// A picture that shows the entry's source picture chosen for 128 × 128 unscaled and takes its
// size; a name the collection lacks leaves it empty (and its size as it was).
void SetSourcePicture(RenderContext& c, std::string_view name, std::string_view entry) {
    Control& picture = c[name];
    picture.pictureSource = PictureSource::None;
    picture.picture.clear();
    if (entry.empty()) return;
    const auto size = c.images.ChosenSize(entry, 128, 128);
    if (!size) return;
    picture.pictureSource = PictureSource::Collection;
    picture.picture = std::string(entry);
    picture.width = picture.pictureWidth = size->width;
    picture.height = picture.pictureHeight = size->height;
}

// The header's labels grow for long texts before they are placed: whatever stands below or
// after a label is placed by the label's grown size.
void PlaceHeader(RenderContext& c) {
    Control& image = c["ItemImage"];
    const int iw = image.width, ih = image.height;
    Control& guid = c["SelectedGUIDLabel"];
    Control& name = c["ItemName"];
    Control& delimiter0 = c["Delimiter0"];
    Control& rarity = c["Rarity"];
    Control& allocationLabel = c["AllocationLabel"];
    Control& allocation = c["Allocation"];
    Control& delimiter1 = c["Delimiter1"];
    Control& place = c["AllocationImage"];
    image.left = 14, image.top = 14;
    place.left = 14, place.top = ih + 34;
    guid.left = 13, guid.top = 148;
    FitToText(c, guid);
    name.left = iw + 28, name.top = 24;
    FitToText(c, name);
    delimiter0.left = iw + 14, delimiter0.top = name.height + 20;
    rarity.left = iw + 28;
    FitToText(c, rarity);
    rarity.top = name.height + delimiter0.height + 22;
    allocationLabel.left = iw + 28;
    FitToText(c, allocationLabel);
    allocationLabel.top = name.height + rarity.height + 24;
    allocation.left = iw + allocationLabel.width + 28, allocation.top = allocationLabel.top;
    FitToText(c, allocation);
    delimiter1.left = iw + 14;
    delimiter1.top = name.height + rarity.height + std::max(allocationLabel.height, allocation.height) + 26;
    c.lineTop = delimiter1.top + 8;
    c.lineLeft = iw + 28;
}

void StartRefresh(RenderContext& c) {
    ResolveSelection(c.docs, c.selection);
    // Everything of the previous item goes, the cost box and the list box included, so that a
    // refresh stopped by a bad value never leaves lines of another item standing.
    c.panel.HideAll(kItemPanel);
    c.panel.DestroyChildren(kProductListBox);
    c.panel.Get("ExpeditionAttributes").rows.clear();
    c.panel.Get("ExpeditionAttributes").rowKeys.clear();
    c.action.Reset();
    c.generic.clear();
}

}  // namespace

void ShowHeader(RenderContext& c, std::string_view guid) {
    const dataset::ShortItem item = c.selection.shortItem.value_or(dataset::ShortItem{});
    c.panel.Show("AllocationLabel");
    SetCaption(c, "SelectedGUIDLabel", guid);
    SetCaption(c, "ItemName", c.docs.ItemName(item));
    SetSourcePicture(c, "ItemImage", item.icon);
    const std::string rarity = RarityCaption(c.Item());
    SetCaption(c, "Rarity", rarity.empty() ? rarity : Tr("Panel", rarity));
    c["Rarity"].captionKey = rarity;
    SetCaption(c, "Allocation", ShownPlaceOfUse(item.allocation));
    c["Allocation"].captionKey = item.allocation;
    SetSourcePicture(c, "AllocationImage", dataset::PlaceOfUseIcon(item.allocation));
    c.panel.Show("AllocationImage");
    PlaceHeader(c);
}

RefreshResult RefreshDetailPanel(RenderContext& c) {
    StartRefresh(c);
    if (!c.selection.asset && !c.selection.shortItem) return {};
    for (const char* name : kHeaderControls) c.panel.Show(name);
    try {
        ShowHeader(c, c.selection.guid);
        for (Renderer render : kEffectRenderers) render(c);
        for (Renderer render : kClosingRenderers) render(c);
    } catch (const Error& e) {
        // A value of the player's data set that a rule cannot read. What else could be thrown here
        // (an unknown control, a row of a table that names none) is a fault of the program: it is
        // not the player's to mend, so it is not dressed up as a problem of the data.
        return {false,
                FillIn(Tr("Messages", "Der Gegenstand %1 kann nicht vollständig angezeigt werden: %2"),
                       {c.selection.guid, e.what()}),
                c.generic};
    }
    return {true, {}, c.generic};
}

}  // namespace orv::browser
