// The buildings an item affects: its targets by name, a pool by its own name and every building
// and group it holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/item_targets.h"
#include "fixture.h"

namespace orv::browser {
namespace {

using test::Asset;
using test::AssetList;

std::string Targets(const std::vector<std::string>& guids) {
    std::string xml = "<ItemEffect><EffectTargets>";
    for (const std::string& guid : guids) xml += "<Item><GUID>" + guid + "</GUID></Item>";
    return xml + "</EffectTargets></ItemEffect>";
}

std::string Pool(const std::string& guid, const std::vector<std::string>& members) {
    std::string xml = "<ItemEffectTargetPool><EffectTargetGUIDs>";
    for (const std::string& member : members) xml += "<Item><GUID>" + member + "</GUID></Item>";
    return Asset(guid, xml + "</EffectTargetGUIDs></ItemEffectTargetPool>");
}

// Pools: 500 "Holzverarbeitung" holds the sawmill and the pool 501 "Papier", which holds the
// paper mill, the sawmill again and (by mistake) 500 itself; 502 has no name and holds the
// lumberjack; 503 holds a GUID without a name.
class ItemTargetsTest : public ::testing::Test {
protected:
    Documents docs;

    std::vector<std::string> KeysOf(const std::vector<std::string>& targets) {
        docs.Adopt(xml::Document::Parse(test::ShortList({{}})),
                   xml::Document::Parse(AssetList({Asset(test::kItem, Targets(targets))})),
                   xml::Document::Parse(test::GermanPool({{"100", "Sägewerk"},
                                                          {"101", "Papiermühle"},
                                                          {"102", "Holzfäller"},
                                                          {"103", "Rathaus"},
                                                          {"500", "Holzverarbeitung"},
                                                          {"501", "Papier"}})),
                   {}, {},
                   xml::Document::Parse(AssetList({Pool("500", {"100", "501"}), Pool("501", {"101", "100", "500"}),
                                                   Pool("502", {"102"}), Pool("503", {"999"})})));
        std::vector<std::string> keys;
        for (const TargetWord& word : ItemTargets(docs).Of(test::kItem)) keys.push_back(word.key);
        return keys;
    }
};

TEST_F(ItemTargetsTest, TargetsByNameThroughTheirPools) {
    struct Case {
        std::vector<std::string> targets;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {{"103"}, {"Rathaus"}},                                                // a building
        {{"502"}, {"Holzfäller"}},                                             // a pool without a name
        {{"501"}, {"Papier", "Papiermühle", "Sägewerk", "Holzverarbeitung"}},  // a pool holding itself
        {{"500"}, {"Holzverarbeitung", "Sägewerk", "Papier", "Papiermühle"}},  // a pool in a pool
        {{"103", "100", "500"}, {"Rathaus", "Sägewerk", "Holzverarbeitung", "Papier", "Papiermühle"}},
        {{"999"}, {}},  // an unknown GUID
        {{"503"}, {}},  // a pool of unknowns
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.targets));
        EXPECT_EQ(KeysOf(c.targets), c.names);
    }
}

TEST_F(ItemTargetsTest, WithoutThePoolFileTheTargetsStandAlone) {
    docs.Adopt(xml::Document::Parse(test::ShortList({{}})),
               xml::Document::Parse(AssetList({Asset(test::kItem, Targets({"500", "103"}))})),
               xml::Document::Parse(test::GermanPool({{"103", "Rathaus"}, {"500", "Holzverarbeitung"}})));
    std::vector<std::string> keys;
    for (const TargetWord& word : ItemTargets(docs).Of(test::kItem)) keys.push_back(word.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Holzverarbeitung", "Rathaus"}));
}

}  // namespace
}  // namespace orv::browser
