// orvelin-cli describe, list, export: the item browser without a window. The panel is laid
// out with the fixed text measurer, so that the output is the same on every machine.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/folders.h"
#include "platform/roots.h"
#include "browser/browser.h"
#include "browser/item_facts.h"
#include "browser/panel_export.h"
#include "command.h"
#include "query_output.h"

namespace orv::cli {

namespace {

namespace fs = std::filesystem;
using browser::Browser;

constexpr const char* kDescribeUsage = "describe GUID [--root DIR] [--json]";
constexpr const char* kListUsage =
    "list [--root DIR] [--region Moderate|Arctic|all] [--search TEXT] [--rarity WORD] [--place WORD] "
    "[--effect CAPTION] [--favourites] [--sort list|name|rarity|price] [--json]";
constexpr const char* kFiltersUsage = "filters [--root DIR] [--json]";
constexpr const char* kExportUsage = "export [--root DIR] --format markdown|json";

struct Options {
    std::vector<std::string> positional;
    std::optional<fs::path> root;
    std::optional<std::string> region;
    std::optional<std::string> format;
    std::optional<std::string> search, rarity, place, effect, sort;
    bool json = false;
    bool favourites = false;
};

// The options that take a value, and where it goes.
const std::vector<std::pair<std::string, std::optional<std::string> Options::*>> kTextOptions{
    {"--region", &Options::region}, {"--format", &Options::format}, {"--search", &Options::search},
    {"--rarity", &Options::rarity}, {"--place", &Options::place},   {"--effect", &Options::effect},
    {"--sort", &Options::sort}};

std::optional<std::string> Options::*TextOption(const std::string& name) {
    for (const auto& [option, member] : kTextOptions)
        if (option == name) return member;
    return nullptr;
}

// Accepts only the options in `allowed`; nullopt for anything else.
std::optional<Options> Parse(const Args& args, const std::set<std::string>& allowed) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--root" || TextOption(a) != nullptr;
        if (a.rfind("--", 0) == 0 && allowed.count(a) == 0) return std::nullopt;
        if (takesValue) {
            if (i + 1 >= args.size()) return std::nullopt;
            const std::string& v = args[++i];
            if (a == "--root") o.root = fs::path(v);
            if (const auto member = TextOption(a)) o.*member = v;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--favourites") {
            o.favourites = true;
        } else {
            o.positional.push_back(a);
        }
    }
    return o;
}

int UsageError(const char* usage) {
    std::fprintf(stderr, "usage: orvelin-cli %s\n", usage);
    return 2;
}

// --root, else the working root the window uses: ORVELIN_ROOT, the folder of this program for
// a portable copy or the build tree, the user's data folder for an installed copy.
fs::path ProgramRoot(const Options& o) { return o.root ? *o.root : platform::RootsOfThisProgram().workingRoot; }

// The browser over the data of one program root; load messages go to standard error.
struct Session {
    browser::FixedMeasurer measure;
    browser::FixedImageSource images;
    Browser browser{measure, images};

    explicit Session(const fs::path& root) {
        const platform::Folders folders = platform::MakeFolders(root, {});
        // The icons the window would find, with their real sizes: the header is laid out
        // around the item's icon.
        browser::AddIconFolder(images, folders.IconFolder);
        for (const std::string& message : browser.LoadDocuments(folders.XmlFolder))
            std::fprintf(stderr, "%s\n", message.c_str());
    }
};

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int Describe(const Args& args) {
    const auto o = Parse(args, {"--root", "--json"});
    if (!o || o->positional.size() != 1) return UsageError(kDescribeUsage);
    const std::string& guid = o->positional[0];
    Session s(ProgramRoot(*o));
    // Only the crafter's items have a panel; a buff of the item store would show as an item
    // without name, place of use or costs.
    if (!s.browser.Docs().FindShortItem(guid)) {
        std::fprintf(stderr, "Der Gegenstand %s ist in den Daten nicht vorhanden.\n", guid.c_str());
        return 1;
    }
    s.browser.SetSelectedGuid(guid);
    const browser::RefreshResult result = s.browser.RefreshDetailPanel();
    Print(o->json ? browser::PanelJson(guid, s.browser.Panel()) + "\n" : browser::PanelText(s.browser.Panel()));
    if (result.complete) return 0;
    std::fprintf(stderr, "%s\n", result.message.c_str());
    return 1;
}

