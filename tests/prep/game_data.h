#pragma once
// Small game files in the layout of the game's assets.xml and texts_german.xml.
#include <string>
#include <utility>
#include <vector>

namespace orv::prep::test {

struct Cost {
    std::string product;  // "" for a cost without Product
    std::string amount;   // "" for a cost without Amount
};

struct ItemFields {
    std::string guid;
    std::string kind = "GuildhouseItem";  // the Template, unless `base` is set
    std::string base{};                   // BaseAssetGUID of a derived item
    std::string icon = "data/ui/2kimages/main/3dicons/icon_item.png";
    std::string info{};               // Values/Standard/InfoDescription, "" for none
    std::string allocation{};         // Values/Item/Allocation, "" for none
    std::string buff{};               // Values/ItemAction/ActiveBuff, "" for none
    std::string actionDescription{};  // Values/ItemAction/ActionDescription, "" for none
    std::vector<Cost> costs{};
    std::string values{};  // further elements inside Values
};

std::string ItemAsset(const ItemFields& item);
std::string ProductAsset(const std::string& guid, const std::string& icon, const std::string& head = "");
std::string ProjectileAsset(const std::string& guid, const std::string& infoDescription);
std::string TargetPoolAsset(const std::string& guid);
std::string BuffAsset(const std::string& guid, const std::string& infoDescription = "");
// A crafter profile; an empty list is written as <CraftableItems />.
std::string ProfileAsset(const std::string& guid, const std::string& head, const std::vector<std::string>& moderate,
                         const std::vector<std::string>& arctic);

// The assets in grouping elements of varying depth: even ones three groups down, odd ones one.
std::string AssetsXml(const std::vector<std::string>& assets);
// GUID → German text; the texts are escaped here.
std::string TextsXml(const std::vector<std::pair<std::string, std::string>>& texts);

// The standard small game used by most tests: two crafter profiles, six items of the kinds
// that matter for the place of use, three goods, two projectiles, a target pool, two buffs.
std::string StandardAssets();
std::string StandardTexts();

}  // namespace orv::prep::test
