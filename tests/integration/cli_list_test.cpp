// The built orvelin-cli's list and filters over the default data.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/path_text.h"
#include "base/text.h"
#include "platform/guid_list.h"
#include "prepared_data.h"
#include "run_program.h"
#include "xml/document.h"

namespace orv::integration {
namespace {

using Json = nlohmann::ordered_json;

const std::string kRoot = DefaultsRoot().string();

// Puts the command and the root in front of the given options, so a call like List({"--json"})
// runs "list --root <kRoot> --json". The options are taken by value because this function extends
// them. The env entries go through to RunCli unchanged, in the NAME=value form that the favourites
// test builds.
ProgramOutput List(std::vector<std::string> options, const std::vector<std::string>& env = {}) {
    options.insert(options.begin(), {"list", "--root", kRoot});
    return RunCli(options, env);
}

// Joins the words with single spaces, only for failure messages: {"--sort", "name"} gives "--sort
// name", and an empty vector gives an empty string.
std::string Join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// The GUIDs of the text output's lines (GUID, TAB, name).
std::vector<std::string> Guids(const std::string& out) {
    std::vector<std::string> guids;
    // Each line is cut at its first TAB. A line without a TAB is kept whole, because find returns
    // npos and substr then takes the rest of the line.
    for (const std::string& line : SplitLines(out)) guids.push_back(line.substr(0, line.find('\t')));
    return guids;
}

// The list as the command line wrote it before it could search: every tile of each region in
// list order, an item of both regions once.
std::string TileLines(const std::vector<const char*>& regions) {
    // Holds the GUIDs already written. insert returns false as its second value for a GUID seen in
    // an earlier region, so an item of both regions keeps its place from the first region in the
    // list.
    std::set<std::string> listed;
    std::string out;
    for (const char* region : regions)
        for (const browser::ItemTile& tile : DefaultPanel().Browser().BuildItemList(region))
            if (listed.insert(tile.guid).second) out += tile.guid + "\t" + tile.tooltip + "\n";
    return out;
}

// Without search, sort or filter options the output must equal TileLines byte for byte, both in
// order and in tooltip text. No --region and "--region all" must both give Moderate first, then
// Arctic.
TEST(CliList, WithoutQueryOptionsListsAsBefore) {
    struct Case {
        std::vector<std::string> options;
        std::vector<const char*> regions;
    };
    const std::vector<Case> cases{
        {{}, {browser::kModerate, browser::kArctic}},
        {{"--region", "all"}, {browser::kModerate, browser::kArctic}},
        {{"--region", "Moderate"}, {browser::kModerate}},
        {{"--region", "Arctic"}, {browser::kArctic}},
    };
    for (const Case& c : cases) {
        const ProgramOutput run = List(c.options);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        // The expected text is built by the browser in this process from the same default data
        // that the run reads through kRoot.
        EXPECT_EQ(run.out, TileLines(c.regions));
    }
}

// The whole GUID sequence is compared, so order counts. The cases require that search ignores case
// and that "ölsauger" and "oelsauger" find the same three items. Sorting by name puts 112887
// first, and sorting by price puts 112885 first. A query without hits must still exit with 0.
TEST(CliList, EachOption) {
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {{"--search", "pressluft TAUCHERGLOCKE"}, {"112550"}},
        {{"--search", "ölsauger", "--region", "Moderate"}, {"112885", "112886", "112887"}},
        {{"--search", "oelsauger", "--sort", "name"}, {"112887", "112885", "112886"}},
        {{"--search", "oelsauger", "--sort", "price"}, {"112885", "112886", "112887"}},
        {{"--place", "Hafenmeisterei"}, {"112386", "112387", "112388", "112578"}},
        {{"--place", "hafenmeisterei", "--rarity", "legendaer"}, {"112388", "112578"}},
        {{"--place", "Hafenmeisterei", "--sort", "rarity"}, {"112386", "112387", "112578", "112388"}},
        {{"--effect", "Merkmal : Taucher"}, {"112550"}},
        {{"--search", "taucher", "--region", "Arctic"}, {}},
    };
    for (const Case& c : cases) {
        const ProgramOutput run = List(c.options);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Guids of an empty output must be an empty vector here, since the last case expects no
        // GUIDs at all.
        EXPECT_EQ(Guids(run.out), c.expected) << Join(c.options);
    }
}

// The user's settings folder: $XDG_CONFIG_HOME here, %APPDATA% on Windows.
#ifdef _WIN32
constexpr const char* kConfigVariable = "APPDATA=";
#else
// The name ends with "=", so appending a folder gives a ready environment entry such as
// XDG_CONFIG_HOME=/tmp/x.
constexpr const char* kConfigVariable = "XDG_CONFIG_HOME=";
#endif

TEST(CliList, FavouritesComeFromTheUsersRecord) {
    ScratchFolder config;
    // The record holds 116189 before 112548, yet the expected output lists 112548 first.
    // Favourites therefore come out in list order, not in the order of the record.
    platform::WriteFavourites(config / "Orvelin" / "Orvelin.ini", {"116189", "112548"});
    const std::vector<std::string> env{kConfigVariable + PathToUtf8(config.Path())};
    EXPECT_EQ(Guids(List({"--favourites"}, env).out), (std::vector<std::string>{"112548", "116189"}));
    // Only 116189 remains with --region Arctic, so --favourites narrows together with the region
    // filter and does not replace it.
    EXPECT_EQ(Guids(List({"--favourites", "--region", "Arctic"}, env).out), std::vector<std::string>{"116189"});

    ScratchFolder empty;  // no record: no favourites, and no error
    // The fresh folder has no Orvelin.ini under it. The run must still exit with 0 and write
    // nothing.
    const ProgramOutput none = List({"--favourites"}, {kConfigVariable + PathToUtf8(empty.Path())});
    EXPECT_EQ(none.exitCode, 0) << none.err;
    EXPECT_EQ(none.out, "");
}

TEST(CliList, Json) {
    const ProgramOutput run = List({"--place", "Hafenmeisterei", "--sort", "price", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json parsed = Json::parse(run.out, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << run.out;
    const Json& items = parsed.at("items");
    ASSERT_EQ(items.size(), 4u);
    // Prices must not fall from one item to the next under --sort price. Starting at 0 means a
    // negative price would fail the check.
    int lastPrice = 0;
    for (const Json& item : items) {
        SCOPED_TRACE(item.dump());
        // The seven keys read in this test (guid, name, rarity, region, place, effects, price)
        // must be all the keys. A further key breaks this count.
        EXPECT_EQ(item.size(), 7u);
        EXPECT_EQ(item.at("region"), browser::kModerate);
        EXPECT_EQ(item.at("place"), "Hafenmeisterei");
        EXPECT_TRUE(item.at("effects").is_array());
        ASSERT_TRUE(item.at("price").is_number_integer());
        EXPECT_GE(item.at("price").get<int>(), lastPrice);
        lastPrice = item.at("price").get<int>();
    }
    const Json& first = items.front();
    EXPECT_EQ(first.at("guid"), "112386");
    EXPECT_EQ(first.at("name"), "TrepaNateur");
    EXPECT_EQ(first.at("rarity"), "Selten");
    EXPECT_EQ(first.at("price"), 13125);
    EXPECT_EQ(first.at("effects"), Json({"Schaden pro Schuss", "Angriffsgeschwindigkeit", "Kampfkraft"}));

    const ProgramOutput arctic = List({"--region", "Arctic", "--search", "116189", "--json"});
    // Json::parse without the no-throw arguments throws on output that is not JSON, and at(0)
    // throws on an empty items array. Either failure ends the test with an exception.
    EXPECT_EQ(Json::parse(arctic.out).at("items").at(0).at("region"), browser::kArctic);

    const ProgramOutput empty = List({"--search", "fahrrad", "--json"});
    EXPECT_EQ(empty.exitCode, 0);
    // An empty result is still an object with an empty items array. The spacing and the closing
    // newline must be exactly these.
    EXPECT_EQ(empty.out, "{\"items\": []}\n");
}

// The names of the target pools of the default data that hold the building `guid`.
std::vector<std::string> PoolsHolding(const std::string& guid) {
    const std::filesystem::path xml = DefaultsRoot() / "XMLN" / "XML";
    const xml::Document pools = xml::Document::Load(xml / "TargetPool.xml");
    const xml::Document texts = xml::Document::Load(xml / "GermanPool.xml");
    std::vector<std::string> names;
    // The query selects every Asset that has an Item with the building's GUID anywhere below its
    // EffectTargetGUIDs. The GUID is bound as the parameter $g rather than pasted into the query
    // text.
    for (const xml::Node& pool : pools.Root().Select("Asset[.//EffectTargetGUIDs/Item/GUID=$g]", {{"g", guid}})) {
        const std::string poolGuid = pool.SelectSingle("Values/Standard/GUID").Text();
        // The pool's own GUID is looked up in the German text table, because the panels show the
        // pool by that name and ItemsAffecting searches the shown text for it.
        names.push_back(texts.Root().SelectSingle("Texts/Text[GUID=$g]/Text", {{"g", poolGuid}}).Text());
    }
    return names;
}

// What the panels of the default data say: the items whose "Beeinflußt" line names a building
// (`direct`), or it or a pool that holds it (`all`).
struct Affecting {
    // Every GUID in direct is also pushed to all, so direct is a subset of all. Both keep list
    // order.
    std::vector<std::string> direct, all;
};

// Every listed item's panel of the default data, in list order (an item of both regions once).
void ForEachPanel(const std::function<void(const std::string& guid, const browser::PanelModel& panel)>& read) {
    std::set<std::string> listed;
    browser::Browser& b = DefaultPanel().Browser();
    for (const char* region : {browser::kModerate, browser::kArctic})
        for (const browser::ItemTile& tile : b.BuildItemList(region)) {
            if (!listed.insert(tile.guid).second) continue;
            // The selection must be set before the refresh, which builds the panel for the
            // selected GUID. Afterwards the browser stays on the last listed item.
            b.SetSelectedGuid(tile.guid);
            b.RefreshDetailPanel();
            // The panel passed to read is rebuilt for the next item, so read has to copy what it
            // needs rather than keep the reference.
            read(tile.guid, b.Panel());
        }
}

Affecting ItemsAffecting(const std::string& guid, const std::string& name) {
    const std::vector<std::string> pools = PoolsHolding(guid);
    EXPECT_FALSE(pools.empty()) << name;  // the default data holds the building in a pool
    Affecting items;
    ForEachPanel([&](const std::string& item, const browser::PanelModel& panel) {
        const browser::Control& targets = panel.Get("EffectedTargets");
        // A hidden target line is skipped, even if its text would name the building.
        if (!targets.visible) return;
        const std::string shown = targets.ShownText();
        // Matching is a substring search of the shown text. The building's name anywhere in it
        // makes the item direct, and a pool's name anywhere in it counts the item only in all.
        const bool direct = shown.find(name) != std::string::npos;
        if (direct) items.direct.push_back(item);
        if (direct || std::any_of(pools.begin(), pools.end(),
                                  [&](const std::string& pool) { return shown.find(pool) != std::string::npos; }))
            items.all.push_back(item);
    });
    return items;
}

// Each item's shown productivity, in list order.
std::vector<std::pair<std::string, std::string>> ShownProductivity() {
    std::vector<std::pair<std::string, std::string>> values;  // GUID, value as shown
    ForEachPanel([&](const std::string& item, const browser::PanelModel& panel) {
        const browser::Control& value = panel.Get("Productivity");
        // Only values shown together with their caption count. The pairs keep list order, which
        // OrderedByAnEffect relies on for equal values.
        if (value.visible && panel.Get("ProductivityLabel").visible) values.emplace_back(item, value.ShownText());
    });
    return values;
}

// A building is found through the pools that hold it: the sawmill, which no item names itself,
// and the gas mine, which some name and others reach through "Produktion der Arktis".
TEST(CliList, ByAffectedBuilding) {
    // The sawmill must be reached only through pools: direct is empty, yet all is not.
    const Affecting sawmill = ItemsAffecting("1010262", "Sägewerk");
    EXPECT_TRUE(sawmill.direct.empty());
    ASSERT_FALSE(sawmill.all.empty());
    const ProgramOutput bySawmill = List({"--target", "Sägewerk"});
    ASSERT_EQ(bySawmill.exitCode, 0) << bySawmill.err;
    // --target must give exactly the panels' set, including items that reach the building only
    // through a pool, and in list order.
    EXPECT_EQ(Guids(bySawmill.out), sawmill.all);

    const Affecting gasMine = ItemsAffecting("1010306", "Gasmine");
    EXPECT_FALSE(gasMine.direct.empty());
    EXPECT_GT(gasMine.all.size(), gasMine.direct.size());
    // The lower-case "gasmine" must find the same items as the caption "Gasmine". The expected set
    // must be larger than direct, so the pool path is exercised.
    const ProgramOutput byGasMine = List({"--target", "gasmine"});
    ASSERT_EQ(byGasMine.exitCode, 0) << byGasMine.err;
    EXPECT_EQ(Guids(byGasMine.out), gasMine.all);
}

TEST(CliList, OrderedByAnEffect) {
    const std::vector<std::pair<std::string, std::string>> productivity = ShownProductivity();
    // With at least five values the ordering check cannot pass trivially on one or two items.
    ASSERT_GE(productivity.size(), 5u);

    // Largest first; equal values in the order of their names, which the list keeps.
    std::vector<std::pair<std::string, std::string>> expected = productivity;
    // The percent sign is removed before stod, so "+15%" gives 15; stod accepts the leading plus.
    // A shown value with other text in it would make stod throw.
    const auto number = [](const std::string& shown) { return std::stod(ReplaceAll(shown, "%", "")); };
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const auto& a, const auto& b) { return number(a.second) > number(b.second); });
    const ProgramOutput sorted = List({"--effect", "Produktivität", "--sort", "effect", "--json"});
    ASSERT_EQ(sorted.exitCode, 0) << sorted.err;
    const Json items = Json::parse(sorted.out).at("items");
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i].dump());
        // Each item's value text must equal the panel's shown text for that GUID. Order is then
        // compared only by number, so two items with equal values may stand in either order
        // without failing.
        EXPECT_EQ(items[i].at("value"), std::find_if(productivity.begin(), productivity.end(), [&](const auto& p) {
                                            return p.first == items[i].at("guid");
                                        })->second);
        EXPECT_EQ(number(items[i].at("value").get<std::string>()), number(expected[i].second));
    }

    // Without --effect there is no value to sort by. This gives exit code 2 and a message that
    // names --effect.
    const ProgramOutput withoutEffect = List({"--sort", "effect"});
    EXPECT_EQ(withoutEffect.exitCode, 2);
    EXPECT_NE(withoutEffect.err.find("--effect"), std::string::npos) << withoutEffect.err;
}

