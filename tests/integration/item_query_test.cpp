// The item query over the default data, with the facts built as the command line builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "browser/item_query.h"
#include "prepared_data.h"

namespace orv::integration {
namespace {

using browser::ItemFacts;
using browser::QuerySettings;
using browser::SortOrder;
using Guids = std::vector<std::string>;

const browser::ItemQuery& Query() {
    static const browser::ItemQuery query(
        browser::BuildItemFacts(DefaultPanel().Browser().Docs(), DefaultPanel().Images()));
    return query;
}

Guids Found(const QuerySettings& settings, const std::set<std::string>& favourites = {}) {
    return Query().Run(settings, favourites).guids;
}

// The items, in list order, whose facts pass `keep`.
Guids Where(const std::function<bool(const ItemFacts&)>& keep) {
    Guids guids;
    for (const std::string& guid : Found({}))
        if (keep(*Query().Find(guid))) guids.push_back(guid);
    return guids;
}

bool Has(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// The three bells by name and every item whose panel speaks of the diving bell ("Taucherglocke
// für Raritäten"), in list order.
const Guids kDivingBells{"112548", "112549", "112550", "112554", "112555", "112556", "112558",
                         "112559", "112560", "112564", "112565", "112566", "112568", "112569"};
const Guids kHarbourOffice{"112386", "112387", "112388", "112578"};

struct Case {
    const char* what;
    QuerySettings settings;
    Guids expected;
};

TEST(SampleQuery, FindsWhatAPlayerLooksFor) {
    const Guids withGlueck = Where([](const ItemFacts& f) {
        return f.text.find("Glück") != std::string::npos || f.text.find("glück") != std::string::npos;
    });
    ASSERT_FALSE(withGlueck.empty());
    const std::vector<Case> cases{
        {"a word", {.search = "taucher"}, kDivingBells},
        {"capitals", {.search = "TAUCHERGLOCKE"}, kDivingBells},
        {"u for ü", {.search = "gluck"}, withGlueck},
        {"ue for ü", {.search = "glueck"}, withGlueck},
        {"two words", {.search = "taucherglocke pressluft"}, {"112550"}},
        {"two words, the other order", {.search = "PRESSLUFT taucher"}, {"112550"}},
        {"a GUID", {.search = "112551"}, {"112551"}},
        // The game puts a zero-width space after the hyphen; the player types none.
        {"a name as it reads", {.search = "Gl\xC3\xB8gg-Spender"}, {"116164"}},
        {"no such text", {.search = "taucher fahrrad"}, {}},
        {"place", {.place = "Hafenmeisterei"}, kHarbourOffice},
        {"effect", {.effect = "Merkmal : Taucher"}, {"112550"}},
        {"region", {.region = browser::kArctic}, ItemsOf(browser::kArctic)},
        {"rarity", {.rarity = "Legendär"}, Where([](const ItemFacts& f) { return f.rarity == "Legendär"; })},
        {"rarity and place", {.rarity = "Episch", .place = "Handelskammer"}, Where([](const ItemFacts& f) {
             return f.rarity == "Episch" && f.place == "Handelskammer";
         })},
        {"search and effect", {.search = "taucher", .effect = "Navigation"}, Where([](const ItemFacts& f) {
             return Has(kDivingBells, f.guid) && Has(f.effects, "Navigation");
         })},
        {"effect and region", {.effect = "Produktivität", .region = browser::kArctic}, Where([](const ItemFacts& f) {
             return f.region == browser::kArctic && Has(f.effects, "Produktivität");
         })},
    };
    for (const Case& c : cases) EXPECT_EQ(Found(c.settings), c.expected) << c.what;
}

TEST(SampleQuery, CapitalsAndUmlautsFindTheSameItems) {
    const Guids harbour = Found({.search = "hafenmeisterei"});
    EXPECT_EQ(Found({.search = "Hafenmeisterei"}), harbour);
    for (const std::string& guid : kHarbourOffice) EXPECT_TRUE(Has(harbour, guid)) << guid;
    EXPECT_EQ(Found({.search = "Ölsauger"}), Found({.search = "oelsauger"}));
    EXPECT_EQ(Found({.search = "Ölsauger"}).size(), 3u);
}

TEST(SampleQuery, TwoWordsMustBothOccur) {
    const Guids both = Found({.search = "taucher episch"});
    const Guids episch = Found({.search = "episch"});
    Guids expected;
    for (const std::string& guid : kDivingBells)
        if (Has(episch, guid)) expected.push_back(guid);
    EXPECT_EQ(both, expected);
    EXPECT_FALSE(both.empty());
    EXPECT_LT(both.size(), kDivingBells.size());
}

TEST(SampleQuery, FavouritesOnly) {
    EXPECT_EQ(Found({.favouritesOnly = true}, {"116189", "112548", "4711"}), (Guids{"112548", "116189"}));
    EXPECT_EQ(Found({.search = "taucher", .favouritesOnly = true}, {"116189", "112548"}), Guids{"112548"});
}

std::vector<const ItemFacts*> Sorted(SortOrder sort) {
    std::vector<const ItemFacts*> facts;
    for (const std::string& guid : Found({.sort = sort})) facts.push_back(Query().Find(guid));
    return facts;
}

bool NameBefore(const ItemFacts& a, const ItemFacts& b) {
    return browser::SortKey(a.name) < browser::SortKey(b.name) ||
           (browser::SortKey(a.name) == browser::SortKey(b.name) &&
            browser::SortTieKey(a.name) <= browser::SortTieKey(b.name));
}

std::size_t RarityRank(const std::string& rarity) {
    const std::vector<std::string> order{"Gewöhnlich", "Ungewöhnlich", "Selten", "Episch", "Legendär"};
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), rarity) - order.begin());
}

