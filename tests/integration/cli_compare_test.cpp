// The built orvelin-cli's compare over the default data: the browser's table as Markdown and as
// JSON, and the choices it refuses with the exit codes of the other commands.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "browser/item_comparison.h"
#include "browser/item_query.h"
#include "prepared_data.h"
#include "run_program.h"

namespace orv::integration {
namespace {

using Json = nlohmann::ordered_json;

const std::string kRoot = DefaultsRoot().string();
// The harbour office's three cannons: rare, epic and legendary.
const std::vector<std::string> kCannons{"112386", "112387", "112388"};

// The table the browser makes in this process over the same data.
browser::ItemComparison BrowserTable(const std::vector<std::string>& guids) {
    static const browser::ItemQuery query(
        browser::BuildItemFacts(DefaultPanel().Browser().Docs(), DefaultPanel().Images()));
    return browser::CompareItems(DefaultPanel().Browser().Docs(), query, guids);
}

ProgramOutput Compare(std::vector<std::string> args) {
    args.insert(args.begin(), "compare");
    args.insert(args.end(), {"--root", kRoot});
    return RunCli(args);
}

TEST(CliCompare, ThreeItemsGiveTheBrowsersTable) {
    const ProgramOutput run = Compare(kCannons);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const browser::ItemComparison table = BrowserTable(kCannons);
    EXPECT_EQ(run.out, browser::ComparisonMarkdown(table));
    // Values as the panel shows them, also where a line's value label is named otherwise than
    // its caption, or where a text stands below the caption; a mark only where the panel shows
    // no value at all.
    for (const char* line :
         {"| Schaden an Dampfschiffen |  |  | +50% |\n", "| Wirkungsbereich |  |  | Umkreis |\n",
          "| Merkmal : ehemaliger Pirat |  |  | ✓ |\n", "| Angriffsgeschwindigkeit | +20% | +30% | **+40%** |\n",
          "| Kosten gesamt | **20** | 30 | 25 |\n", "| Verkaufspreis | 13.125 | 45.000 | **130.000** |\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
}

TEST(CliCompare, JsonNamesEachRowsKindAndBest) {
    const ProgramOutput run = Compare({"112388", "112386", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json parsed = Json::parse(run.out, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << run.out;
    const browser::ItemComparison table = BrowserTable({"112388", "112386"});
    ASSERT_EQ(parsed.at("items").size(), 2u);
    EXPECT_EQ(parsed.at("items")[0], (Json{{"guid", "112388"},
                                           {"name", table.items[0].name},
                                           {"rarity", table.items[0].rarity},
                                           {"place", table.items[0].place}}));
    ASSERT_EQ(parsed.at("rows").size(), table.rows.size());
    const char* const kinds[] = {"effect", "cost", "costSum", "price"};
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const Json& row = parsed.at("rows")[r];
        EXPECT_EQ(row.at("caption"), table.rows[r].caption);
        EXPECT_EQ(row.at("kind"), kinds[static_cast<int>(table.rows[r].kind)]);
        EXPECT_EQ(row.at("values").get<std::vector<std::string>>(), table.rows[r].values);
        EXPECT_EQ(row.at("best").get<std::vector<std::size_t>>(), table.rows[r].best);
    }
}

TEST(CliCompare, RefusedChoicesEndAsTheOtherCommandsDo) {
    struct Case {
        std::vector<std::string> guids;
        int exitCode;
        std::string told;
    };
    const std::vector<Case> cases{
        // As describe says it.
        {{"112386", "4711"}, 1, "Der Gegenstand 4711 ist in den Daten nicht vorhanden."},
        // A command line that does not fit: its usage, then why.
        {{"112386"}, 2, "Aufruf: orvelin-cli compare GUID"},
        {{"112386", "112387", "112388", "112548"}, 2, "Aufruf: orvelin-cli compare GUID"},
        {{"112386", "112387", "112386"}, 2, "Das Item 112386 ist zweimal genannt."},
    };
    for (const Case& c : cases) {
        const ProgramOutput run = Compare(c.guids);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.guids.size();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace orv::integration
