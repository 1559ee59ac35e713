#include "built_game.h"

#include <algorithm>

#include "platform/folders.h"
#include "rda/filter.h"
#include "sample_game.h"

namespace orv::samplegame_test {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<BuiltGame> Load() {
    auto game = std::make_unique<BuiltGame>();
    game->folder = ORVELIN_SAMPLEGAME_DIR;
    const fs::path mainData = platform::MakeFolders({}, game->folder).MainDataFolder;
    for (const fs::directory_entry& e : fs::directory_iterator(mainData)) {
        const std::string name = e.path().filename().string();
        if (!rda::MatchesFilter(name, "data*.rda")) continue;
        game->archiveNames.push_back(name);
        game->archives[name] = std::make_unique<rda::Archive>(e.path());
    }
    return game;
}

struct IconFolder {
    const char* prefix;
    const char* filter;
};

const IconFolder kIconFolders[] = {
    {"data/ui/2kimages/main/3dicons/", "*data\\ui\\2kimages\\main\\3dicons\\*_0.*"},
    {"data/ui/2kimages/main/icons/", "*data\\ui\\2kimages\\main\\icons\\*_0.*"},
};

}  // namespace

const BuiltGame& Game() {
    static const std::unique_ptr<BuiltGame> game = Load();
    return *game;
}

std::string CollectedName(const std::string& innerPath) {
    const std::string key = rda::InnerPathKey(innerPath);
    for (const IconFolder& f : kIconFolders) {
        const std::string prefix = f.prefix;
        if (key.rfind(prefix, 0) != 0 || !rda::MatchesFilter(innerPath, f.filter)) continue;
        const std::string rest = key.substr(prefix.size());
        if (std::count(rest.begin(), rest.end(), '/') > 1) return "";
        if (!rest.ends_with(".dds")) return "";
        return innerPath.substr(innerPath.find_last_of("/\\") + 1);
    }
    return "";
}

const std::vector<std::string>& FixedIconNames() {
    static const std::vector<std::string> names = {"icon_guildhouse",
                                                   "icon_townhall",
                                                   "icon_harbour_kontor",
                                                   "icon_ship_diving_vessel",
                                                   "icon_ship_battle_cruiser",
                                                   "icon_airship",
                                                   "icon_shipgroup",
                                                   "icon_police_2d",
                                                   "Icon_fire_brigade_2d",
                                                   "icon_hospital_2d",
                                                   "icon_museum_2d",
                                                   "icon_options",
                                                   "icon_zoo_2d",
                                                   "icon_dlc_sunken_treasure",
                                                   "icon_dlc_passage_128"};
    return names;
}

std::vector<std::string> NeededIconFilenames() {
    std::vector<std::string> files;
    auto add = [&](const pugi::xml_node& asset) {
        const std::string file = asset.child("Values").child("Standard").child_value("IconFilename");
        if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    };
    for (const std::string& guid : CrafterItems()) {
        const pugi::xml_node item = AssetOf(guid);
        add(item);
        for (const pugi::xpath_node& cost : item.select_nodes("Values/CraftableItem/CraftingCosts/Item/Product"))
            add(AssetOf(cost.node().text().get()));
    }
    return files;
}

}  // namespace orv::samplegame_test
