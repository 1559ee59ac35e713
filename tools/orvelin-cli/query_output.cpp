#include "query_output.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "browser/panel_export.h"
#include "browser/search_text.h"
#include "platform/guid_list.h"
#include "platform/program_record.h"
#include "platform/roots.h"

namespace orv::cli {

namespace {

using browser::FilterChoice;
using browser::FilterChoices;
using browser::JsonString;
using browser::QuerySettings;

// The filters that take a word, with what the messages call them.
struct WordFilter {
    const char* key;     // the option without "--", and the name in `filters`
    const char* german;  // the filter's name on the window
    std::vector<FilterChoice> FilterChoices::*choices;
    std::optional<std::string> ListRequest::*typed;
    std::string QuerySettings::*setting;
};
constexpr std::array<WordFilter, 3> kWordFilters{{
    {"rarity", "Seltenheit", &FilterChoices::rarity, &ListRequest::rarity, &QuerySettings::rarity},
    {"place", "Einsatzort", &FilterChoices::place, &ListRequest::place, &QuerySettings::place},
    {"effect", "Wirkung", &FilterChoices::effect, &ListRequest::effect, &QuerySettings::effect},
}};

struct SortName {
    const char* word;
    browser::SortOrder order;
};
constexpr std::array<SortName, 4> kSortNames{{
    {"list", browser::SortOrder::List},
    {"name", browser::SortOrder::Name},
    {"rarity", browser::SortOrder::Rarity},
    {"price", browser::SortOrder::Price},
}};

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// The offered word the player means: the word as offered, else the first one that reads the
// same with letter case and umlauts aside ("legendaer" for "Legendär").
std::optional<std::string> OfferedWord(const std::vector<FilterChoice>& offered, const std::string& typed) {
    for (const FilterChoice& choice : offered)
        if (choice.word == typed) return choice.word;
    for (const FilterChoice& choice : offered)
        if (browser::SameWord(typed, choice.word)) return choice.word;
    return std::nullopt;
}

void TellNotOffered(const WordFilter& filter, const std::string& typed, const std::vector<FilterChoice>& offered) {
    std::string message = std::string(filter.german) + " „" + typed + "“ kommt in den Daten nicht vor. ";
    message += offered.empty() ? "Die Daten bieten keine an.\n" : "Angeboten werden:\n";
    for (const FilterChoice& choice : offered) message += "  " + choice.word + "\n";
    std::fputs(message.c_str(), stderr);
}

// The query settings of the request; nothing when a typed word is not offered (told on
// standard error).
std::optional<QuerySettings> Settings(const browser::ItemQuery& query, const ListRequest& request) {
    QuerySettings settings;
    settings.search = request.search.value_or("");
    settings.region = request.region;
    settings.favouritesOnly = request.favouritesOnly;
    settings.sort = request.sort;
    const FilterChoices offered = query.Run({}).choices;
    for (const WordFilter& filter : kWordFilters) {
        const std::optional<std::string>& typed = request.*filter.typed;
        if (!typed) continue;
        const std::optional<std::string> word = OfferedWord(offered.*filter.choices, *typed);
        if (!word) {
            TellNotOffered(filter, *typed, offered.*filter.choices);
            return std::nullopt;
        }
        settings.*filter.setting = *word;
    }
    return settings;
}

std::string JsonItem(const browser::ItemFacts& f, const std::string& region) {
    std::string effects;
    for (const std::string& effect : f.effects) effects += (effects.empty() ? "" : ", ") + JsonString(effect);
    return "{\"guid\": " + JsonString(f.guid) + ", \"name\": " + JsonString(f.name) + ", \"region\": " +
           JsonString(region) + ", \"rarity\": " + JsonString(f.rarity) + ", \"place\": " + JsonString(f.place) +
           ", \"effects\": [" + effects + "], \"price\": " + (f.price ? std::to_string(*f.price) : "null") + "}";
}

// `{"key": [element, …]}` with one element per line, as the export writes its items.
std::string JsonList(const char* key, const std::vector<std::string>& elements) {
    std::string json = std::string("{") + JsonString(key) + ": [";
    for (std::size_t i = 0; i < elements.size(); ++i) json += (i == 0 ? "\n  " : ",\n  ") + elements[i];
    return json + (elements.empty() ? "]}\n" : "\n]}\n");
}

std::string JsonChoices(const std::vector<FilterChoice>& choices) {
    std::string json = "[";
    for (std::size_t i = 0; i < choices.size(); ++i)
        json += (i == 0 ? "" : ", ") + std::string("{\"word\": ") + JsonString(choices[i].word) +
                ", \"count\": " + std::to_string(choices[i].count) + "}";
    return json + "]";
}

}  // namespace

std::optional<browser::SortOrder> SortOrderNamed(const std::string& word) {
    for (const SortName& name : kSortNames)
        if (word == name.word) return name.order;
    return std::nullopt;
}

std::set<std::string> RecordedFavourites() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const platform::Roots roots = platform::RootsFromEnvironment(exe, platform::ProcessEnv);
    const std::vector<std::string> guids = platform::ReadFavourites(platform::ProgramRecord::ForUser(roots).File());
    return {guids.begin(), guids.end()};
}

int PrintItemList(const browser::ItemQuery& query, const ListRequest& request, const std::set<std::string>& favourites) {
    const std::optional<QuerySettings> settings = Settings(query, request);
    if (!settings) return 2;
    const browser::QueryResult result = query.Run(*settings, favourites);
    std::vector<std::string> json;
    for (const std::string& guid : result.guids) {
        const browser::ItemFacts& f = *query.Find(guid);
        if (request.json) {
            json.push_back(JsonItem(f, request.region.empty() ? f.region : request.region));
        } else {
            Print(guid + "\t" + f.name + "\n");
        }
    }
    if (request.json) Print(JsonList("items", json));
    return 0;
}

void PrintFilters(const browser::ItemQuery& query, bool json) {
    const FilterChoices choices = query.Run({}).choices;
    std::vector<std::pair<std::string, const std::vector<FilterChoice>*>> filters;
    for (const WordFilter& filter : kWordFilters) filters.emplace_back(filter.key, &(choices.*filter.choices));
    filters.emplace_back("region", &choices.region);
    std::string out;
    for (const auto& [key, offered] : filters) {
        if (json) {
            out += (out.empty() ? "{" : ",\n ") + JsonString(key) + ": " + JsonChoices(*offered);
            continue;
        }
        for (const FilterChoice& choice : *offered) out += key + "\t" + choice.word + "\t" + std::to_string(choice.count) + "\n";
    }
    Print(json ? out + "}\n" : out);
}

}  // namespace orv::cli
