// The short item list NPCShortItemAssets.xml and the work lists of the icon and buff steps.
#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "base/text.h"
#include "prep/common.h"
#include "prep/sort_unique.h"
#include "prep/steps.h"

namespace orv::prep {

namespace {

// Place-of-use words, applied in this order, each seeing the result of those before it: a
// "VehicleItem" without an Allocation of its own ends as "Schiffe".
constexpr std::pair<std::string_view, std::string_view> kPlaceWords[] = {
    {"VehicleItem", "Ship"},
    {"GuildhouseItem", "Handelskammer"},
    {"GuildHouse", "Handelskammer"},
    {"TownhallItem", "Rathaus"},
    {"HarbourOfficeItem", "Hafenmeisterei"},
    {"HarbourOffice", "Hafenmeisterei"},
    {"DivingVessel", "Bergungsschiff"},
    {"Ship", "Schiffe"},
    {"Warship", "Kriegsschiff"},
    {"AirShip", "Luftschiff"},
};

// Templates whose items name their place in their own Allocation.
constexpr std::string_view kAllocatedTemplates[] = {"ActiveItem", "ItemSpecialAction", "ItemWithUI",
                                                    "VehicleItem"};

// Icons fetched besides those of the items and goods: the place-of-use pictures of the detail
// header, service buildings, effect lines and the two region pictures.
constexpr const char* kFixedIcons[] = {
    "icon_guildhouse", "icon_townhall", "icon_harbour_kontor", "icon_ship_diving_vessel",
    "icon_ship_battle_cruiser", "icon_airship", "icon_shipgroup", "icon_police_2d",
    "Icon_fire_brigade_2d", "icon_hospital_2d", "icon_museum_2d", "icon_options", "icon_zoo_2d",
    "icon_dlc_sunken_treasure", "icon_dlc_passage_128",
};

constexpr const char* kNothing = "Nothing";

// The typographic opening quotes would break the attribute; the game spells one item's
// lifting platform wrongly.
std::string ItemName(std::string name) {
    name = ReplaceAll(name, "\xE2\x80\x9C", "");  // “
    name = ReplaceAll(name, "\xE2\x80\x9E", "");  // „
    return ReplaceAllIgnoreCase(name, "Hebeh\xC3\xBCne", "Hebeb\xC3\xBChne");
}

std::string Attribute(std::string_view name, std::string_view value) {
    return std::string(name) + "=\"" + EscapeAttribute(value) + "\"";
}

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
    std::vector<std::string> lines{R"(<?xml version="1.0" encoding="UTF-8"?>)", "<Itemlist>"};
    std::vector<std::string> icons;
    std::vector<std::string> buffs;
};

struct Sources {
    const xml::GuidIndex& texts;
    const ProductIcons& productIcons;
};

void AddCost(const xml::Node& cost, const Sources& src, ShortList& out) {
    std::string typ = kNothing, amount = kNothing, icon = kNothing;
    if (const xml::Node product = cost.SelectSingle("Product")) {
        const std::string guid = product.Text();
        if (const xml::Node text = src.texts.Find(guid)) typ = text.Text();
        amount = TextOr(cost, "Amount", kNothing);
        if (const std::string* file = src.productIcons.Find(guid)) icon = IconName(*file);
    }
    out.icons.push_back(icon);
    out.lines.push_back("\t\t<Product " + Attribute("Typ", typ) + " " + Attribute("Amount", amount) + " " +
                        Attribute("ICON", icon) + "/>");
}

void AddItem(const xml::Node& asset, const Sources& src, PlaceOfUse& place, ShortList& out) {
    const std::string guid = RequiredText(asset, "Values/Standard/GUID");
    const xml::Node text = src.texts.Find(guid);
    if (!text) Fail(kXmlError, "Zur GUID \"" + guid + "\" gibt es keinen deutschen Text.");
    const std::string name = ItemName(text.Text());
    const std::string icon = IconName(RequiredAssetText(asset, "Values/Standard/IconFilename"));
    const std::string location = RequiredAssetText(asset, "Location");
    const std::string allocation = place.Next(asset);
    std::string buff;
    if (const xml::Node active = asset.SelectSingle(kActiveBuff)) {
        buff = active.Text();
        // An empty mark grants nothing; as a list entry it would only break the buff step.
        if (!buff.empty()) out.buffs.push_back(buff);
    }
    out.icons.push_back(icon);
    out.lines.push_back("\t<Item " + Attribute("GUID", guid) + " " + Attribute("Name", name) + " " +
                        Attribute("Icon", icon) + " " + Attribute("Allocation", allocation) + " " +
                        Attribute("Location", location) + " " + Attribute("Buff", buff) + ">");
    for (const xml::Node& cost : asset.Select("Values/CraftableItem/CraftingCosts/Item")) AddCost(cost, src, out);
    out.lines.push_back("\t</Item>");
}

}  // namespace

std::string PlaceOfUse::Next(const xml::Node& asset) {
    if (const xml::Node t = asset.SelectSingle("Template")) value_ = t.Text();
    const xml::Node allocation = asset.SelectSingle("Values/Item/Allocation");
    if (allocation && asset.Has("BaseAssetGUID")) value_ = allocation.Text();
    const bool allocatedKind =
        std::find(std::begin(kAllocatedTemplates), std::end(kAllocatedTemplates), value_) != std::end(kAllocatedTemplates);
    if (allocation && allocatedKind) value_ = allocation.Text();
    for (const auto& [from, to] : kPlaceWords)
        if (value_ == from) value_ = to;
    return value_;
}

bool CreateShortItemList(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    return Guarded(ctx, "CreateShortItemList", [&] {
        const xml::Document store = xml::Document::Load(In(f.xml, "NPCFullItemAssets.xml"));
        const xml::Document products = xml::Document::Load(In(f.xml, "ProductPool.xml"));
        const xml::Node storeRoot = RequireRoot(store);
        const ProductIcons productIcons(RequireRoot(products));
        RequireRoot(ctx.Texts());
        const Sources src{ctx.TextIndex(), productIcons};

        ShortList out;
        PlaceOfUse place;
        for (const xml::Node& asset : storeRoot.Select("//Asset[Values/CraftableItem/CraftingCosts]"))
            AddItem(asset, src, place, out);
        out.lines.push_back("</Itemlist>");
        out.icons.insert(out.icons.end(), std::begin(kFixedIcons), std::end(kFixedIcons));
        SortUnique(out.icons);
        SortUnique(out.buffs);
        // Nothing is written before everything has been collected: a failure keeps the old files.
        WriteLines(In(f.xml, "NPCShortItemAssets.xml"), out.lines);
        WriteLines(In(f.temp, "ICONLIST.TXT"), out.icons);
        WriteLines(In(f.temp, "BUFFIDLIST.TXT"), out.buffs);
    });
}

}  // namespace orv::prep
