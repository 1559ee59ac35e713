// The query over facts made by hand: the rules that the sample data cannot show on their own
// (ties, items without a price, an item of both regions, counts with other filters set).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "browser/item_query.h"

namespace orv::browser {
namespace {

// Builds one fact whose text holds name, rarity, place and GUID on separate lines, and whose
// folded search form holds that text plus the GUID again, so a search can hit a name or a GUID.
ItemFacts Fact(std::string guid, std::string region, std::string name, std::string rarity, std::string place,
               std::optional<std::int64_t> price, std::vector<std::string> effects) {
    ItemFacts f;
    f.guid = std::move(guid);
    f.region = std::move(region);
    f.name = std::move(name);
    f.rarity = std::move(rarity);
    f.place = std::move(place);
    f.price = price;
    f.effects = std::move(effects);
    f.text = f.name + "\n" + f.rarity + "\n" + f.place + "\n" + f.guid + "\n";
    f.search = FoldForSearch(f.text + "\n" + f.guid);
    return f;
}

// 4 is listed in both regions; 5 and 6 have no price; 2 and 7 share a name.
const std::vector<ItemFacts>& Facts() {
    // A function-local static, so the facts are built once and the query built from them reads the
    // same list in every test.
    static const std::vector<ItemFacts> facts{
        Fact("1", kModerate, "Zahnrad", "Selten", "Rathaus", 400, {"Produktivität"}),
        Fact("2", kModerate, "Öltank", "Legendär", "Handelskammer", 100, {"Produktivität", "Brandgefahr"}),
        Fact("3", kModerate, "Anker", "Gewöhnlich", "Handelskammer", 100, {}),
        Fact("4", kModerate, "Eisbrecher", "Selten", "Schiffe", 250, {"Navigation"}),
        Fact("5", kArctic, "Ofen", "Episch", "Handelskammer", std::nullopt, {"Brandgefahr"}),
        Fact("4", kArctic, "Eisbrecher", "Selten", "Schiffe", 250, {"Navigation"}),
        Fact("6", kArctic, "Bärenfalle", "Selten", "Rathaus", std::nullopt, {}),
        Fact("7", kArctic, "Öltank", "Selten", "Rathaus", 100, {"Produktivität"}),
    };
    return facts;
}

const ItemQuery& Query() {
    static const ItemQuery query(Facts());
    return query;
}

using Guids = std::vector<std::string>;

Guids Found(QuerySettings settings, const std::set<std::string>& favourites = {}) {
    return Query().Run(settings, favourites).guids;
}

TEST(ItemQuery, SortOrdersAndTheirTies) {
    struct Case {
        SortOrder sort;
        Guids expected;
    };
    // Name order follows German sorting: Anker, Bärenfalle, Eisbrecher, Ofen, Öltank, Zahnrad.
    // Rarity runs Gewöhnlich, Selten, Episch, Legendär, with names breaking ties, so the four
    // Selten items come as 6, 4, 7, 1. The arctic copy of 4 never adds a second entry.
    const std::vector<Case> cases{
        {SortOrder::List, {"1", "2", "3", "4", "5", "6", "7"}},
        // Equal names keep the list order: 2 before 7.
        {SortOrder::Name, {"3", "6", "4", "5", "2", "7", "1"}},
        {SortOrder::Rarity, {"3", "6", "4", "7", "1", "5", "2"}},
        // Equal prices go by name; items without a price come last, by name.
        {SortOrder::Price, {"3", "2", "7", "4", "1", "6", "5"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Found({.sort = c.sort}), c.expected) << static_cast<int>(c.sort);
}

TEST(ItemQuery, AnItemOfBothRegionsShowsOnceOrInEachRegion) {
    // Without a region, item 4 appears once, though the facts hold it twice.
    EXPECT_EQ(Found({.search = "eisbrecher"}), Guids{"4"});
    EXPECT_EQ(Found({.search = "eisbrecher", .region = kModerate}), Guids{"4"});
    EXPECT_EQ(Found({.search = "eisbrecher", .region = kArctic}), Guids{"4"});
    // Within a region the items keep the facts' order, which puts 5 before the arctic copy of 4.
    EXPECT_EQ(Found({.region = kArctic}), (Guids{"5", "4", "6", "7"}));
    EXPECT_EQ(Query().Run({}).total, 7u);
    EXPECT_EQ(Query().Run({.region = kArctic}).total, 4u);
    // total counts the region's items before any other filter: a search that finds nothing still
    // reports 7, and the arctic region reports its 4.
    EXPECT_EQ(Query().Run({.search = "nichts"}).total, 7u);
    // Find returns the first fact with the GUID, which for 4 is the moderate one.
    EXPECT_EQ(Query().Find("4")->region, kModerate);
    EXPECT_EQ(Query().Find("8"), nullptr);
}

std::vector<std::pair<std::string, std::size_t>> Counts(const std::vector<FilterChoice>& choices) {
    std::vector<std::pair<std::string, std::size_t>> counts;
    for (const FilterChoice& c : choices) counts.emplace_back(c.word, c.count);
    return counts;
}

TEST(ItemQuery, FiltersCombine) {
    EXPECT_EQ(Found({.rarity = "Selten"}), (Guids{"1", "4", "6", "7"}));
    EXPECT_EQ(Found({.rarity = "Selten", .place = "Rathaus"}), (Guids{"1", "6", "7"}));
    EXPECT_EQ(Found({.rarity = "Selten", .place = "Rathaus", .effect = "Produktivität"}), (Guids{"1", "7"}));
    EXPECT_EQ(Found({.rarity = "Selten", .place = "Rathaus", .region = kArctic}), (Guids{"6", "7"}));
    EXPECT_EQ(Found({.search = "oltank", .rarity = "Selten"}), Guids{"7"});
    // Favourites come in list order whatever order the set has, and a GUID that no fact has, such
    // as 99, is ignored.
    EXPECT_EQ(Found({.favouritesOnly = true}, {"7", "3", "99"}), (Guids{"3", "7"}));
    EXPECT_EQ(Found({.favouritesOnly = true}), Guids{});
    // Only the changed items, with every other filter.
    const std::set<std::string> changed{"2", "5", "4", "99"};
    // The changed GUIDs are the third argument; without them, changesOnly leaves nothing.
    EXPECT_EQ(Query().Run({.changesOnly = true}, {}, changed).guids, (Guids{"2", "4", "5"}));
    EXPECT_EQ(Query().Run({.region = kArctic, .changesOnly = true}, {}, changed).guids, (Guids{"5", "4"}));
    EXPECT_EQ(Query().Run({.favouritesOnly = true, .changesOnly = true}, {"2", "3"}, changed).guids, Guids{"2"});
    EXPECT_EQ(Query().Run({.changesOnly = true}).guids, Guids{});
    const QueryResult selten = Query().Run({.rarity = "Selten", .changesOnly = true}, {}, changed);
    EXPECT_EQ(selten.guids, Guids{"4"});
    // The rarity counts ignore the rarity filter but keep changesOnly: of the changed items 2, 4
    // and 5, one is Legendär, one Selten and one Episch, and none is Gewöhnlich.
    EXPECT_EQ(Counts(selten.choices.rarity), (std::vector<std::pair<std::string, std::size_t>>{
                                                 {"Gewöhnlich", 0}, {"Selten", 1}, {"Episch", 1}, {"Legendär", 1}}));
    // A word nobody has finds nothing, rather than everything.
    EXPECT_EQ(Found({.rarity = "Selten "}), Guids{});
    EXPECT_EQ(Found({.region = "Nowhere"}), Guids{});
}

TEST(ItemQuery, OfferedWordsComeInTheirOrderWithCounts) {
    const FilterChoices c = Query().Run({}, {"1", "4"}).choices;
    using Counted = std::vector<std::pair<std::string, std::size_t>>;
    // Rarity words come in rank order, and place and effect words alphabetically. The region
    // counts include item 4 in each region, and favourites counts the two given GUIDs.
    EXPECT_EQ(Counts(c.rarity), (Counted{{"Gewöhnlich", 1}, {"Selten", 4}, {"Episch", 1}, {"Legendär", 1}}));
    EXPECT_EQ(Counts(c.place), (Counted{{"Handelskammer", 3}, {"Rathaus", 3}, {"Schiffe", 1}}));
    EXPECT_EQ(Counts(c.effect), (Counted{{"Brandgefahr", 2}, {"Navigation", 1}, {"Produktivität", 3}}));
    EXPECT_EQ(Counts(c.region), (Counted{{kModerate, 4}, {kArctic, 4}}));
    EXPECT_EQ(c.favourites, 2u);
}

// Each count says what choosing that word would show, the other settings kept: the chosen
// filter's own words count as if it were not set.
TEST(ItemQuery, CountsKeepTheOtherSettings) {
    const QueryResult r = Query().Run({.rarity = "Selten", .place = "Rathaus", .region = kArctic});
    using Counted = std::vector<std::pair<std::string, std::size_t>>;
    // Rarity counts keep the place and region: the arctic items at Rathaus are 6 and 7, both
    // Selten, so Selten counts 2.
    EXPECT_EQ(Counts(r.choices.rarity), (Counted{{"Gewöhnlich", 0}, {"Selten", 2}, {"Episch", 0}, {"Legendär", 0}}));
    // Place counts keep the rarity and region: the arctic Selten items are 4 at Schiffe and 6 and
    // 7 at Rathaus.
    EXPECT_EQ(Counts(r.choices.place), (Counted{{"Handelskammer", 0}, {"Rathaus", 2}, {"Schiffe", 1}}));
    EXPECT_EQ(Counts(r.choices.effect), (Counted{{"Brandgefahr", 0}, {"Navigation", 0}, {"Produktivität", 1}}));
    // Region counts keep the rarity and place: moderate has only 1, and arctic has 6 and 7.
    EXPECT_EQ(Counts(r.choices.region), (Counted{{kModerate, 1}, {kArctic, 2}}));
    EXPECT_EQ(r.guids, (Guids{"6", "7"}));
    EXPECT_EQ(r.total, 4u);

    const QueryResult searched = Query().Run({.search = "öltank"});
    // The search narrows the counts too: öltank matches 2, which is Legendär, and 7, which is
    // Selten.
    EXPECT_EQ(Counts(searched.choices.rarity),
              (Counted{{"Gewöhnlich", 0}, {"Selten", 1}, {"Episch", 0}, {"Legendär", 1}}));
}

// Ordered by an effect: the largest gain first, a lower upkeep counting as a gain; an item whose
// line shows no number comes after those that do; items without the effect are not listed.
TEST(ItemQuery, OrderedByTheChosenEffect) {
    // Builds a moderate fact whose effectValues line up with its effects by position.
    const auto valued = [](std::string guid, std::string name, std::vector<std::string> effects,
                           std::vector<std::string> values) {
        ItemFacts f = Fact(std::move(guid), kModerate, std::move(name), "Selten", "Rathaus", 100, std::move(effects));
        f.effectValues = std::move(values);
        return f;
    };
    const ItemQuery query({
        valued("1", "Anker", {"Produktivität"}, {"+10%"}),
        valued("2", "Boje", {"Brandgefahr", "Produktivität"}, {"+20%", "+35%"}),
        valued("3", "Dübel", {"Produktivität"}, {""}),
        valued("4", "Egge", {"Produktivität", "Unterhaltskosten"}, {"-5%", "-25%"}),
        valued("5", "Fass", {"Unterhaltskosten"}, {"+10%"}),
        valued("6", "Zange", {}, {}),
        valued("7", "Bolzen", {"Produktivität"}, {"+10%"}),
        valued("8", "Ofen", {"Zufriedenheit"}, {"+1"}),
        valued("9", "Rahmen", {"Zufriedenheit"}, {"+3"}),
    });
    struct Case {
        std::string effect;
        Guids guids;
        std::vector<std::string> values;
    };
    // Each listed item's value for the chosen effect comes back beside its GUID, taken from that
    // effect's position among the item's effects: for 2 that is its second value, +35%.
    const Case cases[] = {
        {"Produktivität", {"2", "1", "7", "4", "3"}, {"+35%", "+10%", "+10%", "-5%", ""}},  // percent; a tie by name
        {"Unterhaltskosten", {"4", "5"}, {"-25%", "+10%"}},                                 // a decrease is the gain
        {"Zufriedenheit", {"9", "8"}, {"+3", "+1"}},                                        // absolute numbers
        {"Aufstandsgefahr", {}, {}},                                                        // nobody has it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        const QueryResult r = query.Run({.effect = c.effect, .sort = SortOrder::Effect});
        EXPECT_EQ(r.guids, c.guids);
        EXPECT_EQ(r.values, c.values);
    }
    // Without a chosen effect the order is the list's.
    EXPECT_EQ(query.Run({.sort = SortOrder::Effect}).guids, (Guids{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // No values come back when no effect is chosen, even though the sort asks for the effect
    // order.
    EXPECT_TRUE(query.Run({.sort = SortOrder::Effect}).values.empty());
}

TEST(ItemQuery, FilteredByAffectedBuilding) {
    const auto aimed = [](std::string guid, std::vector<std::string> targets) {
        ItemFacts f = Fact(guid, kModerate, "Item " + guid, "Selten", "Rathaus", 100, {});
        f.shownTargets = targets;
        f.targets = std::move(targets);
        return f;
    };
    const ItemQuery query({aimed("1", {"Holzverarbeitung", "Sägewerk"}), aimed("2", {"Sägewerk"}),
                           aimed("3", {"Rathaus"}), aimed("4", {})});
    EXPECT_EQ(query.Run({.target = "Sägewerk"}).guids, (Guids{"1", "2"}));
    EXPECT_EQ(query.Run({.target = "Werft"}).guids, Guids{});
    using Counted = std::vector<std::pair<std::string, std::size_t>>;
    // The target words are offered alphabetically, and with Rathaus chosen, their counts ignore
    // that choice: Sägewerk still counts items 1 and 2.
    EXPECT_EQ(Counts(query.Run({.target = "Rathaus"}).choices.target),
              (Counted{{"Holzverarbeitung", 1}, {"Rathaus", 1}, {"Sägewerk", 2}}));
}

TEST(ItemQuery, EmptyFacts) {
    const ItemQuery empty;
    const QueryResult r = empty.Run({.search = "taucher", .rarity = "Selten"});
    EXPECT_TRUE(r.guids.empty());
    EXPECT_EQ(r.total, 0u);
    EXPECT_TRUE(r.choices.rarity.empty());
    // An empty query offers no rarity words, yet the two regions are still offered.
    EXPECT_EQ(r.choices.region.size(), 2u);
}

}  // namespace
}  // namespace orv::browser
