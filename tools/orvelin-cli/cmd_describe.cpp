// orvelin-cli describe, list, filters, export: the item browser without a window. The panel is
// laid out with the fixed text measurer, so that the output is the same on every machine.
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
#include "browser/browser.h"
#include "browser/item_facts.h"
#include "browser/panel_export.h"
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

// The browser over the data of one program root; load messages go to standard error.
struct Session {
    browser::FixedMeasurer measure;
    browser::FixedImageSource images;
    Browser browser{measure, images};

    explicit Session(const fs::path& root) {
        const platform::Folders folders = platform::MakeFolders(root, {});
        // A run killed while it swapped the data in is finished first, so that what is read
        // is one whole data set.
        platform::RepairWorkingRoot(folders);
        // The icons the window would find, with their real sizes: the header is laid out
        // around the item's icon.
        browser::AddIconFolder(images, folders.IconFolder);
        const std::vector<std::string> messages = browser.LoadDocuments(folders.XmlFolder);
        // A root without any data is one fault, not five missing files.
        if (messages.size() == browser::Documents::kFileCount)
            throw std::runtime_error("Unter " + PathToUtf8(root) + " liegen keine Daten von Orvelin (" +
                                     PathToUtf8(folders.XmlFolder) + " fehlt oder ist leer).");
        for (const std::string& message : messages) std::fprintf(stderr, "%s\n", message.c_str());
    }
};

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

struct DescribeOptions {
    std::string guid;
    std::optional<fs::path> root;
    bool json = false;
};

int Describe(const DescribeOptions& o) {
    Session s(ProgramRoot(o.root));
    // Only the crafter's items have a panel; a buff of the item store would show as an item
    // without name, place of use or costs.
    if (!s.browser.Docs().FindShortItem(o.guid)) {
        std::fprintf(stderr, "Der Gegenstand %s ist in den Daten nicht vorhanden.\n", o.guid.c_str());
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
    command.add_option("GUID", o->guid, "The item's GUID")->required();
    AddRoot(command, o->root);
    command.add_flag("--json", o->json,
                     "The panel model as JSON: every visible control with its text and place, and the effects "
                     "shown by the generic line");
    return [o] { return Describe(*o); };
}

struct Region {
    const char* keyword;
    const char* german;
};
constexpr Region kRegions[] = {{browser::kModerate, "Alte Welt"}, {browser::kArctic, "Arktis"}};

struct ListOptions {
    std::optional<fs::path> root;
    ListRequest request;
    std::string sort = "list";
};

// The items the query finds; an item of both regions is listed once when both are asked for.
int List(ListOptions& o) {
    ListRequest& request = o.request;
    if (request.region == "all") request.region.clear();
    request.sort = *SortOrderNamed(o.sort);
    Session s(ProgramRoot(o.root));
    const browser::ItemQuery query(browser::BuildItemFacts(s.browser.Docs(), s.images));
    return PrintItemList(query, request, request.favouritesOnly ? RecordedFavourites() : std::set<std::string>{});
}

// An option that sets `target` when it is given.
CLI::Option* AddText(CLI::App& command, const char* name, std::optional<std::string>& target, const char* value,
                     const char* description) {
    return command
        .add_option_function<std::string>(
            name, [&target](const std::string& v) { target = v; }, description)
        ->type_name(value);
}

CommandRun ListCommand(CLI::App& command) {
    auto o = std::make_shared<ListOptions>();
    ListRequest& r = o->request;
    AddRoot(command, o->root);
    OneOf(command.add_option("--region", r.region, "The items of one region (default: all)"),
          {browser::kModerate, browser::kArctic, "all"});
    AddText(command, "--search", r.search, "TEXT", "Words that each item's panel or GUID must hold");
    AddText(command, "--rarity", r.rarity, "WORD", "Items of this rarity (see filters)");
    AddText(command, "--place", r.place, "WORD", "Items of this place of use (see filters)");
    AddText(command, "--effect", r.effect, "CAPTION", "Items with this effect (see filters)");
    command.add_flag("--favourites", r.favouritesOnly, "Only the items the window marked as favourites");
    OneOf(command.add_option("--sort", o->sort, "The order of the list (default: list)"), SortWords());
    command.add_flag("--json", r.json, "Each item with name, region, rarity, place of use, effects and price");
    return [o] { return List(*o); };
}

struct FiltersOptions {
    std::optional<fs::path> root;
    bool json = false;
};

CommandRun FiltersCommand(CLI::App& command) {
    auto o = std::make_shared<FiltersOptions>();
    AddRoot(command, o->root);
    command.add_flag("--json", o->json, "As JSON");
    return [o] {
        Session s(ProgramRoot(o->root));
        PrintFilters(browser::ItemQuery(browser::BuildItemFacts(s.browser.Docs(), s.images)), o->json);
        return 0;
    };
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
    std::string format;
};

CommandRun ExportCommand(CLI::App& command) {
    auto o = std::make_shared<ExportOptions>();
    AddRoot(command, o->root);
    OneOf(command.add_option("--format", o->format, "Markdown for wikis, JSON for spreadsheets and scripts"),
          {"markdown", "json"})
        ->required();
    return [o] {
        Session s(ProgramRoot(o->root));
        const std::vector<ExportedItem> items = ExportAll(s);
        Print(o->format == "json" ? ExportJson(items) : Markdown(items));
        return 0;
    };
}

}  // namespace

const Registrar kDescribe("describe", "What the detail panel shows for one item", DescribeCommand);
const Registrar kList("list", "The items that match, by GUID and German name", ListCommand);
const Registrar kFilters("filters", "The words --rarity, --place and --effect of list take, with their counts",
                         FiltersCommand);
const Registrar kExport("export", "Every item with all its lines", ExportCommand);

}  // namespace orv::cli
