/*
 * Builds the text of small game files in the layout of the game's assets.xml and texts_german.xml
 * so that tests can place them in the game folder. Element, Head, Costs and RegionList are string
 * builders that ItemAsset and ProfileAsset put together. The other asset builders each produce one
 * asset of a fixed template. AssetsXml spreads finished assets over nested grouping elements, and
 * StandardAssets and StandardTexts feed fixed lists through these builders to make the standard
 * game most tests use.
 */
#include "game_data.h"

#include "base/text.h"

namespace orv::prep::test {

namespace {

// The text goes in unescaped, so callers can pass nested markup; a literal '&' or '<' ends up raw
// in the result.
std::string Element(const std::string& name, const std::string& text) {
    return "<" + name + ">" + text + "</" + name + ">";
}

// A set base wins and the kind is dropped: base "112551" gives
// <BaseAssetGUID>112551</BaseAssetGUID> and no Template at all.
std::string Head(const ItemFields& item) {
    return item.base.empty() ? Element("Template", item.kind) : Element("BaseAssetGUID", item.base);
}

// Every item gets a CraftingCosts element; an empty list is written as <CraftingCosts />.
std::string Costs(const std::vector<Cost>& costs) {
    if (costs.empty()) return "<CraftableItem><CraftingCosts /></CraftableItem>";
    std::string xml = "<CraftableItem><CraftingCosts>";
    for (const Cost& c : costs) {
        xml += "<Item>";
        // Empty fields are left out, so the cost {"", "3"} becomes
        // <Item><Amount>3</Amount></Item>, a cost without Product.
        if (!c.product.empty()) xml += Element("Product", c.product);
        if (!c.amount.empty()) xml += Element("Amount", c.amount);
        xml += "</Item>";
    }
    return xml + "</CraftingCosts></CraftableItem>";
}

// Each GUID is wrapped twice, as <Item><Item>g</Item></Item>. It is inserted verbatim, so a GUID
// written with blanks, such as " 11 ", keeps them in the file.
std::string RegionList(const char* region, const std::vector<std::string>& guids) {
    if (guids.empty()) return std::string("<") + region + "><CraftableItems /></" + region + ">";
    std::string xml = std::string("<") + region + "><CraftableItems>";
    for (const auto& g : guids) xml += "<Item>" + Element("Item", g) + "</Item>";
    return xml + "</CraftableItems></" + region + ">";
}

}  // namespace

// Name is always "item " followed by the GUID, and Rarity is always Rare; only the optional fields
// below are dropped when empty.
std::string ItemAsset(const ItemFields& item) {
    std::string values = "<Standard>" + Element("GUID", item.guid) + "<Name>item " + item.guid + "</Name>" +
                         Element("IconFilename", item.icon) +
                         (item.info.empty() ? "" : Element("InfoDescription", item.info)) + "</Standard>";
    values += "<Item>";
    if (!item.allocation.empty()) values += Element("Allocation", item.allocation);
    values += "<Rarity>Rare</Rarity></Item>";
    // ItemAction is written when either of its two children is set, and holds only those that are.
    if (!item.buff.empty() || !item.actionDescription.empty()) {
        values += "<ItemAction>";
        if (!item.buff.empty()) values += Element("ActiveBuff", item.buff);
        if (!item.actionDescription.empty()) values += Element("ActionDescription", item.actionDescription);
        values += "</ItemAction>";
    }
    // The raw extra elements come after ItemAction and before CraftableItem.
    values += item.values + Costs(item.costs);
    return "<Asset>" + Head(item) + "<Values>" + values + "</Values></Asset>";
}

// A non-empty head replaces the Product template as given. StandardAssets uses this for a derived
// good (BaseAssetGUID) and for a template spelled "product", which must not count as Product.
std::string ProductAsset(const std::string& guid, const std::string& icon, const std::string& head) {
    std::string standard = Element("GUID", guid) + "<Name>good " + guid + "</Name>";
    if (!icon.empty()) standard += Element("IconFilename", icon);
    return "<Asset>" + (head.empty() ? Element("Template", "Product") : head) + "<Values><Standard>" + standard +
           "</Standard><Product><StorageLevel>1</StorageLevel></Product></Values></Asset>";
}

// An empty infoDescription leaves out InfoDescription, which lets a projectile without a
// description text be tested.
std::string ProjectileAsset(const std::string& guid, const std::string& infoDescription) {
    std::string standard = Element("GUID", guid);
    if (!infoDescription.empty()) standard += Element("InfoDescription", infoDescription);
    return "<Asset><Template>ExplodingProjectile</Template><Values><Standard>" + standard +
           "</Standard><Exploder><InnerDamage>1500</InnerDamage></Exploder></Values></Asset>";
}

// The target list inside the pool is fixed; only the asset's own GUID varies.
std::string TargetPoolAsset(const std::string& guid) {
    return "<Asset><Template>ItemEffectTargetPool</Template><Values><Standard>" + Element("GUID", guid) +
           "</Standard><ItemEffectTargetPool><EffectTargetGUIDs><Item><GUID>1010262</GUID></Item>"
           "</EffectTargetGUIDs></ItemEffectTargetPool></Values></Asset>";
}

// Every buff uses the VehicleBuff template with one fixed speed upgrade.
std::string BuffAsset(const std::string& guid, const std::string& infoDescription) {
    std::string standard = Element("GUID", guid);
    if (!infoDescription.empty()) standard += Element("InfoDescription", infoDescription);
    return "<Asset><Template>VehicleBuff</Template><Values><Standard>" + standard +
           "</Standard><VehicleUpgrade><ForwardSpeedUpgrade><Value>10</Value></ForwardSpeedUpgrade>"
           "</VehicleUpgrade></Values></Asset>";
}

// head is raw markup, either a Template or a BaseAssetGUID, so a derived profile can be built.
// Moderate is written before Arctic.
std::string ProfileAsset(const std::string& guid, const std::string& head, const std::vector<std::string>& moderate,
                         const std::vector<std::string>& arctic) {
    return "<Asset>" + head + "<Values><Standard>" + Element("GUID", guid) +
           "</Standard><ItemCrafter><CraftableItemsInRegion>" + RegionList("Moderate", moderate) +
           RegionList("Arctic", arctic) + "</CraftableItemsInRegion></ItemCrafter></Values></Asset>";
}

// Even indices go into the group three levels down and odd ones into the group one level down. All
// deep assets therefore come first in the file: for assets a0, a1, a2 the order is a0, a2, a1.
std::string AssetsXml(const std::vector<std::string>& assets) {
    std::string deep, shallow;
    for (size_t i = 0; i < assets.size(); ++i) (i % 2 == 0 ? deep : shallow) += assets[i] + "\n";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<AssetList><Groups>"
           "<Group><Groups><Group><Groups><Group><Assets>\n" +
           deep +
           "</Assets></Group></Groups></Group></Groups></Group>"
           "<Group><Assets>\n" +
           shallow + "</Assets></Group></Groups></AssetList>\n";
}

// Lines end in CR LF. Only the text is escaped; the GUID is inserted as given.
std::string TextsXml(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TextExport>\r\n<Texts>\r\n";
    for (const auto& [guid, text] : texts)
        xml += "<Text>\r\n<GUID>" + guid + "</GUID>\r\n<Text>" + XmlEscape(text) + "</Text>\r\n</Text>\r\n";
    return xml + "</Texts>\r\n</TextExport>\r\n";
}

// 117422 derives from profile 77 and item 112553 derives from 112551. Item 112365 keeps the
// default kind and has a cost without Product. Products 112519 (derived) and 999001 (lower-case
// template) are there to be left out of the Product pool.
std::string StandardAssets() {
    // A shared folder prefix for several item icons.
    const std::string bells = "data/ui/2kimages/main/3dicons/machine_items/";
    return AssetsXml({
        ProfileAsset("77", "<Template>Profile_3rdParty_ItemCrafter</Template>", {"112548", "112365", "112386"},
                     {"112558"}),
        ProfileAsset("117422", "<BaseAssetGUID>77</BaseAssetGUID>", {}, {"112551", "112553"}),
        ItemAsset({.guid = "112548",
                   .kind = "VehicleItem",
                   .icon = bells + "icon_diving_bell_3.png",
                   .info = "112579",
                   .allocation = "DivingVessel",
                   .costs = {{"112518", "10"}, {"1010219", "5"}}}),
        ItemAsset({.guid = "112365",
                   .icon = bells + "icon_forklift_truck_1.png",
                   .costs = {{"112518", "10"}, {"120008", "15"}, {"", "3"}},
                   .values = "<ItemEffect><EffectTargets><Item><GUID>193856</GUID></Item></EffectTargets>"
                             "</ItemEffect><FactoryUpgrade><AddedFertility>1010571</AddedFertility>"
                             "</FactoryUpgrade>"}),
        ItemAsset({.guid = "112386",
                   .kind = "HarborOfficeItem",
                   .icon = bells + "icon_rotating_rifle_1.png",
                   .costs = {{"112518", "10"}}}),
        ItemAsset({.guid = "112558",
                   .kind = "ItemSpecialAction",
                   .icon = "data/ui/2kimages/main/3dicons/consumables/item_fishbait_bocal.png",
                   .allocation = "HarborOffice",
                   .buff = "112901",
                   .actionDescription = "22097",
                   .costs = {{"1010219", "10"}}}),
        ItemAsset({.guid = "112551",
                   .kind = "ActiveItem",
                   .icon = bells + "item_sonar_01.png",
                   .allocation = "DivingVessel",
                   .buff = "113412",
                   .values = "<ResidenceUpgrade><GoodConsumptionUpgrade><Item><ProvidedNeed>112518"
                             "</ProvidedNeed></Item></GoodConsumptionUpgrade></ResidenceUpgrade>"}),
        ItemAsset({.guid = "112553",
                   .base = "112551",
                   .icon = bells + "item_sonar_03.png",
                   .buff = "113412",
                   .costs = {{"112518", "20"}}}),
        ProductAsset("112518", "data/ui/2kimages/main/icons/icon_scrap.png"),
        ProductAsset("1010219", "data/ui/2kimages/main/icons/icon_steel_beams.png"),
        ProductAsset("120008", "data/ui/2kimages/main/icons/icon_wood.png"),
        ProductAsset("112519", "data/ui/2kimages/main/icons/icon_scrap.png", "<BaseAssetGUID>112518</BaseAssetGUID>"),
        ProductAsset("999001", "", "<Template>product</Template>"),
        ProjectileAsset("113402", "113404"),
        ProjectileAsset("112927", ""),
        TargetPoolAsset("193856"),
        BuffAsset("112901", "112902"),
        BuffAsset("113412"),
    });
}

// Keyed by GUID. 21586 and 22398 have no asset in StandardAssets, and the '&' in the text for
// 1010219 is escaped by TextsXml.
std::string StandardTexts() {
    return TextsXml({
        {"112548", "Geballastete Taucherglocke"},
        {"112365", "Hebeh\xC3\xBCne V1"},
        {"112386", "\xE2\x80\x9EZyklon\xE2\x80\x9C der \xE2\x80\x9ESturm\xE2\x80\x9D"},
        {"112558", "Glas W\xC3\xBCrmer"},
        {"112551", "Echolot"},
        {"112553", "N.8.D.A.R"},
        {"112518", "Schrott"},
        {"1010219", "Stahl & Tr\xC3\xA4ger"},
        {"112579", "Nates Prototyp"},
        {"193856", "Alle Produktionsgeb\xC3\xA4ude"},
        {"1010571", "Fruchtbarkeit"},
        {"22097", "Benutzen"},
        {"113402", "Radar"},
        {"113404", "Kurzes Echolot"},
        {"112927", "Seemine"},
        {"112901", "Glas W\xC3\xBCrmer"},
        {"113412", "Sonar"},
        {"21586", "Moralschaden"},
        {"22398", "Saatbeet"},
    });
}

}  // namespace orv::prep::test
