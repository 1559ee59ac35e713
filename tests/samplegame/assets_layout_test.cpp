// The asset file has the game's shape: nested groups, assets found by structure, and the
// traps that a reader of the real file meets.
#include "sample_game.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace orv::samplegame_test {
namespace {

bool IsDigits(const std::string& s) {
    if (s.empty()) return false;
    for (const char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

TEST(SampleAssets, RootsAreTheGameRoots) {
    EXPECT_STREQ(Sample().assets.document_element().name(), "AssetList");
    EXPECT_STREQ(Sample().texts.document_element().name(), "TextExport");
}

TEST(SampleAssets, EveryAssetHasTemplateOrBaseFirstAndAUniqueGuid) {
    std::set<std::string> guids;
    for (const pugi::xpath_node& n : Sample().assets.select_nodes("//Assets/Asset")) {
        const pugi::xml_node asset = n.node();
        const std::string guid = asset.child("Values").child("Standard").child_value("GUID");
        SCOPED_TRACE(guid);
        EXPECT_TRUE(IsDigits(guid));
        EXPECT_TRUE(guids.insert(guid).second) << "GUID used twice";
        const std::string first = asset.first_child().name();
        EXPECT_TRUE(first == "Template" || first == "BaseAssetGUID") << first;
        EXPECT_FALSE(asset.child("Template") && asset.child("BaseAssetGUID"));
    }
    EXPECT_GT(guids.size(), 400u);
}

TEST(SampleAssets, AssetsStandAtEveryGroupDepthFromOneToSix) {
    std::set<int> depths;
    for (const pugi::xpath_node& n : Sample().assets.select_nodes("//Assets/Asset")) {
        int depth = 0;
        for (pugi::xml_node p = n.node().parent(); p; p = p.parent())
            if (std::string(p.name()) == "Group") ++depth;
        depths.insert(depth);
    }
    EXPECT_EQ(depths, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// Shapes that a naive reader of the game file gets wrong; each must be present.
TEST(SampleAssets, HoldsTheTrapsOfTheRealFile) {
    const struct {
        const char* what;
        const char* query;
    } kTraps[] = {
        {"an Asset element inside Values that only holds a GUID", "//Values//Asset[not(*)]"},
        {"a Template nested in an action list", "//Values//Action/Template"},
        {"a Template nested in a notification", "//Values//Notification/Template"},
        {"the item template spelled Harbor", "//Assets/Asset[Template='HarborOfficeItem']"},
        {"the buff template spelled Harbour", "//Assets/Asset[Template='HarbourOfficeBuff']"},
        {"the vehicle maintenance misspelled", "//Values/VehicleUpgrade/MaintainanceUpgrade/Value"},
        {"the building maintenance spelled right", "//Values/BuildingUpgrade/MaintenanceUpgrade/Value"},
        {"an attack speed as a bare number", "//Values/AttackerUpgrade/AttackSpeedUpgrade[not(*)]"},
        {"an empty Locked", "//Values/Locked[not(node())]"},
        {"an empty Cost", "//Values/Cost[not(node())]"},
        {"an empty Text", "//Values/Text[not(node())]"},
        {"an empty ItemAction", "//Values/ItemAction[not(node())]"},
        {"an empty CraftableItem", "//Values/CraftableItem[not(node())]"},
        {"a derived good", "//Assets/Asset[BaseAssetGUID][Values/Product]"},
        {"a group with a name", "//Group/Name"},
        {"a group without a name", "//Group[not(Name)]"},
        {"a group with both groups and assets", "//Group[Groups and Assets]"},
        {"an English name with a leading blank", "//Values/Text/LocaText/English/Text[starts-with(., ' ')]"},
        {"an icon path written with backslashes", "//Values/Standard/IconFilename[contains(., '\\')]"},
        {"a second crafter-named profile before 77",
         "(//Assets/Asset[Template='Profile_3rdParty_ItemCrafter'])[1][Values/Standard/GUID!='77']"},
        {"a crafter list of another region", "//Values/ItemCrafter/CraftableItemsInRegion/Colony01"},
    };
    for (const auto& trap : kTraps)
        EXPECT_FALSE(Sample().assets.select_nodes(trap.query).empty()) << trap.what << ": " << trap.query;
}

TEST(SampleAssets, CrafterItemIconsUseTheGamePaths) {
    bool deeper = false;
    bool flatIcons = false;
    for (const std::string& guid : CrafterItems()) {
        const std::string icon = AssetOf(guid).child("Values").child("Standard").child_value("IconFilename");
        SCOPED_TRACE(guid);
        EXPECT_EQ(icon.rfind("data/ui/2kimages/main/", 0), 0u) << icon;
        EXPECT_EQ(icon.substr(icon.size() - 4), ".png");
        const bool in3d = icon.rfind("data/ui/2kimages/main/3dicons/", 0) == 0;
        deeper = deeper || (in3d && icon.find('/', 30) != std::string::npos);
        flatIcons = flatIcons || icon.rfind("data/ui/2kimages/main/icons/", 0) == 0;
    }
    EXPECT_TRUE(deeper);
    EXPECT_TRUE(flatIcons);
}

}  // namespace
}  // namespace orv::samplegame_test
