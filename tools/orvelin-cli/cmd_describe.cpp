// orvelin-cli describe, list, filters, export, compare: the item browser without a window. The
// panel is laid out with the fixed text measurer, so that the output is the same on every machine.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/path_text.h"
#include "base/program_text.h"
#include "browser/browser.h"
#include "browser/item_comparison.h"
#include "browser/loaded_root.h"
#include "browser/panel_export.h"
#include "dataset/languages.h"
#include "command.h"
#include "json_output.h"
#include "platform/data_set_lock.h"
#include "platform/folders.h"
#include "platform/roots.h"
#include "query_output.h"

namespace orv::cli {

namespace {

namespace fs = std::filesystem;
using browser::Browser;

// The data set of one program root, as the window would load it; load messages go to
// standard error. `query`: with the searchable facts (list, filters).
struct Session {
    browser::FixedMeasurer measure;
    browser::FixedImageSource images;
    browser::LoadedRoot loaded{measure, images};
    Browser& browser = loaded.View();
    std::vector<const dataset::Language*> languages;  // those the data offers

    Session(const fs::path& root, const std::string& language, bool query) {
        const platform::Folders folders = platform::MakeFolders(root, {});
        // A run killed while it swapped the data in is finished first, so that what is read
        // is one whole data set.
        platform::RepairWorkingRoot(folders);
        languages = RequireOffered(folders.XmlFolder, language);
        // The icons the window would find, with their real sizes: the header is laid out
        // around the item's icon.
        browser::AddIconFolder(images, folders.IconFolder);
        const std::vector<std::string> messages =
            loaded.Load({.xmlFolder = folders.XmlFolder, .language = language, .previousXml = {}, .query = query});
        // A root without any data is one fault, not five missing files.
        if (messages.size() == browser::Documents::kFileCount)
            throw std::runtime_error(
                FillIn(Tr("CommandLine", "Unter %1 liegen keine Daten von Orvelin (%2 fehlt oder ist leer)."),
                       {PathToUtf8(root), PathToUtf8(folders.XmlFolder)}));
        for (const std::string& message : messages) std::fprintf(stderr, "%s\n", message.c_str());
    }
};

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

struct DescribeOptions {
    std::string guid;
    std::optional<fs::path> root;
    std::string language{dataset::kGerman};
    bool json = false;
};

int Describe(const DescribeOptions& o) {
    Session s(ProgramRoot(o.root), o.language, false);
    // Only the crafter's items have a panel; a buff of the item store would show as an item
    // without name, place of use or costs.
    if (!s.browser.Docs().FindShortItem(o.guid)) {
        std::fprintf(stderr, "%s\n", browser::UnknownItemMessage(o.guid).c_str());
        return 1;
    }
    s.browser.SetSelectedGuid(o.guid);
    const browser::RefreshResult result = s.browser.RefreshDetailPanel();
    if (o.json) {
        Json panel = PanelJson(o.guid, s.browser.Panel());
        // The effects no line of their own shows: each wants a caption of its own.
        panel["generic"] = result.generic;
        Print(JsonListing(panel) + "\n");
    } else {
        Print(browser::PanelText(s.browser.Panel()));
    }
    if (result.complete) return 0;
    std::fprintf(stderr, "%s\n", result.message.c_str());
    return 1;
}

CommandRun DescribeCommand(CLI::App& command) {
    auto o = std::make_shared<DescribeOptions>();
    command.add_option("GUID", o->guid, Tr("CommandLine", "Die GUID des Items"))->required();
    AddRoot(command, o->root);
    AddLanguage(command, o->language);
    command.add_flag("--json", o->json,
                     Tr("CommandLine", "Das Detailfeld als JSON: jedes sichtbare Element mit Text und Platz, und die "
                                       "Wirkungen, die nur die allgemeine Zeile zeigt"));
    return [o] { return Describe(*o); };
}

struct Region {
    const char* keyword;
    const char* caption;  // the heading of the region's items in the export, German (TrNoop)
};
constexpr Region kRegions[] = {{browser::kModerate, TrNoop("CommandLine", "Alte Welt")},
                               {browser::kArctic, TrNoop("CommandLine", "Arktis")}};

struct ListOptions {
    std::optional<fs::path> root;
    std::string language{dataset::kGerman};
    ListRequest request;
    std::string sort = "list";
};

// The items the query finds; an item of both regions is listed once when both are asked for.
int List(ListOptions& o) {
    ListRequest& request = o.request;
    if (request.region == "all") request.region.clear();
    request.sort = *SortOrderNamed(o.sort);
    const Session s(ProgramRoot(o.root), o.language, true);
    return PrintItemList(s.loaded.Query(), request, request.favouritesOnly ? RecordedFavourites() : std::set<std::string>{});
}

// An option that sets `target` when it is given.
CLI::Option* AddText(CLI::App& command, const char* name, std::optional<std::string>& target, const std::string& value,
                     const std::string& description) {
    return command
        .add_option_function<std::string>(
            name, [&target](const std::string& v) { target = v; }, description)
        ->type_name(value);
}

CommandRun ListCommand(CLI::App& command) {
    auto o = std::make_shared<ListOptions>();
    ListRequest& r = o->request;
    AddRoot(command, o->root);
    AddLanguage(command, o->language);
    OneOf(command.add_option("--region", r.region, Tr("CommandLine", "Die Items einer Region (sonst alle)")),
          {browser::kModerate, browser::kArctic, "all"});
    AddText(command, "--search", r.search, Tr("CommandLine", "TEXT"),
            Tr("CommandLine", "Wörter, die das Detailfeld oder die GUID jedes Items enthalten muss"));
    AddText(command, "--rarity", r.rarity, Tr("CommandLine", "WORT"),
            Tr("CommandLine", "Items dieser Seltenheit (siehe filters)"));
    AddText(command, "--place", r.place, Tr("CommandLine", "WORT"),
            Tr("CommandLine", "Items dieses Einsatzorts (siehe filters)"));
    AddText(command, "--effect", r.effect, Tr("CommandLine", "WIRKUNG"),
            Tr("CommandLine", "Items mit dieser Wirkung (siehe filters)"));
    AddText(command, "--target", r.target, Tr("CommandLine", "GEBÄUDE"),
            Tr("CommandLine", "Items, die dieses Gebäude oder diese Gebäudegruppe beeinflussen (siehe filters)"));
    command.add_flag("--favourites", r.favouritesOnly,
                     Tr("CommandLine", "Nur die Items, die das Fenster als Favoriten markiert hat"));
    OneOf(command.add_option("--sort", o->sort,
                             Tr("CommandLine", "Die Reihenfolge (sonst die der Liste); effect: nach der Wirkung von "
                                               "--effect, die stärkste zuerst")),
          SortWords());
    command.add_flag("--json", r.json,
                     Tr("CommandLine", "Jedes Item mit Name, Region, Seltenheit, Einsatzort, Wirkungen und Preis"));
    return [o] { return List(*o); };
}

struct FiltersOptions {
    std::optional<fs::path> root;
    std::string language{dataset::kGerman};
    bool json = false;
};

CommandRun FiltersCommand(CLI::App& command) {
    auto o = std::make_shared<FiltersOptions>();
    AddRoot(command, o->root);
    AddLanguage(command, o->language);
    command.add_flag("--json", o->json, Tr("CommandLine", "Als JSON, mit den Sprachen, die die Daten anbieten"));
    return [o] {
        const Session s(ProgramRoot(o->root), o->language, true);
        PrintFilters(s.loaded.Query(), s.languages, o->json);
        return 0;
    };
}

struct ExportedItem {
    const Region* region;
    browser::ItemTile tile;
    std::vector<std::string> lines;  // the panel's lines without name and GUID
    std::vector<browser::PanelSection> sections;
    std::string error;
};

std::vector<ExportedItem> ExportAll(Session& s) {
    std::vector<ExportedItem> items;
    for (const Region& region : kRegions) {
        for (const browser::ItemTile& tile : s.browser.BuildItemList(region.keyword)) {
            s.browser.SetSelectedGuid(tile.guid);
            const browser::RefreshResult result = s.browser.RefreshDetailPanel();
            const browser::PanelModel& panel = s.browser.Panel();
            items.push_back(
                {&region, tile, browser::ExportLines(panel), browser::ExportSections(panel), result.message});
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
            md += std::string(md.empty() ? "" : "\n") + "# " + Tr("CommandLine", region->caption) + "\n";
        }
        md += "\n" + browser::ItemMarkdown(item.tile.tooltip, item.tile.guid, item.sections, item.error);
    }
    return md;
}

std::string ExportJson(const std::vector<ExportedItem>& items) {
    Json list = Json::array();
    for (const ExportedItem& item : items) {
        list.push_back({{"guid", item.tile.guid},
                        {"name", item.tile.tooltip},
                        {"region", item.region->keyword},
                        {"lines", item.lines},
                        {"error", item.error.empty() ? Json(nullptr) : Json(item.error)}});
    }
    return JsonListing({{"items", std::move(list)}}) + "\n";
}

struct ExportOptions {
    std::optional<fs::path> root;
    std::string language{dataset::kGerman};
    std::string format;
};

CommandRun ExportCommand(CLI::App& command) {
    auto o = std::make_shared<ExportOptions>();
    AddRoot(command, o->root);
    AddLanguage(command, o->language);
    OneOf(command.add_option("--format", o->format,
                             Tr("CommandLine", "Markdown für Wikis, JSON für Tabellen und Skripte")),
          {"markdown", "json"})
        ->required();
    return [o] {
        Session s(ProgramRoot(o->root), o->language, false);
        const std::vector<ExportedItem> items = ExportAll(s);
        Print(o->format == "json" ? ExportJson(items) : Markdown(items));
        return 0;
    };
}

struct CompareOptions {
    std::vector<std::string> guids;
    std::optional<fs::path> root;
    std::string language{dataset::kGerman};
    bool json = false;
};

CommandRun CompareCommand(CLI::App& command) {
    auto o = std::make_shared<CompareOptions>();
    // A GUID named twice does not fit the command line, as a missing one does: it ends with the
    // usage, before any data is read.
    command
        .add_option_function<std::vector<std::string>>(
            "GUID",
            [o](const std::vector<std::string>& guids) {
                if (const std::string problem = browser::ChoiceProblem(guids); !problem.empty())
                    throw CLI::ValidationError(problem);
                o->guids = guids;
            },
            Tr("CommandLine", "Die GUIDs von zwei oder drei Items"))
        ->required()
        ->expected(static_cast<int>(browser::kFewestCompared), static_cast<int>(browser::kMostCompared))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);  // not the last three of four
    AddRoot(command, o->root);
    AddLanguage(command, o->language);
    command.add_flag("--json", o->json,
                     Tr("CommandLine",
                        "Die Tabelle als JSON: die Items, dann jede Zeile mit Art, Werten und den besten Werten"));
    return [o] {
        const Session s(ProgramRoot(o->root), o->language, true);
        // A GUID no item of the crafter's has ends with describe's sentence and exit code 1.
        const browser::ItemComparison table = browser::CompareItems(s.loaded.Docs(), s.loaded.Query(), o->guids);
        Print(o->json ? JsonListing(ComparisonJson(table)) + "\n" : browser::ComparisonMarkdown(table));
        return 0;
    };
}

}  // namespace

const Registrar kDescribe("describe", TrNoop("CommandLine", "Was das Detailfeld für ein Item zeigt"), DescribeCommand);
const Registrar kList("list", TrNoop("CommandLine", "Die passenden Items mit GUID und deutschem Namen"), ListCommand);
const Registrar kFilters(
    "filters",
    TrNoop("CommandLine", "Die Wörter für --rarity, --place, --effect und --target von list, jeweils mit ihrer Anzahl"),
    FiltersCommand);
const Registrar kCompare("compare", TrNoop("CommandLine", "Zwei oder drei Items nebeneinander, als Markdown-Tabelle"),
                          CompareCommand);
const Registrar kExport("export", TrNoop("CommandLine", "Jedes Item mit allen seinen Zeilen"), ExportCommand);

}  // namespace orv::cli