TEST(CliList, AWordNoFilterOffersIsRefused) {
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> offered;  // some of the words the message must list
    };
    // "Gewöhnlich" is refused although "Ungewöhnlich" is offered, so a word must match a whole
    // choice, not a part of one.
    const std::vector<Case> cases{
        {{"--rarity", "Gewöhnlich"}, {"Ungewöhnlich", "Selten", "Episch", "Legendär"}},
        {{"--place", "Werft"}, {"Bergungsschiff", "Hafenmeisterei", "Schiffe"}},
        {{"--effect", "Navigation 10"}, {"Navigation", "Produktivität"}},
    };
    for (const Case& c : cases) {
        const ProgramOutput run = List(c.options);
        EXPECT_EQ(run.exitCode, 2) << Join(c.options);
        EXPECT_EQ(run.out, "");
        // The refused word stands between the German quotation marks „ and “. Each offered word
        // stands alone on a line indented by two spaces, which the search for "\n  word\n"
        // requires.
        EXPECT_NE(run.err.find("„" + c.options[1] + "“ kommt in den Daten nicht vor"), std::string::npos) << run.err;
        for (const std::string& word : c.offered)
            EXPECT_NE(run.err.find("\n  " + word + "\n"), std::string::npos) << word;
    }
}

TEST(CliList, BadOptionsGiveTheUsage) {
    // These are an unknown sort key, an unknown region, --search without its text, an option the
    // list command lacks, and a stray word.
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{
             {"--sort", "cheap"}, {"--region", "Asia"}, {"--search"}, {"--format", "json"}, {"stray"}}) {
        const ProgramOutput run = List(options);
        EXPECT_EQ(run.exitCode, 2) << Join(options);
        EXPECT_EQ(run.out, "");
        // rfind at position 0 checks only a prefix: the error text must begin with the list
        // command's usage.
        EXPECT_EQ(run.err.rfind("Aufruf: orvelin-cli list", 0), 0u) << run.err;
    }
}

