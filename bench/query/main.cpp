// bench-query [GAME] [--root DIR] [--items N]
//
// The item query over two data sets: the full-size sample game's data (prepared here from GAME,
// the full-size sample game unless given, or taken ready from the working root DIR) and a
// synthetic set of N items (2,000 unless given) cloned from it. For each it prints the one-time
// work of a load (documents, searchable facts, query preparation) and the time of a query per
// keystroke while a ten-letter word is typed letter by letter, with two filters set and
// without; and what a load adds for the changes since a previous set. Then the window's share of
// the data work: a whole load with the comparison (the set compared with itself), and what an
// activation does once the set is loaded (the files checked, the start item's list and panel).
// The goals for 2,000 items: a keystroke's query under 1 ms (median), an activation within 2 ms
// (median), a load with the comparison within 250 ms.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iomanip>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/path_text.h"
#include "browser/data_set_changes.h"
#include "browser/documents.h"
#include "browser/image_source.h"
#include "browser/item_facts.h"
#include "browser/item_query.h"
#include "browser/loaded_items.h"
#include "browser/loaded_root.h"
#include "browser/previous_set.h"
#include "platform/folders.h"
#include "platform/roots.h"
#include "platform/tools_install.h"
#include "prep/run.h"
#include "synthetic.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using orv::browser::ItemQuery;
using orv::browser::QuerySettings;

constexpr const char* kWord = "Navigation";  // ten letters, typed one by one
constexpr int kTypings = 200;                // the word is typed this often per measurement
constexpr int kBuilds = 5;                   // builds of the facts, for a median

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double TimeOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return Millis(Clock::now() - start);
}

struct Spread {
    double median = 0, worst = 0;
    std::size_t samples = 0;
};
Spread SpreadOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back(), times.size()};
}

// One query per keystroke, as the search field sends them: "N", "Na", … "Navigation".
Spread Typing(const ItemQuery& query, QuerySettings settings, std::size_t& found) {
    std::vector<double> times;
    const std::string word = kWord;
    for (int round = 0; round < kTypings; ++round) {
        for (std::size_t letters = 1; letters <= word.size(); ++letters) {
            settings.search = word.substr(0, letters);
            times.push_back(TimeOf([&] { found = query.Run(settings).guids.size(); }));
        }
    }
    return SpreadOf(times);
}

// The word of a filter that the most items have.
std::string Widest(const std::vector<orv::browser::FilterChoice>& choices) {
    const auto most = std::max_element(choices.begin(), choices.end(),
                                       [](const auto& a, const auto& b) { return a.count < b.count; });
    return most == choices.end() ? std::string() : most->word;
}

void PrintTyping(const char* what, const Spread& s, std::size_t found) {
    std::printf(
        "  keystroke query, %-28s median %7.3f ms, worst %7.3f ms (%zu queries; %zu items at the last letter)\n", what,
        s.median, s.worst, s.samples, found);
}

struct Figures {
    double keystroke = 0;   // the median keystroke query with two filters set
    double load = 0;        // the median load with the comparison
    double activation = 0;  // the median activation's data work
};

// The loaded root as the window uses it: loads of the set compared with itself, then
// activations over the loaded set.
void BenchLoadedRoot(const fs::path& xml, const orv::browser::ImageSource& images, Figures& figures) {
    const orv::browser::FixedMeasurer measure;
    orv::browser::LoadedRoot loaded(measure, images);
    std::vector<double> loads;
    std::size_t changed = 0;
    for (int i = 0; i < kBuilds; ++i) {
        loads.push_back(TimeOf([&] {
            loaded.Load({.xmlFolder = xml, .language = "de", .previousXml = xml, .query = true});
        }));
        changed = loaded.Changes() ? loaded.Changes()->changed.size() : 0;
    }
    std::vector<double> activations;
    QuerySettings region;
    region.region = orv::browser::kModerate;
    for (int i = 0; i < kTypings; ++i) {
        activations.push_back(TimeOf([&] {
            if (loaded.FilesChanged()) orv::Fail(orv::kFileError, "the data files changed while measuring");
            loaded.Query().Run(region);
            loaded.View().SetSelectedGuid(orv::browser::kStartItem);
            loaded.View().RefreshDetailPanel();
        }));
    }
    figures.load = SpreadOf(loads).median;
    figures.activation = SpreadOf(activations).median;
    std::printf("  load with the comparison (LoadedRoot) %6.1f ms median of %d (%s, %zu items changed)\n",
                figures.load, kBuilds, loaded.Changes() ? "compared" : "NOT compared", changed);
    std::printf("  activation: files checked, the list and the start item's panel %6.3f ms median of %d\n",
                figures.activation, kTypings);
}

