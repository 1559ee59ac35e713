// Filler templates of the item family: items, buffs, goods, projectiles and target pools, with
// the property blocks and value conventions of the game's own (negative values, Percental flags,
// empty elements, semicolon lists).
#include "tools/samplegame/filler_asset.h"
#include "tools/samplegame/filler_words.h"

namespace orv::samplegame {
namespace {

const char* const kRarities[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};
const char* const kAttributes[] = {"Melee",      "Might",    "Crafting",  "Hunting",
                                   "Navigation", "Medicine", "Diplomacy", "Faith"};
const char* const kDifficulties[] = {"Easy;Average", "Average;Hard", "Hard", "Easy"};
const char* const kAllocations[] = {"GuildHouse", "TownHall", "HarborOffice", "Lodge", "Ship", "Zoo", "Museum"};

void ItemBlock(AssetContext& c, bool allocation) {
    c.x.Open("Item");
    if (allocation) c.x.Leaf("Allocation", c.rng.Pick(kAllocations));
    c.x.Leaf("MaxStackSize", 1);
    c.x.Leaf("Rarity", c.rng.Pick(kRarities));
    c.x.Leaf("TradePrice", c.rng.Between(5, 400) * 250);
    c.x.Close("Item");
}

void EffectTargets(AssetContext& c) {
    c.x.Open("ItemEffect");
    c.x.Open("EffectTargets");
    for (int i = c.rng.Between(1, 3); i > 0; --i) {
        c.x.Open("Item");
        c.x.Leaf("GUID", c.Ref(c.rng.Percent(50) ? FillerRole::kPool : FillerRole::kBuilding, 193856));
        c.x.Close("Item");
    }
    c.x.Close("EffectTargets");
    c.x.Close("ItemEffect");
}

void Expedition(AssetContext& c) {
    c.x.Open("ExpeditionAttribute");
    c.x.Leaf("BaseMorale", c.rng.Percent(70) ? 0 : 10);
    c.x.Open("ExpeditionAttributes");
    for (int i = c.rng.Between(1, 2); i > 0; --i) {
        c.x.Open("Item");
        c.x.Leaf("Attribute", c.rng.Pick(kAttributes));
        c.x.Leaf("Amount", c.rng.Between(1, 7) * 5);
        c.x.Close("Item");
    }
    c.x.Close("ExpeditionAttributes");
    c.x.Leaf("ItemDifficulties", c.rng.Pick(kDifficulties));
    c.x.Close("ExpeditionAttribute");
}

void FactoryUpgrade(AssetContext& c) {
    c.x.Open("FactoryUpgrade");
    WriteUpgrade(c.x, "ProductivityUpgrade", c.rng.Between(1, 10) * 5, true);
    if (c.rng.Percent(30)) {
        c.x.Open("AdditionalOutput");
        c.x.Open("Item");
        c.x.Leaf("Product", SampleGood(c.rng));
        c.x.Leaf("AdditionalOutputCycle", c.rng.Between(2, 10));
        c.x.Leaf("Amount", 1);
        c.x.Close("Item");
        c.x.Close("AdditionalOutput");
    }
    c.x.Close("FactoryUpgrade");
}

void Incidents(AssetContext& c) {
    c.x.Open("IncidentInfectableUpgrade");
    c.x.Open("IncidentFireIncreaseUpgrade");
    c.x.Leaf("Value", c.rng.Between(-5, 5));
    c.x.Close("IncidentFireIncreaseUpgrade");
    c.x.Close("IncidentInfectableUpgrade");
}

}  // namespace

void WriteGuildhouseItem(AssetContext& c) {
    BeginAsset(c, "GuildhouseItem");
    WriteStandard(c, EnglishName(c.rng), true, true);
    WriteEnglishText(c, EnglishName(c.rng));
    ItemBlock(c, c.rng.Percent(30));
    FactoryUpgrade(c);
    if (c.rng.Percent(40)) WriteUpgrade(c.x, "BuildingUpgrade", -c.rng.Between(1, 10) * 5, true);
    if (c.rng.Percent(40)) Incidents(c);
    EffectTargets(c);
    c.x.Empty("ItemAction");
    Expedition(c);
    c.x.Open("Locked");
    c.x.Leaf("DefaultLockedState", 0);
    c.x.Close("Locked");
    c.x.Empty("CraftableItem");
    EndAsset(c);
}

void WriteTownhallItem(AssetContext& c) {
    BeginAsset(c, "TownhallItem");
    WriteStandard(c, EnglishName(c.rng), true, true);
    WriteEnglishText(c, EnglishName(c.rng));
    ItemBlock(c, false);
    c.x.Open("ResidenceUpgrade");
    c.x.Leaf("AdditionalHappiness", c.rng.Between(1, 10));
    c.x.Open("GoodConsumptionUpgrade");
    c.x.Open("Item");
    c.x.Leaf("ProvidedNeed", SampleGood(c.rng));
    c.x.Leaf("AmountInPercent", -c.rng.Between(1, 10) * 10);
    c.x.Close("Item");
    c.x.Close("GoodConsumptionUpgrade");
    c.x.Close("ResidenceUpgrade");
    EffectTargets(c);
    Expedition(c);
    c.x.Empty("Cost");
    EndAsset(c);
}

void WriteVehicleItem(AssetContext& c) {
    BeginAsset(c, "VehicleItem");
    WriteStandard(c, EnglishName(c.rng), true, true);
    WriteEnglishText(c, EnglishName(c.rng));
    ItemBlock(c, c.rng.Percent(50));
    c.x.Open("VehicleUpgrade");
    WriteUpgrade(c.x, "ForwardSpeedUpgrade", c.rng.Between(1, 5) * 5, true);
    if (c.rng.Percent(30)) WriteUpgrade(c.x, "MaintainanceUpgrade", -c.rng.Between(1, 5) * 5, true);
    c.x.Close("VehicleUpgrade");
    c.x.Open("AttackerUpgrade");
    WriteUpgrade(c.x, "BaseDamageUpgrade", c.rng.Between(1, 5) * 5, true);
    c.x.Leaf("AttackSpeedUpgrade", c.rng.Between(1, 4) * 5);
    c.x.Close("AttackerUpgrade");
    Expedition(c);
    EndAsset(c);
}

void WriteCultureItem(AssetContext& c) {
    BeginAsset(c, "CultureItem");
    WriteStandard(c, EnglishName(c.rng), true, true);
    WriteEnglishText(c, EnglishName(c.rng));
    ItemBlock(c, true);
    c.x.Open("CultureUpgrade");
    WriteUpgrade(c.x, "AttractivenessUpgrade", c.rng.Between(1, 10), false);
    c.x.Close("CultureUpgrade");
    c.x.Open("Culture");
    c.x.Leaf("CultureType", c.rng.Percent(50) ? "Zoo" : "Museum");
    c.x.Leaf("SetBonusGUID", c.Ref(FillerRole::kBuff, 112897));
    c.x.Close("Culture");
    Expedition(c);
    EndAsset(c);
}

void WriteBuff(AssetContext& c) {
    static const char* const kTemplates[] = {"GuildhouseBuff", "TownhallBuff", "VehicleBuff", "CultureBuff"};
    BeginAsset(c, c.rng.Pick(kTemplates));
    WriteStandard(c, InternalName(c.rng, "buff"), true, false);
    WriteEnglishText(c, EnglishName(c.rng));
    c.x.Empty("Buff");
    if (c.rng.Percent(60)) FactoryUpgrade(c);
    if (c.rng.Percent(40)) Incidents(c);
    if (c.rng.Percent(30)) WriteUpgrade(c.x, "PopulationUpgrade", c.rng.Between(1, 10) * 5, true);
    EndAsset(c);
}

void WriteProduct(AssetContext& c) {
    BeginAsset(c, "Product");
    WriteStandard(c, InternalName(c.rng, "product"), true, true);
    WriteEnglishText(c, EnglishName(c.rng));
    c.x.Empty("Locked");
    c.x.Open("Product");
    c.x.Leaf("StorageLevel", "Building");
    c.x.Leaf("ProductCategory", c.rng.Between(11700, 11720));
    c.x.Leaf("BasePrice", c.rng.Between(5, 400));
    c.x.Leaf("CivLevel", c.rng.Between(1, 5));
    c.x.Leaf("AssociatedRegion", c.rng.Percent(70) ? "Moderate" : "Moderate;Colony01");
    c.x.Close("Product");
    c.x.Open("ExpeditionAttribute");
    c.x.Leaf("BaseMorale", 0);
    c.x.Close("ExpeditionAttribute");
    EndAsset(c);
}

void WriteProjectile(AssetContext& c) {
    BeginAsset(c, "ExplodingProjectile");
    WriteStandard(c, InternalName(c.rng, "projectile"), false, true);
    c.x.Open("Projectile");
    c.x.Leaf("ShotHeight", "0.5");
    c.x.Leaf("ProjectileSpeed", "1.5");
    c.x.Leaf("DamageType", c.rng.Percent(50) ? "Torpedo" : "Cannon");
    c.x.Close("Projectile");
    c.x.Empty("Mesh");
    c.x.Open("Exploder");
    c.x.Leaf("InnerDamageRadius", c.rng.Between(1, 4));
    c.x.Leaf("InnerDamage", c.rng.Between(5, 30) * 100);
    c.x.Leaf("OuterDamageRadius", c.rng.Between(4, 8));
    c.x.Leaf("MinimumDamage", c.rng.Between(1, 5) * 100);
    c.x.Close("Exploder");
    c.x.Empty("UpgradeList");
    EndAsset(c);
}

void WriteTargetPool(AssetContext& c) {
    BeginAsset(c, "ItemEffectTargetPool");
    WriteStandard(c, InternalName(c.rng, "target pool"), true, false);
    WriteEnglishText(c, EnglishName(c.rng));
    c.x.Open("ItemEffectTargetPool");
    c.x.Open("EffectTargetGUIDs");
    for (int i = c.rng.Between(3, 30); i > 0; --i) {
        c.x.Open("Item");
        c.x.Leaf("GUID", c.Ref(FillerRole::kBuilding, 1010262));
        c.x.Close("Item");
    }
    c.x.Close("EffectTargetGUIDs");
    c.x.Close("ItemEffectTargetPool");
    EndAsset(c);
}

}  // namespace orv::samplegame