TEST(CliFilters, TextAndJson) {
    const ProgramOutput text = RunCli({"filters", "--root", kRoot});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const std::vector<std::string> lines = SplitLines(text.out);
    // Each text line holds filter, word and count, separated by TABs. The region counts 63 and 30
    // are the same counts the export tests expect per region.
    for (const char* line :
         {"rarity\tUngewöhnlich\t13", "rarity\tLegendär\t18", "place\tHafenmeisterei\t4",
          "effect\tMerkmal : Taucher\t1", "target\tGasmine\t5", "region\tModerate\t63", "region\tArctic\t30"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    // The first and last lines fix the order of the groups, from rarity to region.
    EXPECT_EQ(lines.front(), "rarity\tUngewöhnlich\t13");
    EXPECT_EQ(lines.back(), "region\tArctic\t30");

    const ProgramOutput json = RunCli({"filters", "--root", kRoot, "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const Json parsed = Json::parse(json.out, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << json.out;
    std::size_t entries = 0;
    for (const auto& [filter, choices] : parsed.items()) {
        // languages has no text lines, so it is left out of the comparison with the text output.
        if (filter == "languages") continue;
        for (const Json& choice : choices) {
            ++entries;
            const std::string line = filter + "\t" + choice.at("word").get<std::string>() + "\t" +
                                     std::to_string(choice.at("count").get<int>());
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        }
    }
    // Every JSON choice was found among the text lines. Equal counts then mean the text output has
    // no extra line either.
    EXPECT_EQ(entries, lines.size());
    EXPECT_EQ(parsed.size(), 6u);  // rarity, place, effect, target, region, languages
    // The languages the data offers, each named in itself.
    EXPECT_EQ(parsed.at("languages"),
              Json::parse(R"([{"code": "de", "name": "Deutsch"}, {"code": "en", "name": "English"}])"));
}

}  // namespace
}  // namespace orv::integration