// The figures of one data set, in milliseconds.
Figures BenchData(const char* title, const fs::path& xml, const orv::browser::ImageSource& images) {
    orv::browser::Documents docs;
    const double load = TimeOf([&] {
        for (const std::string& message : docs.LoadDocuments(xml)) std::cerr << message << "\n";
    });
    std::vector<double> builds;
    std::vector<orv::browser::ItemFacts> facts;
    for (int i = 0; i < kBuilds; ++i)
        builds.push_back(TimeOf([&] { facts = orv::browser::BuildItemFacts(docs, images); }));
    const std::size_t items = facts.size();
    ItemQuery query;
    const double prepare = TimeOf([&] { query = ItemQuery(std::move(facts)); });
    const Spread build = SpreadOf(builds);

    std::printf("%s: %zu items\n", title, items);
    std::printf("  load the five documents            %9.1f ms\n", load);
    std::printf("  build the searchable facts         %9.1f ms median of %d (%.3f ms per item)\n", build.median,
                kBuilds, build.median / double(std::max<std::size_t>(items, 1)));
    std::printf("  prepare the query (words, orders)  %9.1f ms\n", prepare);

    // What the window makes per load: the facts and the comparable lines in one pass, and with
    // a previous set that set read and compared (the set itself stands in for it here).
    std::vector<double> passes;
    orv::browser::LoadedItems loaded;
    for (int i = 0; i < kBuilds; ++i)
        passes.push_back(TimeOf([&] { loaded = orv::browser::ReadLoadedItems(docs, images); }));
    std::size_t changed = 0;
    const double compare = TimeOf([&] {
        changed = orv::browser::CompareItemLines(orv::browser::ReadPreviousSet(xml).lines, loaded.lines).changed.size();
    });
    std::printf("  facts and comparable lines at once %9.1f ms median of %d\n", SpreadOf(passes).median, kBuilds);
    std::printf("  read a previous set and compare    %9.1f ms (%zu items changed)\n", compare, changed);
    Figures figures;
    BenchLoadedRoot(xml, images, figures);

    // The filters the most items that have the whole word share: the typed word still finds
    // items when all ten letters are in.
    QuerySettings whole;
    whole.search = kWord;
    const orv::browser::FilterChoices offered = query.Run(whole).choices;
    QuerySettings filtered;
    filtered.rarity = Widest(offered.rarity);
    filtered.place = Widest(offered.place);
    QuerySettings sorted;
    sorted.sort = orv::browser::SortOrder::Name;
    const std::string label = "\"" + filtered.rarity + "\" and \"" + filtered.place + "\" set:";
    double& median = figures.keystroke;
    for (const auto& [what, settings] :
         {std::pair{label, filtered}, std::pair{std::string("no filter set:"), QuerySettings{}},
          std::pair{std::string("no filter, sorted by name:"), sorted}}) {
        std::size_t found = 0;
        const Spread typing = Typing(query, settings, found);
        PrintTyping(what.c_str(), typing, found);
        if (median == 0) median = typing.median;
    }
    std::printf("\n");
    return figures;
}

// Prepares the game into a temporary working root (the run itself is bench-prep's subject).
fs::path PrepareGame(const fs::path& game, const fs::path& root) {
    const auto folders = orv::prep::Folders::Of(orv::platform::MakeFolders(root, game));
    if (!orv::platform::InstallTools(folders.bin, orv::platform::RootsOfThisProgram().toolDirs))
        orv::Fail(orv::kFileError, "the extractor is not built beside the programs");
    orv::prep::Observer quiet;
    orv::prep::PrepContext ctx(folders, &quiet);
    const double ms = TimeOf([&] {
        if (!orv::prep::PreparationRun(ctx).Succeeded()) orv::Fail(orv::kFileError, "the preparation run failed");
    });
    std::printf("prepared %s in %.1f s\n\n", orv::PathToUtf8(game).c_str(), ms / 1000.0);
    return root;
}

// The icons the command line tells the panel about: the PNG pictures of the icon folder.
orv::browser::FixedImageSource IconsOf(const fs::path& folder) {
    orv::browser::FixedImageSource images;
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".png") names.insert(orv::PathToUtf8(entry.path().stem()));
    if (!names.empty()) images.RestrictTo(names);
    return images;
}

struct Options {
    fs::path game = ORVELIN_SAMPLEGAME_FULL_DIR;
    fs::path root;
    std::size_t items = 2000;
};

int Bench(const Options& o) {
    const orv::test::ScratchFolder scratchFolder{"orvelin-bench-query"};
    const fs::path& scratch = scratchFolder.Path();
    const fs::path root = o.root.empty() ? PrepareGame(fs::absolute(o.game), scratch / "Orvelin") : o.root;
    const fs::path xml = root / "XMLN" / "XML";
    BenchData("full-size sample game", xml, IconsOf(root / "XMLN" / "ICO"));

    const fs::path synthetic = scratch / "synthetic";
    orv::bench::WriteSyntheticData(xml, synthetic, o.items);
    const orv::browser::FixedImageSource everyIcon;
    const std::string title = "synthetic data set (the game's items cloned)";
    const Figures figures = BenchData(title.c_str(), synthetic, everyIcon);
    const auto verdict = [&](double figure, double goal) {
        return o.items != 2000 ? "(other size)" : figure <= goal ? "ok" : "MISSED";
    };
    std::printf("goal: a keystroke's query under 1 ms (median) for 2,000 items: %.3f ms %s\n", figures.keystroke,
                verdict(figures.keystroke, 1.0));
    std::printf("goal: an activation within 2 ms (median) for 2,000 items: %.3f ms %s\n", figures.activation,
                verdict(figures.activation, 2.0));
    std::printf("goal: a load with the comparison within 250 ms for 2,000 items: %.1f ms %s\n", figures.load,
                verdict(figures.load, 250.0));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--root" || arg == "--items") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--root") {
                o.root = value;
            } else if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos ||
                       value.size() > 7) {
                std::cerr << "bench-query: --items takes a number of items\n";
                return 2;
            } else {
                o.items = std::stoul(value);
            }
        } else if (!arg.empty() && arg[0] != '-') {
            o.game = arg;
        } else {
            std::cerr << "usage: bench-query [GAME] [--root DIR] [--items N]\n";
            return 2;
        }
    }
    if (o.root.empty() && !fs::is_directory(o.game / "maindata")) {
        std::cerr << "bench-query: no game in " << std::quoted(orv::PathToUtf8(o.game))
                  << " (build the target samplegame-full)\n";
        return 2;
    }
    try {
        return Bench(o);
    } catch (const orv::Error& e) {
        std::cerr << "bench-query: " << e.Report() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "bench-query: " << e.what() << "\n";
    }
    return 1;
}
