// Getting the game's files out of its archives with the outside extractor.
#include <array>
#include <string_view>
#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/save_file.h"
#include "platform/process.h"
#include "prep/common.h"
#include "prep/steps.h"

namespace orv::prep {

namespace {

// The archives that hold assets.xml and texts_german.xml, in the order they are read: a file
// from a later archive replaces the one from an earlier, as in the game.
constexpr std::array<std::string_view, 4> kMainArchives = {"data24.rda", "data25.rda", "data26.rda",
                                                           "data27.rda"};

std::string WithoutFinalSeparator(const fs::path& folder) {
    std::string s = folder.string();
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

// The extractor runs with the bin folder as its current folder; one that is not there is an
// error of the whole pass, not of each run.
void RequireBinFolder(const Folders& f) {
    std::error_code ec;
    if (!fs::is_directory(f.bin, ec))
        Fail(kFileError, "Das Verzeichnis \"" + f.bin.string() + "\" existiert nicht.");
}

// One extractor run per archive that exists; the gauge and the step text name the archive
// once its run has ended.
template <class Names>
void ExtractionPass(PrepContext& ctx, const Names& archives, const std::string& filter,
                    std::string_view text, int gaugeStep) {
    const Folders& f = ctx.folders();
    for (const auto& name : archives) {
        const fs::path archive = In(f.mainData, name);
        std::error_code ec;
        if (!fs::is_regular_file(archive, ec)) continue;
        RunAndWait(ctx, ExtractorProgram(f), ExtractorArguments(f, filter, archive.filename().string()), f.bin);
        ctx.AddGauge(gaugeStep);
        ctx.Progress(std::string(text) + std::string(name));
    }
}

void CopyIfThere(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (fs::is_regular_file(from, ec)) CopyFileAtomic(from, to);
}

// The textures of a folder and of its direct subfolders, one level down and no deeper.
void CollectTextures(const fs::path& source, const fs::path& staging) {
    const auto subfolders = ListByMask(source, "*", Entries::Folders);
    CopyByMask(source / "*.dds", staging);
    for (const auto& sub : subfolders) CopyByMask(source / sub / "*.dds", staging);
}

}  // namespace

fs::path ExtractorProgram(const Folders& folders) {
#ifdef _WIN32
    return folders.bin / "extract.exe";
#else
    return folders.bin / "extract";
#endif
}

std::vector<std::string> ExtractorArguments(const Folders& folders, const std::string& filter,
                                            const std::string& archive) {
    return {"-f", filter, "-o", "-Q", "-R", (folders.bin / "cb7.bms").string(),
            (folders.mainData / archive).string(), WithoutFinalSeparator(folders.temp)};
}

std::string ExtractorParameterText(const Folders& folders, const std::string& filter,
                                   const std::string& archive) {
    const auto a = ExtractorArguments(folders, filter, archive);
    return "-f \"" + a[1] + "\" -o -Q -R \"" + a[5] + "\" \"" + a[6] + "\" \"" + a[7] + "\"";
}

bool RunAndWait(PrepContext& ctx, const fs::path& program, const std::vector<std::string>& args,
                const fs::path& workingDir) {
    const auto result = platform::RunAndWait(program, args, workingDir, [&ctx] { ctx.Pump(); });
    if (!result.started) ctx.ReportStartFailure(program.string(), result.error);
    return result.started;
}

bool GetMainDataFromGame(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    const bool ok = Guarded(ctx, "GetMainDataFromGame", [&] {
        RequireBinFolder(f);
        ExtractionPass(ctx, kMainArchives, kAssetsFilter, "Extrahiere assets.xml in ", 3);
        ExtractionPass(ctx, kMainArchives, kTextsFilter, "Extrahiere texts_german.xml in ", 3);
    });
    // Files that an earlier run left in the temp folder are taken even when this one failed.
    CopyIfThere(ResolveIgnoringCase(f.temp, "data/config/export/main/asset/assets.xml"), In(f.org, "assets.xml"));
    CopyIfThere(ResolveIgnoringCase(f.temp, "data/config/gui/texts_german.xml"), In(f.org, "texts_german.xml"));
    return ok;
}

bool CreateIconFiles(PrepContext& ctx) {
    const Folders& f = ctx.folders();
    return Guarded(ctx, "CreateIconFiles", [&] {
        const auto archives = ListByMask(f.mainData, "data*.rda", Entries::Both);
        RequireBinFolder(f);
        ExtractionPass(ctx, archives, kIcons3dFilter, "Extrahiere 3D Icons in ", 1);
        ExtractionPass(ctx, archives, kIcons2dFilter, "Extrahiere 2D Icons in ", 1);
        fs::create_directories(f.iconStaging);
        CollectTextures(ResolveIgnoringCase(f.temp, "data/ui/2kimages/main/3dicons"), f.iconStaging);
        CollectTextures(ResolveIgnoringCase(f.temp, "data/ui/2kimages/main/icons"), f.iconStaging);
    });
}

}  // namespace orv::prep