TEST(SampleQuery, SortOrders) {
    Guids list = ItemsOf(browser::kModerate);
    for (const std::string& guid : ItemsOf(browser::kArctic)) list.push_back(guid);
    EXPECT_EQ(Found({}), list);

    const auto byName = Sorted(SortOrder::Name);
    ASSERT_EQ(byName.size(), list.size());
    for (std::size_t i = 1; i < byName.size(); ++i)
        EXPECT_TRUE(NameBefore(*byName[i - 1], *byName[i])) << byName[i - 1]->name << " / " << byName[i]->name;
    // Ö goes with O: between the names in N and those in P.
    const auto oel = std::find_if(byName.begin(), byName.end(), [](auto f) { return f->name == "Ölsauger"; });
    ASSERT_NE(oel, byName.end());
    EXPECT_EQ((*(oel - 1))->name.front(), 'N');
    EXPECT_EQ((*(oel + 1))->name.front(), 'P');

    const auto byRarity = Sorted(SortOrder::Rarity);
    for (std::size_t i = 1; i < byRarity.size(); ++i) {
        const ItemFacts &a = *byRarity[i - 1], &b = *byRarity[i];
        const std::size_t ra = RarityRank(a.rarity), rb = RarityRank(b.rarity);
        EXPECT_TRUE(ra < rb || (ra == rb && NameBefore(a, b))) << a.name << " / " << b.name;
    }
    EXPECT_EQ(byRarity.front()->rarity, "Ungewöhnlich");
    EXPECT_EQ(byRarity.back()->rarity, "Legendär");

    // Equal prices go by name: Echolot and the ballasted diving bell both sell for 20.000.
    const auto byPrice = Sorted(SortOrder::Price);
    for (std::size_t i = 1; i < byPrice.size(); ++i) {
        const ItemFacts &a = *byPrice[i - 1], &b = *byPrice[i];
        ASSERT_TRUE(a.price && b.price) << a.guid << " / " << b.guid;
        EXPECT_TRUE(*a.price < *b.price || (*a.price == *b.price && NameBefore(a, b))) << a.name << " / " << b.name;
    }
    const Guids prices = Found({.sort = SortOrder::Price});
    EXPECT_LT(std::find(prices.begin(), prices.end(), "112551"), std::find(prices.begin(), prices.end(), "112548"));
}

using Counted = std::vector<std::pair<std::string, std::size_t>>;
Counted Counts(const std::vector<browser::FilterChoice>& choices) {
    Counted counts;
    for (const browser::FilterChoice& c : choices) counts.emplace_back(c.word, c.count);
    return counts;
}

TEST(SampleQuery, OfferedWordsAndCounts) {
    const browser::FilterChoices c = Query().Run({}).choices;
    EXPECT_EQ(Counts(c.rarity), (Counted{{"Ungewöhnlich", 13}, {"Selten", 33}, {"Episch", 29}, {"Legendär", 18}}));
    EXPECT_EQ(Counts(c.place), (Counted{{"Bergungsschiff", 21},
                                        {"Hafenmeisterei", 4},
                                        {"Handelskammer", 46},
                                        {"Kriegsschiff", 3},
                                        {"Luftschiff", 3},
                                        {"Rathaus", 10},
                                        {"Schiffe", 6}}));
    EXPECT_EQ(Counts(c.region), (Counted{{browser::kModerate, 63}, {browser::kArctic, 30}}));

    // Every effect an item has, each counted by the items that have it, in German order.
    std::vector<std::string> words;
    for (const browser::FilterChoice& choice : c.effect) {
        words.push_back(choice.word);
        EXPECT_EQ(choice.count, Where([&](const ItemFacts& f) { return Has(f.effects, choice.word); }).size())
            << choice.word;
        EXPECT_EQ(choice.word.find('\n'), std::string::npos) << choice.word;
        EXPECT_TRUE(std::none_of(choice.word.begin(), choice.word.end(), [](char ch) {
            return ch >= '0' && ch <= '9';
        })) << choice.word;
    }
    for (const char* word : {"Produktivität", "Angriffsgeschwindigkeit", "Kühn", "Navigation", "Kampfkraft",
                             "Merkmal : ehemaliger Pirat", "Taucherglocke für Raritäten"})
        EXPECT_TRUE(Has(words, word)) << word;
    EXPECT_FALSE(Has(words, "Hier ausgerüstet :"));
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        return browser::SortKey(a) < browser::SortKey(b);
    }));
}

// The facts are what each panel shows.
TEST(SampleQuery, FactsOfOneItem) {
    const ItemFacts& bell = *Query().Find("112550");
    EXPECT_EQ(bell.name, "Spoondrift - Nathaniels Pressluft-Taucherglocke");
    EXPECT_EQ(bell.region, browser::kModerate);
    EXPECT_EQ(bell.rarity, "Legendär");
    EXPECT_EQ(bell.place, "Bergungsschiff");
    EXPECT_EQ(bell.price, 177375);
    EXPECT_EQ(bell.effects,
              (std::vector<std::string>{"Taucherglocke für Raritäten", "Navigation", "Merkmal : Taucher"}));
    ASSERT_TRUE(DefaultPanel().Show("112550").complete);
    std::string shown;
    for (const std::string& line : DefaultPanel().Lines()) shown += line + "\n";
    EXPECT_EQ(bell.text, shown);
}

}  // namespace
}  // namespace orv::integration
