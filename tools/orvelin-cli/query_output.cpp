/*
 * Turns a list request from the command line into item query settings, then prints the matching
 * items or the filter words the data offers, either as tab-separated lines or as JSON.
 * kWordFilters ties each word filter's option key and German name to three member pointers, so
 * Settings and PrintFilters handle all four filters in one loop. Settings runs the query once with
 * default settings to learn the offered words, then maps each typed word onto one of them.
 * PrintItemList stops with exit code 2 when a word cannot be mapped. SortWords and SortOrderNamed
 * read the same table, so the accepted sort words and the orders they select cannot drift apart.
 */
#include "query_output.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/program_text.h"
#include "browser/search_text.h"
#include "json_output.h"
#include "platform/guid_list.h"
#include "platform/program_record.h"
#include "platform/roots.h"

namespace orv::cli {

namespace {

using browser::FilterChoice;
using browser::FilterChoices;
using browser::QuerySettings;

// The filters that take a word, with what the messages call them.
struct WordFilter {
    const char* key;     // the option without "--", and the name in `filters`
    const char* german;  // the filter's name on the window, German (TrNoop)
    // choices picks the offered list in FilterChoices, typed the option's value in ListRequest,
    // and setting the QuerySettings field that receives the matched word.
    std::vector<FilterChoice> FilterChoices::*choices;
    std::optional<std::string> ListRequest::*typed;
    std::string QuerySettings::*setting;
};
// Settings checks the filters in this order, so the first word that is not offered is the one
// reported; PrintFilters prints them in this order too.
constexpr std::array<WordFilter, 4> kWordFilters{{
    {"rarity", TrNoop("CommandLine", "Seltenheit"), &FilterChoices::rarity, &ListRequest::rarity,
     &QuerySettings::rarity},
    {"place", TrNoop("CommandLine", "Einsatzort"), &FilterChoices::place, &ListRequest::place, &QuerySettings::place},
    {"effect", TrNoop("CommandLine", "Wirkung"), &FilterChoices::effect, &ListRequest::effect,
     &QuerySettings::effect},
    {"target", TrNoop("CommandLine", "Gebäude"), &FilterChoices::target, &ListRequest::target,
     &QuerySettings::target},
}};

struct SortName {
    const char* word;
    browser::SortOrder order;
};
// SortWords returns the words in this order.
constexpr std::array<SortName, 5> kSortNames{{
    {"list", browser::SortOrder::List},
    {"name", browser::SortOrder::Name},
    {"rarity", browser::SortOrder::Rarity},
    {"price", browser::SortOrder::Price},
    {"effect", browser::SortOrder::Effect},
}};

// fwrite with an explicit length writes the text byte for byte, with no format string involved.
void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// The offered word the player means: the word as offered, else the first one that reads the
// same with letter case and umlauts aside ("legendaer" for "Legendär").
std::optional<std::string> OfferedWord(const std::vector<FilterChoice>& offered, const std::string& typed) {
    // The key itself, or the word as the chosen language shows it.
    for (const FilterChoice& choice : offered)
        if (choice.word == typed || choice.shown == typed) return choice.word;
    // This loose pass runs only after no choice matched exactly, so an exact match always wins
    // over a loose match that comes earlier in the list.
    for (const FilterChoice& choice : offered)
        if (browser::SameWord(typed, choice.word) || browser::SameWord(typed, choice.shown)) return choice.word;
    return std::nullopt;
}

void TellNotOffered(const WordFilter& filter, const std::string& typed, const std::vector<FilterChoice>& offered) {
    std::string message = FillIn(Tr("CommandLine", "%1 „%2“ kommt in den Daten nicht vor."),
                                 {Tr("CommandLine", filter.german), typed});
    message += " " + (offered.empty() ? Tr("CommandLine", "Die Daten bieten keine an.")
                                      : Tr("CommandLine", "Angeboten werden:")) +
               "\n";
    // A choice with no shown text is listed by its key word instead.
    for (const FilterChoice& choice : offered) message += "  " + (choice.shown.empty() ? choice.word : choice.shown) + "\n";
    std::fputs(message.c_str(), stderr);
}

// The query settings of the request; nothing when a typed word is not offered (told on
// standard error).
std::optional<QuerySettings> Settings(const browser::ItemQuery& query, const ListRequest& request) {
    QuerySettings settings;
    // A missing search becomes "", and the other fields that are not word filters are copied as
    // they stand.
    settings.search = request.search.value_or("");
    settings.region = request.region;
    settings.favouritesOnly = request.favouritesOnly;
    settings.sort = request.sort;
    // The offered words come from a run with default settings, not from the request's own
    // settings.
    const FilterChoices offered = query.Run({}).choices;
    for (const WordFilter& filter : kWordFilters) {
        const std::optional<std::string>& typed = request.*filter.typed;
        if (!typed) continue;
        const std::optional<std::string> word = OfferedWord(offered.*filter.choices, *typed);
        // The first word that is not offered ends the check, so the later filters are never
        // examined; the caller turns nothing into exit code 2.
        if (!word) {
            TellNotOffered(filter, *typed, offered.*filter.choices);
            return std::nullopt;
        }
        settings.*filter.setting = *word;
    }
    return settings;
}

Json JsonItem(const browser::ItemFacts& f, const std::string& region) {
    return {{"guid", f.guid},
            {"name", f.name},
            {"region", region},
            {"rarity", f.rarity},
            {"place", f.place},
            {"effects", f.effects},
            {"price", f.price ? Json(*f.price) : Json(nullptr)}};
}

Json JsonChoices(const std::vector<FilterChoice>& choices) {
    Json json = Json::array();
    for (const FilterChoice& choice : choices) json.push_back({{"word", choice.word}, {"count", choice.count}});
    return json;
}

}  // namespace

std::vector<std::string> SortWords() {
    std::vector<std::string> words;
    for (const SortName& name : kSortNames) words.emplace_back(name.word);
    return words;
}

std::optional<browser::SortOrder> SortOrderNamed(const std::string& word) {
    for (const SortName& name : kSortNames)
        if (word == name.word) return name.order;
    return std::nullopt;
}

std::set<std::string> RecordedFavourites() {
    std::error_code ec;
    // On failure ec is set and exe is left empty, and it is passed on as it is.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const platform::Roots roots = platform::RootsFromEnvironment(exe, platform::ProcessEnv);
    const std::vector<std::string> guids = platform::ReadFavourites(platform::ProgramRecord::ForUser(roots).File());
    // Building a set drops any guid recorded more than once.
    return {guids.begin(), guids.end()};
}

int PrintItemList(const browser::ItemQuery& query, const ListRequest& request,
                  const std::set<std::string>& favourites) {
    const std::optional<QuerySettings> settings = Settings(query, request);
    if (!settings) return 2;
    const bool byEffect = settings->sort == browser::SortOrder::Effect;
    // Sorting by effect needs the effect named by --effect, so this refusal comes before the query
    // runs.
    if (byEffect && settings->effect.empty()) {
        std::fputs((Tr("CommandLine", "--sort effect ordnet nach der Wirkung, die --effect nennt.") + "\n").c_str(),
                   stderr);
        return 2;
    }
    const browser::QueryResult result = query.Run(*settings, favourites);
    Json items = Json::array();
    for (std::size_t i = 0; i < result.guids.size(); ++i) {
        const std::string& guid = result.guids[i];
        const browser::ItemFacts& f = *query.Find(guid);
        // Ordered by an effect, each item also shows its value of it.
        const std::string value = byEffect ? result.values[i] : std::string();
        if (request.json) {
            // The requested region is shown when one was given, else the item's own region.
            Json item = JsonItem(f, request.region.empty() ? f.region : request.region);
            if (byEffect) item["value"] = value;
            items.push_back(std::move(item));
        } else {
            // One line per item: guid, a tab, the name, and with an effect order a tab and the
            // value.
            Print(guid + "\t" + f.name + (byEffect ? "\t" + value : std::string()) + "\n");
        }
    }
    // JsonListing puts each item on its own line inside "items".
    if (request.json) Print(JsonListing({{"items", std::move(items)}}) + "\n");
    return 0;
}

void PrintFilters(const browser::ItemQuery& query, const std::vector<const dataset::Language*>& languages, bool json) {
    // The same default-settings run as in Settings, so the words listed here are the ones Settings
    // accepts.
    const FilterChoices choices = query.Run({}).choices;
    std::vector<std::pair<std::string, const std::vector<FilterChoice>*>> filters;
    for (const WordFilter& filter : kWordFilters) filters.emplace_back(filter.key, &(choices.*filter.choices));
    // Region is appended after the four word filters; it has no entry in kWordFilters, so Settings
    // never checks it.
    filters.emplace_back("region", &choices.region);
    if (json) {
        Json members = Json::object();
        // Ordered JSON keeps the insertion order: rarity, place, effect, target, region, then
        // languages.
        for (const auto& [key, offered] : filters) members[key] = JsonChoices(*offered);
        Json codes = Json::array();
        for (const dataset::Language* language : languages)
            codes.push_back({{"code", language->code}, {"name", language->ownName}});
        members["languages"] = std::move(codes);
        Print(JsonMembersByLine(members) + "\n");
        return;
    }
    // The text form leaves out the languages, which only the JSON form carries.
    for (const auto& [key, offered] : filters)
        for (const FilterChoice& choice : *offered)
            Print(key + "\t" + choice.word + "\t" + std::to_string(choice.count) + "\n");
}

}  // namespace orv::cli