struct Region {
    const char* keyword;
    const char* german;
};
constexpr Region kRegions[] = {{browser::kModerate, "Alte Welt"}, {browser::kArctic, "Arktis"}};

// The items the query finds; an item of both regions is listed once when both are asked for.
int List(const Args& args) {
    const auto o = Parse(args, {"--root", "--region", "--search", "--rarity", "--place", "--effect", "--favourites",
                                "--sort", "--json"});
    if (!o || !o->positional.empty()) return UsageError(kListUsage);
    ListRequest request{.search = o->search, .rarity = o->rarity, .place = o->place, .effect = o->effect,
                        .region = o->region.value_or(""), .favouritesOnly = o->favourites, .json = o->json};
    if (request.region == "all") request.region.clear();
    if (!request.region.empty() && request.region != browser::kModerate && request.region != browser::kArctic)
        return UsageError(kListUsage);
    if (o->sort) {
        const auto sort = SortOrderNamed(*o->sort);
        if (!sort) return UsageError(kListUsage);
        request.sort = *sort;
    }
    Session s(ProgramRoot(*o));
    const browser::ItemQuery query(browser::BuildItemFacts(s.browser.Docs(), s.images));
    return PrintItemList(query, request, o->favourites ? RecordedFavourites() : std::set<std::string>{});
}

int Filters(const Args& args) {
    const auto o = Parse(args, {"--root", "--json"});
    if (!o || !o->positional.empty()) return UsageError(kFiltersUsage);
    Session s(ProgramRoot(*o));
    PrintFilters(browser::ItemQuery(browser::BuildItemFacts(s.browser.Docs(), s.images)), o->json);
    return 0;
}

struct ExportedItem {
    const Region* region;
    browser::ItemTile tile;
    std::vector<std::string> lines;  // the panel's lines without name and GUID
    std::string error;
};

std::vector<ExportedItem> ExportAll(Session& s) {
    std::vector<ExportedItem> items;
    for (const Region& region : kRegions) {
        for (const browser::ItemTile& tile : s.browser.BuildItemList(region.keyword)) {
            s.browser.SetSelectedGuid(tile.guid);
            const browser::RefreshResult result = s.browser.RefreshDetailPanel();
            items.push_back({&region, tile, browser::ExportLines(s.browser.Panel()), result.message});
        }
    }
    return items;
}

std::string Markdown(const std::vector<ExportedItem>& items) {
    std::string md;
    const Region* region = nullptr;
    for (const ExportedItem& item : items) {
        if (item.region != region) {
            region = item.region;
            md += std::string(md.empty() ? "" : "\n") + "# " + region->german + "\n";
        }
        md += "\n" + browser::ItemMarkdown(item.tile.tooltip, item.tile.guid, item.lines, item.error);
    }
    return md;
}

std::string Json(const std::vector<ExportedItem>& items) {
    using browser::JsonString;
    std::string json = "{\"items\": [";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ExportedItem& item = items[i];
        json += (i == 0 ? "\n  " : ",\n  ");
        json += "{\"guid\": " + JsonString(item.tile.guid) + ", \"name\": " + JsonString(item.tile.tooltip) +
                ", \"region\": " + JsonString(item.region->keyword) + ", \"lines\": [";
        for (std::size_t k = 0; k < item.lines.size(); ++k) json += (k == 0 ? "" : ", ") + JsonString(item.lines[k]);
        json += "], \"error\": " + (item.error.empty() ? std::string("null") : JsonString(item.error)) + "}";
    }
    return json + (items.empty() ? "]}\n" : "\n]}\n");
}

int Export(const Args& args) {
    const auto o = Parse(args, {"--root", "--format"});
    if (!o || !o->positional.empty() || !o->format || (*o->format != "markdown" && *o->format != "json"))
        return UsageError(kExportUsage);
    Session s(ProgramRoot(*o));
    const std::vector<ExportedItem> items = ExportAll(s);
    Print(*o->format == "json" ? Json(items) : Markdown(items));
    return 0;
}

}  // namespace

const Registrar kDescribe("describe", kDescribeUsage, Describe);
const Registrar kList("list", kListUsage, List);
const Registrar kFilters("filters", kFiltersUsage, Filters);
const Registrar kExport("export", kExportUsage, Export);

}  // namespace orv::cli
