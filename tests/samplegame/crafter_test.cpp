// The crafter's profiles, items and buffs, and the facts that the program's own behaviour is
// described with: item 112548 shown at start, the three diving bells, the echo sounders, the
// fish-bait buff, the gold panner's buff.
#include "sample_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace orv::samplegame_test {
namespace {

bool IsInteger(const std::string& s) {
    const std::size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    if (s.size() == start) return false;
    return std::all_of(s.begin() + start, s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool IsDecimal(const std::string& s) {
    const std::size_t dot = s.find('.');
    if (dot == std::string::npos) return IsInteger(s);
    return IsInteger(s.substr(0, dot)) && !s.substr(dot + 1).empty() &&
           std::all_of(s.begin() + dot + 1, s.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

TEST(SampleCrafter, ListsHoldSixtyThreeAndThirtyItemsEachOnce) {
    EXPECT_EQ(Sample().moderate.size(), 63u);
    EXPECT_EQ(Sample().arctic.size(), 30u);
    const std::vector<std::string> all = CrafterItems();
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
    for (const std::string& guid : all) EXPECT_EQ(AssetsOf(guid).size(), 1u) << guid;
}

TEST(SampleCrafter, ArcticProfileInheritsBothLists) {
    const pugi::xml_node arctic = AssetOf("117422");
    ASSERT_TRUE(arctic);
    EXPECT_STREQ(arctic.child_value("BaseAssetGUID"), "77");
    EXPECT_FALSE(arctic.child("Template"));
    const pugi::xml_node crafter = arctic.child("Values").child("ItemCrafter");
    ASSERT_TRUE(crafter);
    EXPECT_FALSE(crafter.first_child());
}

TEST(SampleCrafter, ItemsComeInTheGameMixOfTemplates) {
    std::map<std::string, int> count;
    for (const std::string& guid : CrafterItems()) {
        const pugi::xml_node asset = AssetOf(guid);
        ++count[asset.child("Template") ? asset.child_value("Template") : "(derived)"];
    }
    const std::map<std::string, int> expected = {
        {"GuildhouseItem", 37}, {"ItemSpecialAction", 24}, {"VehicleItem", 16}, {"TownhallItem", 10},
        {"ActiveItem", 1},      {"HarborOfficeItem", 3},   {"(derived)", 2}};
    EXPECT_EQ(count, expected);
}

TEST(SampleCrafter, EveryGrantedBuffIsABuffAsset) {
    const std::set<std::string> buffTemplates = {"VehicleBuff", "GuildhouseBuff", "TownhallBuff", "HarbourOfficeBuff"};
    std::set<std::string> used;
    for (const std::string& guid : Sample().buffs) {
        const pugi::xml_node buff = AssetOf(guid);
        ASSERT_TRUE(buff) << guid;
        EXPECT_EQ(AssetsOf(guid).size(), 1u) << guid;
        EXPECT_TRUE(buffTemplates.count(buff.child_value("Template"))) << guid << " " << buff.child_value("Template");
        EXPECT_FALSE(buff.child("Values").child("CraftableItem")) << guid;
        used.insert(buff.child_value("Template"));
    }
    EXPECT_EQ(used, buffTemplates);
}

TEST(SampleCrafter, EveryItemCostsOneToFourGoodsWithIcons) {
    for (const std::string& guid : CrafterItems()) {
        SCOPED_TRACE(guid);
        const pugi::xpath_node_set costs = AssetOf(guid).select_nodes("Values/CraftableItem/CraftingCosts/Item");
        EXPECT_GE(costs.size(), 1u);
        EXPECT_LE(costs.size(), 4u);
        for (const pugi::xpath_node& cost : costs) {
            const std::string product = cost.node().child_value("Product");
            const std::string amount = cost.node().child_value("Amount");
            EXPECT_TRUE(IsInteger(amount) && amount[0] != '-' && amount != "0") << amount;
            const pugi::xml_node good = AssetOf(product);
            ASSERT_TRUE(good) << product;
            EXPECT_STREQ(good.child_value("Template"), "Product") << product;
            EXPECT_STRNE(good.child("Values").child("Standard").child_value("IconFilename"), "") << product;
        }
    }
}

// Facts that the program's documented behaviour takes from the default data.
TEST(SampleCrafter, HoldsTheDocumentedFacts) {
    const struct {
        const char* guid;
        const char* query;
        const char* expected;
    } kFacts[] = {
        {"112548", "Template", "VehicleItem"},
        {"112548", "Values/Item/Rarity", "Rare"},
        {"112548", "Values/Item/Allocation", "DivingVessel"},
        {"112548", "count(Values/ExpeditionAttribute/ExpeditionAttributes/Item)", "1"},
        {"112548", "Values/ExpeditionAttribute/ExpeditionAttributes/Item/Attribute", "Navigation"},
        {"112548", "Values/ExpeditionAttribute/ExpeditionAttributes/Item/Amount", "10"},
        {"112548", "count(Values/CraftableItem/CraftingCosts/Item)", "2"},
        {"112548", "Values/CraftableItem/CraftingCosts/Item[1]/Amount", "10"},
        {"112548", "Values/CraftableItem/CraftingCosts/Item[2]/Amount", "5"},
        {"112548", "Values/Item/TradePrice", "80000"},
        {"112548", "count(Values/DivingBellUpgrade/*)", "1"},
        {"112548", "count(Values/DivingBellUpgrade/RarityWeightUpgrade/*)", "1"},
        {"112548", "name(Values/DivingBellUpgrade/RarityWeightUpgrade/*)", "Rare"},
        {"112549", "count(Values/DivingBellUpgrade/RarityWeightUpgrade/*)", "2"},
        {"112549", "count(Values/DivingBellUpgrade/RarityWeightUpgrade/Rare)", "1"},
        {"112549", "count(Values/DivingBellUpgrade/RarityWeightUpgrade/Epic)", "1"},
        {"112550", "count(Values/DivingBellUpgrade/RarityWeightUpgrade/*)", "2"},
        {"112550", "count(Values/DivingBellUpgrade/RarityWeightUpgrade/Epic)", "1"},
        {"112550", "count(Values/DivingBellUpgrade/RarityWeightUpgrade/Legendary)", "1"},
        {"112551", "Template", "ActiveItem"},
        {"112551", "Values/Item/HasAction", "1"},
        {"112551", "Values/ItemAction/ItemAction", "SONARPING"},
        {"112551", "Values/Item/Allocation", "DivingVessel"},
        {"112552", "BaseAssetGUID", "112551"},
        {"112552", "count(Template)", "0"},
        {"112552", "count(Values/Item/HasAction)", "0"},
        {"112552", "count(Values/ItemAction/ItemAction)", "0"},
        {"112552", "count(Values/SpecialAction)", "1"},
        {"112552", "count(Values/Item/Allocation)", "0"},
        {"112552", "Values/ItemAction/ActiveBuff", "113413"},
        {"112553", "BaseAssetGUID", "112551"},
        {"112553", "count(Template)", "0"},
        {"112553", "count(Values/Item/Allocation)", "0"},
        {"116184", "Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item/AmountInPercent", "-30"},
        {"112558", "Values/ItemAction/ActiveBuff", "112901"},
        {"112559", "Values/ItemAction/ActiveBuff", "112902"},
        {"112902", "Template", "VehicleBuff"},
        {"112902", "count(Values/DivingBellUpgrade/RarityWeightUpgrade/*)", "2"},
        {"112902", "count(Values/DivingBellUpgrade/RarityWeightUpgrade/Rare)", "1"},
        {"112902", "count(Values/DivingBellUpgrade/RarityWeightUpgrade/Epic)", "1"},
        {"112902", "name(Values/DivingBellUpgrade/AllocationWeightUpgrade/*)", "Zoo"},
        {"112879", "Values/ItemAction/ActiveBuff", "112913"},
        {"112913", "Template", "GuildhouseBuff"},
        {"112913", "Values/IncidentInfectableUpgrade/IncidentFireIncreaseUpgrade/Value", "5"},
        {"112913", "count(Values/FactoryUpgrade/AdditionalOutput/Item)", "1"},
        {"77", "Template", "Profile_3rdParty_ItemCrafter"},
    };
    for (const auto& fact : kFacts) {
        const pugi::xml_node asset = AssetOf(fact.guid);
        ASSERT_TRUE(asset) << fact.guid;
        EXPECT_EQ(Eval(asset, fact.query), fact.expected) << fact.guid << ": " << fact.query;
    }
}

// Values the program reads as numbers must be numbers of the kind it expects.
TEST(SampleCrafter, NumbersReadAsNumbersAreWellFormed) {
    enum Kind { kInteger, kDecimal };
    const struct {
        const char* query;
        Kind kind;
    } kNumbers[] = {
        {"Values/Item/TradePrice", kInteger},
        {"Values/ItemAction/ActionDuration", kInteger},
        {"Values/ItemAction/ActionCooldown", kInteger},
        {"Values/ItemAction/Charges", kInteger},
        {"Values/IncidentInfectableUpgrade/*/Value", kInteger},
        {"Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item/AmountInPercent", kInteger},
        {"Values/TradeShipUpgrade/ActiveTradePriceInPercent", kInteger},
        {"Values/AttackerUpgrade/AttackSpeedUpgrade", kInteger},
        {"Values/AttackerUpgrade/DamageFactor/*/Factor", kDecimal},
        {"Values/DivingBellUpgrade/ScrapAmountLevelUpgrade", kInteger},
        {"Values/*/*/Value", kInteger},
        {"Values/ResidenceUpgrade/*[not(*)]", kInteger},
        {"Values/PopulationUpgrade/InputBenefitModifier/Item/*[name()!='Product']", kInteger},
        {"Values/ExpeditionAttribute/ExpeditionAttributes/Item/Amount", kInteger},
    };
    std::vector<std::string> guids = CrafterItems();
    guids.insert(guids.end(), Sample().buffs.begin(), Sample().buffs.end());
    for (const std::string& guid : guids) {
        for (const auto& number : kNumbers) {
            for (const pugi::xpath_node& n : AssetOf(guid).select_nodes(number.query)) {
                const std::string text = Eval(n.node(), "string(.)");
                const bool ok = number.kind == kInteger ? IsInteger(text) : IsDecimal(text);
                EXPECT_TRUE(ok) << guid << " " << number.query << " = '" << text << "'";
            }
        }
        const pugi::xml_node price = AssetOf(guid).child("Values").child("TradeShipUpgrade");
        if (price) {
            EXPECT_LE(std::stoi(price.child_value("ActiveTradePriceInPercent")), 100) << guid;
        }
    }
}

TEST(SampleCrafter, RadarProjectilesExistAndMostHaveADescription) {
    for (const char* guid : {"113404", "113408", "113410", "1549"})
        EXPECT_STREQ(AssetOf(guid).child_value("Template"), "ExplodingProjectile") << guid;
    const std::size_t all = Sample().assets.select_nodes("//Assets/Asset[Template='ExplodingProjectile']").size();
    const std::size_t described =
        Sample()
            .assets.select_nodes("//Assets/Asset[Template='ExplodingProjectile'][Values/Standard/InfoDescription]")
            .size();
    EXPECT_GT(described, all / 2);
    EXPECT_LT(described, all);
    for (const pugi::xpath_node& n : Sample().assets.select_nodes("//Assets/Asset[Template='ExplodingProjectile']"))
        EXPECT_FALSE(n.node().child("Values").child("Standard").child("IconFilename"));
}

}  // namespace
}  // namespace orv::samplegame_test
