// Getting the game's files out of its archives with the outside extractor.
#include <array>
#include <string_view>
#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "base/save_file.h"
#include "base/text.h"
#include "dataset/languages.h"
#include "platform/process.h"
#include "platform/tools_install.h"
#include "prep/detail/common.h"
#include "prep/steps.h"

namespace orv::prep {

namespace {

// The archives that hold assets.xml and texts_german.xml, in the order they are read: a file
// from a later archive replaces the one from an earlier, as in the game.
constexpr std::array<std::string_view, 4> kMainArchives = {"data24.rda", "data25.rda", "data26.rda", "data27.rda"};

std::string WithoutFinalSeparator(const fs::path& folder) {
    std::string s = PathToUtf8(folder);
    while (s.size() > 1 && (s.back() == '/' || s.back() == '\\')) s.pop_back();
    return s;
}

// The extractor runs with the bin folder as its current folder; one that is not there is an
// error of the whole pass, not of each run.
void RequireBinFolder(const Folders& f) {
    std::error_code ec;
    if (!fs::is_directory(f.bin, ec))
        Fail(kFileError, FillIn(Tr("Messages", "Das Verzeichnis \"%1\" existiert nicht."), {PathToUtf8(f.bin)}));
}

// Why an extractor run gave nothing: its own message without its name in front, or how it ended.
std::string ExtractorTrouble(const platform::RunResult& run, const fs::path& program) {
    if (!run.started)
        return FillIn(Tr("Messages", "Das Programm \"%1\" kann nicht gestartet werden: %2"),
                      {PathToUtf8(program), run.error});
    if (run.signal != 0)
        return FillIn(Tr("Messages", "Das Programm wurde mit dem Signal %1 beendet."), {std::to_string(run.signal)});
    // The extractor names itself without the ".exe" that its file has on Windows.
    const std::string prefix = PathToUtf8(program.stem()) + ": ";
    if (run.message.rfind(prefix, 0) == 0) return run.message.substr(prefix.size());
    if (!run.message.empty()) return run.message;
    return FillIn(Tr("Messages", "Das Programm endete mit dem Code %1."), {std::to_string(run.exitCode)});
}

// One extractor run per archive that exists; the gauge and the step text name the archive
// once its run has ended. A run that fails is the step's failure, reported once per archive;
// the pass goes on with the next archive. False when a run failed. `text` is a step text marked
// with TrNoop whose %1 is the archive.
template <class Names>
bool ExtractionPass(PrepContext& ctx, std::string_view step, const Names& archives, const std::string& filter,
                    const char* text, int gaugeStep) {
    const Folders& f = ctx.folders();
    bool allRead = true;
    for (const auto& name : archives) {
        const fs::path archive = In(f.mainData, name);
        std::error_code ec;
        if (!fs::is_regular_file(archive, ec)) continue;
        const fs::path program = ExtractorProgram(f);
        const std::string file = PathToUtf8(archive.filename());
        const platform::RunResult run = RunAndWait(ctx, program, ExtractorArguments(f, filter, file), f.bin);
        if (!run.Succeeded()) {
            allRead = false;
            // An extractor that does not start says nothing about the archive. PlayerText finds the
            // archive's name in this sentence.
            ctx.ReportArchiveFailure(step, file,
                                     FillIn(Tr("Messages", "Das Archiv %1 konnte nicht gelesen werden: %2"),
                                            {file, ExtractorTrouble(run, program)}),
                                     run.started ? kArchiveError : kToolError);
        }
        ctx.AddGauge(gaugeStep);
        ctx.Progress(FillIn(Tr("Preparation", text), {std::string_view(name)}));
    }
    return allRead;
}

void CopyIfThere(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (fs::is_regular_file(from, ec)) CopyFileAtomic(from, to);
}

// The texts of every language we know, as texts_<language>.xml in lower case: German for the
// data set, the others for its further pools.
void CopyTextsOfEveryLanguage(const fs::path& gui, const fs::path& org) {
    constexpr std::string_view kPrefix = "texts_", kSuffix = ".xml";
    for (const std::string& name : ListByMask(gui, "texts_*.xml", Entries::Files)) {
        const std::string word = ToLowerAscii(name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size()));
        if (dataset::LanguageOfGameWord(word))
            CopyFileAtomic(gui / PathFromUtf8(name), In(org, std::string(kPrefix) + word + std::string(kSuffix)));
    }
}

// The textures of a folder and of its direct subfolders, one level down and no deeper.
void CollectTextures(const fs::path& source, const fs::path& staging) {
    const auto subfolders = ListByMask(source, "*", Entries::Folders);
    CopyByMask(source / "*.dds", staging);
    for (const auto& sub : subfolders) CopyByMask(source / sub / "*.dds", staging);
}

}  // namespace

