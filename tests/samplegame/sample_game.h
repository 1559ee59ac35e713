#pragma once
// The sample game's source files, loaded once for all tests of this folder, and the look-ups
// the tests share. pugixml is used directly: these tests check the data, not the
// program's XML service.
#include <pugixml.hpp>

#include <map>
#include <memory>

#include <set>
#include <string>
#include <vector>

namespace orv::samplegame_test {

// The two texts that texts_english.xml leaves out on purpose, so that the program's fall-back to
// German can be seen: the descriptions of items 112552 (Submarine Oscillator) and 116166
// (Insulated Gas Pipes, one with a bold head). The generated English file lacks them too.
inline const std::set<std::string> kEnglishGaps = {"112583", "116232"};

struct SampleGame {
    pugi::xml_document assets;
    pugi::xml_document texts;
    pugi::xml_document english;  // texts_english.xml
    std::string assetsBytes;
    std::string textsBytes;
    std::string englishBytes;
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
// The same for the English texts.
std::string English(const std::string& guid, bool* found = nullptr);
// What a translation must keep of a text, sorted: tags (as the parsed text holds them),
// bracketed placeholders such as "[AssetData(150201) Text]", "%s", "{…}" and line breaks.
std::vector<std::string> Markup(const std::string& text);
// XPath evaluated relative to a node as a string (numbers as XPath prints them).
std::string Eval(const pugi::xml_node& node, const std::string& query);
// The crafter's items of both lists, Old World first.
std::vector<std::string> CrafterItems();

}  // namespace orv::samplegame_test
