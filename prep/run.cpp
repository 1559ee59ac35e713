#include "prep/run.h"

#include <ctime>
#include <string>
#include <system_error>

#include "base/error.h"
#include "base/path_text.h"
#include "base/pause_point.h"
#include "base/program_text.h"
#include "base/save_file.h"
#include "dataset/origin.h"
#include "dataset/sets.h"
#include "platform/data_set_lock.h"
#include "platform/game_version.h"
#include "platform/process.h"
#include "prep/file_ops.h"
#include "prep/steps.h"

namespace orv::prep {

namespace {

// One step of the run: when `text` is set, the gauge advances by one and shows it first (in the
// program's language; the table holds the German text, marked for the translation tools).
struct RunStep {
    const char* name;
    const char* text;
    void (*run)(PrepContext&);
};

// After each extraction step: let pending events run, as the window expects, then end any
// extractor that we started and that is still running (one that was left behind must not keep
// writing into the temp folder while the next step reads it). Only our own processes are
// ended; a program of the same name that the user runs elsewhere is left alone.
void AfterExtraction(PrepContext& c) {
    c.Pump();
    platform::KillByExeName(PathToUtf8(ExtractorProgram(c.folders()).filename()));
}

constexpr RunStep kSteps[] = {
    {"GetMainDataFromGame", nullptr,
     [](PrepContext& c) {
         GetMainDataFromGame(c);
         AfterExtraction(c);
     }},
    {"ExtractMainDataFromAssetsXML", nullptr,
     [](PrepContext& c) {
         ExtractMainDataFromAssetsXML(c);
         AfterExtraction(c);
     }},
    {"CreateIconFiles", nullptr,
     [](PrepContext& c) {
         CreateIconFiles(c);
         AfterExtraction(c);
     }},
    {"LoadAssets", TrNoop("Preparation", "Extrahiere 3rd_Party.xml"), [](PrepContext& c) { c.Assets(); }},
    {"CreateCrafterProfile", nullptr, [](PrepContext& c) { CreateCrafterProfile(c); }},
    {"CreateCraftableItemAssets", TrNoop("Preparation", "Erzeuge CraftableItems.xml"),
     [](PrepContext& c) { CreateCraftableItemAssets(c); }},
    {"CreateShortItemList", nullptr, [](PrepContext& c) { CreateShortItemList(c); }},
    // Unchanged since the last load, assets.xml is not parsed again.
    {"LoadAssets", TrNoop("Preparation", "Extrahiere Buffelements to NPCFullItemAssets.xml"),
     [](PrepContext& c) { c.Assets(); }},
    {"CreateBuffList", nullptr, CreateBuffList},
    {"CopyTheIcons", TrNoop("Preparation", "Kopiere Icondateien"), CopyTheIcons},
    {"ConvertTheImages", TrNoop("Preparation", "Konvertiere Icondateien"), ConvertTheImages},
    {"CollectTextGuids", TrNoop("Preparation", "Erzeuge reduzierte Lokalisierungsdatei.xml"), CollectTextGuids},
    // The German texts are not read after this; their memory goes back at once.
    {"CreateGermanPool", TrNoop("Preparation", "Erzeuge Pfadstrukturen"),
     [](PrepContext& c) {
         CreateGermanPool(c);
         c.ReleaseTexts();
     }},
    {"CreateLanguagePools", nullptr, CreateLanguagePools},
};

// The data set of this working root is changed by one program at a time.
constexpr const char* kHeldElsewhere = TrNoop("Messages",
                                              "Die Daten dieses Programmordners werden gerade von einem anderen "
                                              "Programm vorbereitet; die Datenvorbereitung wurde nicht begonnen.");

// What a killed run or start left is put right before this run builds on it: an interrupted
// swap is finished, an unfinished staging set and temporary files are removed.
void Repair(const Folders& f) {
    dataset::RepairDataSet(f.data);
    RemoveTemporaries(f.iconStaging, /*recursive=*/false);
}

void CreateWorkFolders(const Folders& f) {
    for (const fs::path& folder : {f.org, f.temp}) fs::create_directories(folder);
}

void RemoveWork(const Folders& f) {
    std::error_code ec;
    fs::remove_all(f.org, ec);
    fs::remove_all(f.temp, ec);
    DeleteByMask(f.icon, "*.dds");
}

// When the set was made and from which game version.
dataset::DataSetStamp Stamp(const Folders& f) {
    return {dataset::StampTime(std::time(nullptr)), platform::ReadGameVersion(f.game)};
}

// The steps in their order, each with its gauge value and text, into the staging set.
void RunSteps(PrepContext& ctx, const char*& step) {
    for (const RunStep& s : kSteps) {
        step = s.name;
        ctx.observer().StepStarted(step);
        PausePoint(std::string("step:") + step);
        if (s.text) {
            ctx.AddGauge(1);
            ctx.Progress(Tr("Preparation", s.text));
        }
        s.run(ctx);
    }
}

// The new set in place of the current one, when every step went through; the current one
// becomes the previous set when it came from a game.
void Publish(PrepContext& ctx, const Folders& live, const char*& step) {
    step = "SwapIn";
    ctx.observer().StepStarted(step);
    PausePoint("step:SwapIn");
    dataset::WriteGameOrigin(ctx.folders().xml, Stamp(live));
    dataset::SwapIn(live.data, dataset::Replaced::KeptIfFromGame);
}

}  // namespace

RunResult PreparationRun(PrepContext& ctx, const RunOptions& options) {
    RunResult result;
    const Folders live = ctx.folders();
    const char* step = "PreparationRun";
    std::error_code ec;
    fs::create_directories(live.data, ec);
    const platform::DataSetLock lock(live.data);
    try {
        if (!lock.Held()) Fail(kFileError, Tr("Messages", kHeldElsewhere));
        Repair(live);
        ctx.UseSet(dataset::BeginStaging(live.data));
        ctx.HoldItemStore();
        {
            // The run writes some thousand files; they reach the disk together, before the swap.
            const DeferredFlush together;
            CreateWorkFolders(ctx.folders());
            ctx.SetGauge(2);
            RunSteps(ctx, step);
            step = "PreparationRun";
            ctx.observer().StepStarted("RemoveWork");
            PausePoint("step:RemoveWork");
            ctx.SetGauge(100);
            ctx.Progress(Tr("Preparation", "Prozessabschluss"));
            if (!options.keepWork) RemoveWork(ctx.folders());
        }
        if (ctx.Failures().empty()) {
            Publish(ctx, live, step);
            result.replaced = true;
        } else if (!options.keepWork) {
            dataset::DiscardStaging(live.data);
        }
        result.completed = true;
    } catch (const std::exception& e) {
        const ErrorParts parts = PartsOf(e);
        ctx.ReportRunBroken(step, parts.kind, parts.message);
        if (!options.keepWork && lock.Held()) dataset::DiscardStaging(live.data);  // a swap under way keeps it
    }
    ctx.UseSet({live.xml, live.icon});
    ctx.DropItemStore();
    result.failures = ctx.Failures();
    result.missingTextures = ctx.MissingTextureList();
    result.unconverted = ctx.Unconverted();
    return result;
}

std::vector<std::string> RunSummary(const RunResult& result) {
    std::vector<std::string> lines;
    if (!result.Succeeded()) {
        lines.push_back(
            Tr("Messages", "Die Datenvorbereitung ist fehlgeschlagen; die bisherigen Daten bleiben unverändert."));
        for (const Failure& failure : result.failures) lines.push_back(failure.PlayerText());
    }
    if (!result.unconverted.empty()) {
        lines.push_back(
            Tr("Messages", "Diese Icons konnten nicht umgewandelt werden; ihre Gegenstände zeigen kein Bild:"));
        lines.insert(lines.end(), result.unconverted.begin(), result.unconverted.end());
    }
    return lines;
}

}  // namespace orv::prep
