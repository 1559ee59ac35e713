#include "prep/run.h"

#include <system_error>

#include "base/save_file.h"
#include "dataset/origin.h"
#include "platform/process.h"
#include "prep/file_ops.h"
#include "prep/steps.h"

namespace orv::prep {

namespace {

// One step of the run: when `text` is set, the gauge advances by one and shows it first.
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
    platform::KillByExeName(ExtractorProgram(c.folders()).filename().string());
}

constexpr RunStep kSteps[] = {
    {"GetMainDataFromGame", nullptr, [](PrepContext& c) {
         GetMainDataFromGame(c);
         AfterExtraction(c);
     }},
    {"ExtractMainDataFromAssetsXML", nullptr, [](PrepContext& c) {
         ExtractMainDataFromAssetsXML(c);
         AfterExtraction(c);
     }},
    {"CreateIconFiles", nullptr, [](PrepContext& c) {
         CreateIconFiles(c);
         AfterExtraction(c);
     }},
    {"LoadAssets", "Extrahiere 3rd_Party.xml", [](PrepContext& c) { c.Assets(); }},
    {"CreateCrafterProfile", nullptr, [](PrepContext& c) { CreateCrafterProfile(c); }},
    {"CreateCraftableItemAssets", "Erzeuge CraftableItems.xml", [](PrepContext& c) { CreateCraftableItemAssets(c); }},
    {"CreateShortItemList", nullptr, [](PrepContext& c) { CreateShortItemList(c); }},
    // Unchanged since the last load, assets.xml is not parsed again.
    {"LoadAssets", "Extrahiere Buffelements to NPCFullItemAssets.xml", [](PrepContext& c) { c.Assets(); }},
    {"CreateBuffList", nullptr, CreateBuffList},
    {"CopyTheIcons", "Kopiere Icondateien", CopyTheIcons},
    {"ConvertTheImages", "Konvertiere Icondateien", ConvertTheImages},
    {"CollectTextGuids", "Erzeuge reduzierte Lokalisierungsdatei.xml", CollectTextGuids},
    // The German texts are not read after this; their memory goes back at once.
    {"CreateGermanPool", "Erzeuge Pfadstrukturen", [](PrepContext& c) {
         CreateGermanPool(c);
         c.ReleaseTexts();
     }},
};

void CreateWorkFolders(const Folders& f) {
    for (const fs::path& folder : {f.xml, f.org, f.icon, f.temp}) fs::create_directories(folder);
}

// Temporary files of saves that a killed run never finished.
void RemoveLeftovers(const Folders& f) {
    RemoveTemporaries(f.xml.parent_path(), /*recursive=*/true);
    RemoveTemporaries(f.iconStaging, /*recursive=*/false);
}

void RemoveWork(const Folders& f) {
    std::error_code ec;
    fs::remove_all(f.org, ec);
    fs::remove_all(f.temp, ec);
    DeleteByMask(f.icon, "*.dds");
}

}  // namespace

RunResult PreparationRun(PrepContext& ctx, const RunOptions& options) {
    RunResult result;
    const char* step = "PreparationRun";
    try {
        // The run writes some thousand files; they reach the disk together, not one by one.
        const DeferredFlush together;
        RemoveLeftovers(ctx.folders());
        CreateWorkFolders(ctx.folders());
        ctx.SetGauge(2);
        for (const RunStep& s : kSteps) {
            step = s.name;
            ctx.observer().StepStarted(step);
            if (s.text) {
                ctx.AddGauge(1);
                ctx.Progress(s.text);
            }
            s.run(ctx);
        }
        step = "PreparationRun";
        ctx.observer().StepStarted("RemoveWork");
        ctx.SetGauge(100);
        ctx.Progress("Prozessabschluss");
        if (!options.keepWork) RemoveWork(ctx.folders());
        SyncFileSystem(ctx.folders().xml);
        step = "MarkDataFromGame";
        if (ctx.Failures().empty()) dataset::WriteGameOrigin(ctx.folders().xml, {});
        result.completed = true;
    } catch (const std::exception& e) {
        const ErrorParts parts = PartsOf(e);
        ctx.ReportRunBroken(step, parts.kind, parts.message);
    }
    result.failures = ctx.Failures();
    result.missingTextures = ctx.MissingTextureList();
    result.unconverted = ctx.Unconverted();
    return result;
}

}  // namespace orv::prep
