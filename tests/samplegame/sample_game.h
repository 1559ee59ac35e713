#pragma once
// The sample game's two source files, loaded once for all tests of this folder, and the
// look-ups the tests share. pugixml is used directly: these tests check the data, not the
// program's XML service.
#include <pugixml.hpp>

#include <map>
#include <memory>

#include <set>
#include <string>
#include <vector>

namespace orv::samplegame_test {

struct SampleGame {
    pugi::xml_document assets;
    pugi::xml_document texts;
    std::string assetsBytes;
    std::string textsBytes;
    std::vector<std::string> moderate;  // the crafter's lists, in list order
    std::vector<std::string> arctic;
    std::vector<std::string> buffs;  // every ActiveBuff of those items, once, in first-use order
    std::map<std::string, std::vector<pugi::xml_node>> assetsByGuid;
};

const SampleGame& Sample();

// The game asset of a GUID: an Asset element of an Assets list whose Values/Standard/GUID
// matches. A null node when there is none.
pugi::xml_node AssetOf(const std::string& guid);
// Every such asset of a GUID (to prove that there is exactly one).
const std::vector<pugi::xml_node>& AssetsOf(const std::string& guid);
// The text of the first German record of a GUID; "" (and *found false) when there is none.
std::string German(const std::string& guid, bool* found = nullptr);
// XPath evaluated relative to a node as a string (numbers as XPath prints them).
std::string Eval(const pugi::xml_node& node, const std::string& query);
// The crafter's items of both lists, Old World first.
std::vector<std::string> CrafterItems();

}  // namespace orv::samplegame_test