fs::path ExtractorProgram(const Folders& folders) { return folders.bin / platform::kExtractorFile; }

std::vector<std::string> ExtractorArguments(const Folders& folders, const std::string& filter,
                                            const std::string& archive) {
    return {"-f",
            filter,
            "-o",
            "-Q",
            "-R",
            PathToUtf8(folders.bin / "cb7.bms"),
            PathToUtf8(folders.mainData / archive),
            WithoutFinalSeparator(folders.temp)};
}

std::string ExtractorParameterText(const Folders& folders, const std::string& filter, const std::string& archive) {
    const auto a = ExtractorArguments(folders, filter, archive);
    return "-f \"" + a[1] + "\" -o -Q -R \"" + a[5] + "\" \"" + a[6] + "\" \"" + a[7] + "\"";
}

platform::RunResult RunAndWait(PrepContext& ctx, const fs::path& program, const std::vector<std::string>& args,
                               const fs::path& workingDir) {
    return platform::RunAndWait(program, args, workingDir, [&ctx] { ctx.Pump(); });
}

bool GetMainDataFromGame(PrepContext& ctx) {
    constexpr const char* kStep = "GetMainDataFromGame";
    const Folders& f = ctx.folders();
    bool allRead = true;
    const bool ok = Guarded(ctx, kStep, [&] {
        RequireBinFolder(f);
        allRead = ExtractionPass(ctx, kStep, kMainArchives, kAssetsFilter,
                                 TrNoop("Preparation", "Extrahiere assets.xml in %1"), 3);
        allRead = ExtractionPass(ctx, kStep, kMainArchives, kTextsFilter,
                                 TrNoop("Preparation", "Extrahiere texts_german.xml in %1"), 3) &&
                  allRead;
    });
    // Files that an earlier run left in the temp folder are taken even when this one failed.
    CopyIfThere(ResolveIgnoringCase(f.temp, "data/config/export/main/asset/assets.xml"), In(f.org, "assets.xml"));
    CopyTextsOfEveryLanguage(ResolveIgnoringCase(f.temp, "data/config/gui"), f.org);
    return ok && allRead;
}

bool CreateIconFiles(PrepContext& ctx) {
    constexpr const char* kStep = "CreateIconFiles";
    const Folders& f = ctx.folders();
    bool allRead = true;
    return Guarded(ctx, kStep,
                   [&] {
                       const auto archives = ListByMask(f.mainData, "data*.rda", Entries::Both);
                       RequireBinFolder(f);
                       allRead = ExtractionPass(ctx, kStep, archives, kIcons3dFilter,
                                                TrNoop("Preparation", "Extrahiere 3D Icons in %1"), 1);
                       allRead = ExtractionPass(ctx, kStep, archives, kIcons2dFilter,
                                                TrNoop("Preparation", "Extrahiere 2D Icons in %1"), 1) &&
                                 allRead;
                       fs::create_directories(f.iconStaging);
                       CollectTextures(ResolveIgnoringCase(f.temp, "data/ui/2kimages/main/3dicons"), f.iconStaging);
                       CollectTextures(ResolveIgnoringCase(f.temp, "data/ui/2kimages/main/icons"), f.iconStaging);
                   }) &&
           allRead;
}

}  // namespace orv::prep
