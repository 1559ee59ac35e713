// Filler templates of the world: production buildings, residences and ships. Few in number,
// they are the game's largest assets.
#include "tools/samplegame/filler_asset.h"
#include "tools/samplegame/filler_words.h"

namespace orv::samplegame {
namespace {

const char* const kRegions[] = {"Moderate", "Colony01", "Arctic", "Africa"};

void Building(AssetContext& c) {
    c.x.Open("Building");
    c.x.Leaf("BuildModeRandomRotation", 90);
    c.x.Leaf("AssociatedRegions", c.rng.Pick(kRegions));
    c.x.Leaf("TerrainType", c.rng.Percent(80) ? "Land" : "Coast");
    c.x.Close("Building");
    c.x.Open("Cost");
    c.x.Open("Costs");
    for (int i = c.rng.Between(2, 4); i > 0; --i) {
        c.x.Open("Item");
        c.x.Leaf("Ingredient", SampleGood(c.rng));
        c.x.Leaf("Amount", c.rng.Between(1, 40) * 5);
        c.x.Close("Item");
    }
    c.x.Close("Costs");
    c.x.Close("Cost");
    c.x.Open("Object");
    c.x.Open("Variations");
    for (int i = c.rng.Between(1, 4); i > 0; --i) {
        c.x.Open("Item");
        c.x.Leaf("Filename", "data/graphics/buildings/production/" + FileWord(c.rng) + "_0" +
                                 std::to_string(c.rng.Between(1, 9)) + "/" + FileWord(c.rng) + ".cfg");
        c.x.Close("Item");
    }
    c.x.Close("Variations");
    c.x.Close("Object");
    c.x.Empty("Mesh");
    c.x.Open("Selection");
    c.x.Leaf("ParticipantMessageArcheType", "Resident_tier01_atlas");
    c.x.Leaf("Colors", "Default");
    c.x.Close("Selection");
    c.x.Empty("Locked");
    c.x.Empty("SoundEmitter");
    c.x.Empty("FeedbackController");
    c.x.Empty("Infolayer");
    c.x.Empty("UpgradeList");
}

void Maintenance(AssetContext& c) {
    c.x.Open("Maintenance");
    c.x.Open("Maintenances");
    for (int i = c.rng.Between(1, 3); i > 0; --i) {
        c.x.Open("Item");
        c.x.Leaf("Product", SampleGood(c.rng));
        c.x.Leaf("Amount", c.rng.Between(1, 100) * 10);
        c.x.Leaf("InactiveAmount", c.rng.Between(1, 50) * 10);
        c.x.Close("Item");
    }
    c.x.Close("Maintenances");
    c.x.Close("Maintenance");
}

void Incidents(AssetContext& c) {
    c.x.Open("IncidentInfectable");
    c.x.Open("Explosion");
    c.x.Leaf("BaseChanceFactor", c.rng.Between(0, 3));
    c.x.Close("Explosion");
    c.x.Open("Fire");
    c.x.Leaf("BaseChanceFactor", c.rng.Between(0, 3));
    c.x.Close("Fire");
    c.x.Open("Illness");
    c.x.Leaf("BaseChanceFactor", c.rng.Between(0, 3));
    c.x.Close("Illness");
    c.x.Close("IncidentInfectable");
}

}  // namespace

void WriteFactory(AssetContext& c) {
    BeginAsset(c, c.rng.Percent(70) ? "FactoryBuilding7" : "FarmBuilding");
    WriteStandard(c, InternalName(c.rng, "production"), true, true);
    WriteEnglishText(c, EnglishName(c.rng));
    Building(c);
    c.x.Open("FactoryBase");
    c.x.Open("FactoryInputs");
    for (int i = c.rng.Between(0, 3); i > 0; --i) {
        c.x.Open("Item");
        c.x.Leaf("Product", SampleGood(c.rng));
        c.x.Leaf("Amount", 1);
        c.x.Leaf("StorageAmount", c.rng.Between(2, 8));
        c.x.Close("Item");
    }
    c.x.Close("FactoryInputs");
    c.x.Open("FactoryOutputs");
    c.x.Open("Item");
    c.x.Leaf("Product", c.Ref(FillerRole::kProduct, SampleGood(c.rng)));
    c.x.Leaf("Amount", 1);
    c.x.Leaf("StorageAmount", c.rng.Between(2, 8));
    c.x.Close("Item");
    c.x.Close("FactoryOutputs");
    c.x.Leaf("CycleTime", c.rng.Between(3, 24) * 5);
    c.x.Close("FactoryBase");
    Maintenance(c);
    Incidents(c);
    c.x.Open("Electric");
    c.x.Leaf("MandatoryElectricity", c.rng.Percent(20) ? 1 : 0);
    c.x.Close("Electric");
    EndAsset(c);
}

void WriteResidence(AssetContext& c) {
    BeginAsset(c, "Residence7");
    WriteStandard(c, InternalName(c.rng, "residence"), true, true);
    WriteEnglishText(c, EnglishName(c.rng));
    Building(c);
    c.x.Open("Residence7");
    c.x.Leaf("PopulationLevel7", c.Ref(FillerRole::kOther, 15000000));
    c.x.Leaf("ResidentMax", c.rng.Between(5, 60));
    c.x.Close("Residence7");
    c.x.Open("PopulationLevel7");
    c.x.Open("PopulationInputs");
    for (int i = c.rng.Between(6, 14); i > 0; --i) {
        c.x.Open("Item");
        c.x.Leaf("Product", SampleGood(c.rng));
        c.x.Leaf("Amount", "0.00" + std::to_string(c.rng.Between(100, 999)));
        c.x.Leaf("SupplyWeight", c.rng.Between(1, 6));
        c.x.Leaf("MoneyValue", c.rng.Between(1, 60));
        c.x.Leaf("HappinessValue", c.rng.Between(0, 8));
        c.x.Close("Item");
    }
    c.x.Close("PopulationInputs");
    c.x.Close("PopulationLevel7");
    Maintenance(c);
    Incidents(c);
    EndAsset(c);
}

void WriteShip(AssetContext& c) {
    static const char* const kTemplates[] = {"ShipSailCargo", "ShipSteamWar", "ShipSailWar", "ShipSteamCargo"};
    BeginAsset(c, c.rng.Pick(kTemplates));
    WriteStandard(c, EnglishName(c.rng), true, true);
    WriteEnglishText(c, EnglishName(c.rng));
    c.x.Open("Walking");
    c.x.Leaf("ForwardSpeed", std::to_string(c.rng.Between(2, 9)) + ".5");
    c.x.Leaf("RotateSpeed", c.rng.Between(20, 90));
    c.x.Close("Walking");
    c.x.Open("ItemContainer");
    c.x.Leaf("SlotCount", c.rng.Between(2, 4));
    c.x.Leaf("SocketCount", c.rng.Between(2, 4));
    c.x.Close("ItemContainer");
    c.x.Open("Attackable");
    c.x.Leaf("MaximumHitPoints", c.rng.Between(10, 60) * 100);
    c.x.Leaf("SelfHealPerHealTick", c.rng.Between(1, 10));
    c.x.Close("Attackable");
    c.x.Open("Attacker");
    c.x.Leaf("AttackRange", c.rng.Between(15, 40));
    c.x.Leaf("BaseDamage", c.rng.Between(20, 200));
    c.x.Leaf("ReloadTime", c.rng.Between(2, 12) * 500);
    c.x.Leaf("Projectile", c.Ref(FillerRole::kOther, 113402));
    c.x.Close("Attacker");
    Maintenance(c);
    c.x.Empty("Mesh");
    c.x.Empty("SoundEmitter");
    c.x.Empty("Selection");
    EndAsset(c);
}

}  // namespace orv::samplegame
