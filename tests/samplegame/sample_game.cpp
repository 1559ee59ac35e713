#include "sample_game.h"

#include "base/files.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <stdexcept>

namespace orv::samplegame_test {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(ORVELIN_SOURCE_DIR) / "data" / "samplegame";

void Parse(pugi::xml_document& doc, const std::string& bytes, const char* name) {
    const pugi::xml_parse_result result = doc.load_buffer(bytes.data(), bytes.size());
    if (!result) throw std::runtime_error(std::string(name) + ": " + result.description());
}

std::vector<std::string> Texts(const pugi::xml_node& node, const char* query) {
    std::vector<std::string> out;
    for (const pugi::xpath_node& n : node.select_nodes(query)) out.emplace_back(n.node().text().get());
    return out;
}

// Assets are found structurally: only an Asset that is an entry of an Assets list is one.
void IndexAssets(SampleGame& s) {
    for (const pugi::xpath_node& n : s.assets.select_nodes("//Assets/Asset[Values/Standard/GUID]"))
        s.assetsByGuid[n.node().child("Values").child("Standard").child_value("GUID")].push_back(n.node());
}

std::string TextOf(const pugi::xml_document& texts, const std::string& guid, bool* found) {
    pugi::xpath_variable_set vars;
    vars.set("guid", guid.c_str());
    const pugi::xpath_query query("//Text[GUID=$guid]/Text", &vars);
    const pugi::xpath_node hit = query.evaluate_node(texts);
    if (found) *found = static_cast<bool>(hit);
    return hit ? hit.node().text().get() : "";
}

pugi::xml_node FirstAssetIn(const SampleGame& s, const std::string& guid) {
    const auto found = s.assetsByGuid.find(guid);
    return found == s.assetsByGuid.end() ? pugi::xml_node() : found->second.front();
}

std::unique_ptr<SampleGame> Load() {
    auto s = std::make_unique<SampleGame>();
    s->assetsBytes = ReadFile(kFolder / "assets.xml");
    s->textsBytes = ReadFile(kFolder / "texts_german.xml");
    s->englishBytes = ReadFile(kFolder / "texts_english.xml");
    Parse(s->assets, s->assetsBytes, "assets.xml");
    Parse(s->texts, s->textsBytes, "texts_german.xml");
    Parse(s->english, s->englishBytes, "texts_english.xml");
    IndexAssets(*s);
    const pugi::xml_node crafter = FirstAssetIn(*s, "77");
    s->moderate = Texts(crafter, "Values/ItemCrafter/CraftableItemsInRegion/Moderate/CraftableItems/Item/Item");
    s->arctic = Texts(crafter, "Values/ItemCrafter/CraftableItemsInRegion/Arctic/CraftableItems/Item/Item");
    std::vector<std::string> items = s->moderate;
    items.insert(items.end(), s->arctic.begin(), s->arctic.end());
    for (const std::string& guid : items) {
        const std::string buff = FirstAssetIn(*s, guid).select_node("Values/ItemAction/ActiveBuff").node().text().get();
        if (!buff.empty() && std::find(s->buffs.begin(), s->buffs.end(), buff) == s->buffs.end())
            s->buffs.push_back(buff);
    }
    return s;
}

}  // namespace

const SampleGame& Sample() {
    static const std::unique_ptr<SampleGame> sample = Load();
    return *sample;
}

const std::vector<pugi::xml_node>& AssetsOf(const std::string& guid) {
    static const std::vector<pugi::xml_node> none;
    const auto found = Sample().assetsByGuid.find(guid);
    return found == Sample().assetsByGuid.end() ? none : found->second;
}

pugi::xml_node AssetOf(const std::string& guid) { return FirstAssetIn(Sample(), guid); }

std::string German(const std::string& guid, bool* found) { return TextOf(Sample().texts, guid, found); }

std::string English(const std::string& guid, bool* found) { return TextOf(Sample().english, guid, found); }

std::vector<std::string> Markup(const std::string& text) {
    static const std::regex kMarkup(R"(<[^>]*>|\[[^\[\]]*(\[[^\]]*\][^\[\]]*)?\]|%s|\{[^}]*\}|\n)");
    std::vector<std::string> found;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), kMarkup); m != std::sregex_iterator(); ++m)
        found.push_back(m->str());
    std::sort(found.begin(), found.end());
    return found;
}

std::string Eval(const pugi::xml_node& node, const std::string& query) {
    return pugi::xpath_query(query.c_str()).evaluate_string(node);
}

std::vector<std::string> CrafterItems() {
    std::vector<std::string> all = Sample().moderate;
    all.insert(all.end(), Sample().arctic.begin(), Sample().arctic.end());
    return all;
}

}  // namespace orv::samplegame_test
