// Every effect of the default data's items is on their panels: the items whose point is a
// fertility, a replaced input or a provided need show it, and no element of an item's (or its
// buff's) effect blocks is left without a line unless only the game's engine reads it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "browser/effect_table.h"
#include "expect_lines.h"
#include "prepared_data.h"
#include "run_program.h"

namespace orv::integration {
namespace {

using browser::Coverage;
using browser::EffectOwner;

TEST(FurtherLines, ItemsShowWhatTheyAreFor) {
    const struct {
        const char* guid;
        std::vector<std::string> lines;
    } kItems[] = {
        {"116163",
         {"Beeinflußt Heizöfen", "Ersetzt Rohstoff", "Kohle → Holz", "Hitzereichweite +20%", "Benötigt DLC",
          "Die Passage", "Expeditions Bonus"}},
        {"116180", {"Beeinflußt Gänsezucht, Huskyzucht", "Zusätzliche Fruchtbarkeit", "Flechten", "Expeditions Bonus"}},
        {"112382", {"Produktivität +30%", "Ersetzt Rohstoff", "Kohle → Holz", "Versunkene Schätze"}},
        {"116188", {"Zufriedenheit +7", "Ersatz für Bedürfnis", "Öllampen → Schlafsäcke"}},
        {"112387",
         {"Angriffsgeschwindigkeit +30%", "Passiver Handel 25%", "Chance auf Zuckerrohr, Tabak, Kakao und Perlen",
          "Ladegeschwindigkeit am Pier +30%", "Reparaturkran: Reparaturrate +50%"}},
        {"112388", {"Aufladung 00:30:00", "Wirkungsbereich", "Umkreis", "Reparaturgeschwindigkeit +25%"}},
        {"112367", {"Item-Set", "Nates Hebewerkzeuge", "Nur einmal ausrüstbar", "Benötigt DLC"}},
    };
    PanelOver& panel = DefaultPanel();
    for (const auto& item : kItems) {
        ASSERT_TRUE(panel.Show(item.guid).complete) << item.guid;
        EXPECT_TRUE(InOrder(panel.Lines(), item.lines)) << item.guid;
    }
    // The sale line of a replaced input shows both goods' icons.
    ASSERT_TRUE(panel.Show("116163").complete);
    const std::string stem = browser::FurtherLineStem(EffectOwner::Item, "FactoryUpgrade", "ReplaceInputs");
    EXPECT_EQ(panel.C(stem + "From0").picture, "icon_coal");
    EXPECT_EQ(panel.C(stem + "To0").picture, "icon_wood_log");
}

// Walks every child of every block whose name ends in "Upgrade", of each item and of the buff
// its action grants: a fixed line shows it, its own further line or the generic line does (and
// is shown), or the game's engine alone reads it.
TEST(FurtherLines, NoEffectOfTheDefaultDataIsLeftUnshown) {
    PanelOver& panel = DefaultPanel();
    const browser::Documents& docs = panel.Browser().Docs();
    int further = 0;
    for (const char* region : {browser::kModerate, browser::kArctic}) {
        for (const std::string& guid : ItemsOf(region)) {
            ASSERT_TRUE(panel.Show(guid).complete) << guid;
            const xml::Node item = docs.FindAsset(guid);
            std::vector<std::pair<EffectOwner, xml::Node>> owners{{EffectOwner::Item, item}};
            if (panel.Browser().Action().hasItemAction && panel.Browser().Action().buffRead)
                owners.emplace_back(EffectOwner::Buff, docs.FindAsset(panel.Browser().Action().buffGuid));
            for (const auto& [owner, asset] : owners) {
                for (const xml::Node& block : asset.Select("Values/*")) {
                    if (!browser::IsUpgradeBlock(block.Name())) continue;
                    for (const xml::Node& element : block.Children()) {
                        const Coverage how = browser::CoverageOf(owner, block.Name(), element.Name());
                        if (how == Coverage::FixedLine || how == Coverage::NotAnEffect) continue;
                        ++further;
                        const std::string label =
                            browser::FurtherLineStem(owner, block.Name(), element.Name()) + "Label";
                        const browser::Control* c = panel.Browser().Panel().Find(label);
                        EXPECT_TRUE(c != nullptr && c->visible) << guid << (owner == EffectOwner::Buff ? " (buff)" : "")
                                                                << ": " << block.Name() << "/" << element.Name();
                    }
                }
            }
        }
    }
    EXPECT_GE(further, 20);
}

TEST(FurtherLines, CommandLineFiltersByTheNewCaptionsAndNamesGenericElements) {
    const std::string root = DefaultsRoot().string();
    const ProgramOutput list = RunCli({"list", "--root", root, "--effect", "Hitzereichweite"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(FirstLine(list.out).substr(0, 6), "116163");

    const ProgramOutput describe = RunCli({"describe", "116187", "--root", root, "--json"});
    ASSERT_EQ(describe.exitCode, 0) << describe.err;
    const nlohmann::json json = nlohmann::json::parse(describe.out, nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    EXPECT_EQ(json.at("generic"), nlohmann::json({"116187: Values/WeatherUpgrade/StormResistanceUpgrade",
                                                  "116187: Values/WeatherUpgrade/ShelterBuilding"}));
    EXPECT_EQ(nlohmann::json::parse(RunCli({"describe", "112548", "--root", root, "--json"}).out).at("generic"),
              nlohmann::json::array());
}

}  // namespace
}  // namespace orv::integration
