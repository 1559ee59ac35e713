// The short item list NPCShortItemAssets.xml and the work lists of the icon and buff steps.
#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "base/program_text.h"
#include "base/text.h"
#include "dataset/names.h"
#include "dataset/place_of_use.h"
#include "dataset/short_item.h"
#include "prep/detail/common.h"
#include "prep/detail/sort_unique.h"
#include "prep/steps.h"

namespace orv::prep {

namespace {

// Templates whose items name their place in their own Allocation.
constexpr std::string_view kAllocatedTemplates[] = {"ActiveItem", "ItemSpecialAction", "ItemWithUI", "VehicleItem"};

// Icons fetched besides those of the items and goods and the place-of-use pictures of the
// detail header: service buildings, effect lines and the two region pictures.
constexpr const char* kFixedIcons[] = {
    "icon_police_2d", "Icon_fire_brigade_2d", "icon_hospital_2d",         "icon_museum_2d",
    "icon_options",   "icon_zoo_2d",          "icon_dlc_sunken_treasure", "icon_dlc_passage_128",
};

constexpr const char* kNothing = "Nothing";


// Icon file names of the goods: what //Asset/Values/Standard[GUID=$g]/IconFilename gives in
// the product pool, looked up once per good instead of one query per crafting cost.
class ProductIcons {
public:
    explicit ProductIcons(const xml::Node& root) {
        for (const xml::Node& standard : root.Select("//Asset/Values/Standard")) {
            const xml::Node icon = standard.SelectSingle("IconFilename");
            if (!icon) continue;
            for (const xml::Node& guid : standard.Select("GUID")) icons_.try_emplace(guid.Text(), icon.Text());
        }
    }
    const std::string* Find(const std::string& guid) const {
        auto it = icons_.find(guid);
        return it == icons_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, std::string> icons_;
};

struct ShortList {
    std::vector<dataset::ShortItem> items;
    std::vector<std::string> icons;
    std::vector<std::string> buffs;
};

struct Sources {
    const xml::GuidIndex& texts;
    const ProductIcons& productIcons;
};

dataset::CostProduct Cost(const xml::Node& cost, const Sources& src) {
    dataset::CostProduct out{kNothing, kNothing, kNothing};
    if (const xml::Node product = cost.SelectSingle("Product")) {
        const std::string guid = product.Text();
        if (const xml::Node text = src.texts.Find(guid)) out.typ = text.Text();
        out.amount = TextOr(cost, "Amount", kNothing);
        if (const std::string* file = src.productIcons.Find(guid)) out.icon = dataset::IconName(*file);
    }
    return out;
}

void AddItem(const xml::Node& asset, const Sources& src, PlaceOfUse& place, ShortList& out) {
    dataset::ShortItem item;
    item.guid = RequiredText(asset, "Values/Standard/GUID");
    const xml::Node text = src.texts.Find(item.guid);
    if (!text) Fail(kXmlError, FillIn(Tr("Messages", "Zur GUID \"%1\" gibt es keinen deutschen Text."), {item.guid}));
    item.name = dataset::ListName(text.Text());
    item.icon = dataset::IconName(RequiredAssetText(asset, "Values/Standard/IconFilename"));
    item.location = RequiredAssetText(asset, "Location");
    item.allocation = place.Next(asset);
    if (const xml::Node active = asset.SelectSingle(kActiveBuff)) {
        item.buff = active.Text();
        // An empty mark grants nothing; as a list entry it would only break the buff step.
        if (!item.buff.empty()) out.buffs.push_back(item.buff);
    }
    out.icons.push_back(item.icon);
    for (const xml::Node& cost : asset.Select("Values/CraftableItem/CraftingCosts/Item")) {
        item.products.push_back(Cost(cost, src));
        out.icons.push_back(item.products.back().icon);
    }
    out.items.push_back(std::move(item));
}

}  // namespace

std::string PlaceOfUse::Next(const xml::Node& asset) {
    if (const xml::Node t = asset.SelectSingle("Template")) value_ = t.Text();
    const xml::Node allocation = asset.SelectSingle("Values/Item/Allocation");
    if (allocation && asset.Has("BaseAssetGUID")) value_ = allocation.Text();
    const bool allocatedKind = std::find(std::begin(kAllocatedTemplates), std::end(kAllocatedTemplates), value_) !=
                               std::end(kAllocatedTemplates);
    if (allocation && allocatedKind) value_ = allocation.Text();
    value_ = dataset::PlaceOfUseWord(value_);
    return value_;
}

bool CreateShortItemList(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    return Guarded(ctx, "CreateShortItemList", [&] {
        const xml::Document store = ctx.ItemStore();
        const xml::Document products = xml::Document::Load(In(f.xml, dataset::kProductPoolFile));
        const xml::Node storeRoot = RequireRoot(store);
        const ProductIcons productIcons(RequireRoot(products));
        RequireRoot(ctx.Texts());
        const Sources src{ctx.TextIndex(), productIcons};

        ShortList out;
        PlaceOfUse place;
        for (const xml::Node& asset : storeRoot.Select("//Asset[Values/CraftableItem/CraftingCosts]"))
            AddItem(asset, src, place, out);
        out.icons.insert(out.icons.end(), std::begin(kFixedIcons), std::end(kFixedIcons));
        for (const dataset::PlaceOfUseRow& row : dataset::PlaceOfUseRows())
            if (!row.icon.empty()) out.icons.emplace_back(row.icon);
        SortUnique(out.icons);
        SortUnique(out.buffs);
        // Nothing is written before everything has been collected: a failure keeps the old files.
        WriteLines(In(f.xml, dataset::kShortItemFile), dataset::ShortItemListLines(out.items));
        WriteLines(In(f.temp, kIconListFile), out.icons);
        WriteLines(In(f.temp, kBuffListFile), out.buffs);
    });
}

}  // namespace orv::prep
