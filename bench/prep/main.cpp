// bench-prep [GAME] [--keep]
//
// Runs the whole preparation run over a game folder (the full-size sample game unless given)
// into a temporary working root and prints each step's wall time and the run's peak resident
// memory. Then, in the same process, it measures the floor: what any run must do at least,
// namely inflate the archive entries the run needs (the current assets.xml and
// texts_german.xml, and every icon texture the icon filters select) into memory and parse the
// two XML files once with pugixml. It prints the run against the floor and the peak memory
// against the size of assets.xml. The goals: the run within 3 × the floor, and its peak
// resident memory within 2.5 × the size of assets.xml.
//
// The floor is measured after the run on purpose: the run's peak memory is read before the
// floor's large buffers exist.
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/path_text.h"
#include "platform/folders.h"
#include "platform/resource_use.h"
#include "platform/roots.h"
#include "platform/tools_install.h"
#include "prep/file_ops.h"
#include "prep/run.h"
#include "prep/steps.h"
#include "rda/archive.h"
#include "rda/filter.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
namespace platform = orv::platform;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

double MiB(double bytes) { return bytes / (1024.0 * 1024.0); }

// Times the steps as the run announces them.
class StepClock : public orv::prep::Observer {
public:
    struct Step {
        std::string name;
        Clock::time_point start;
        double cpu = 0;
        double peak = 0;  // the process's high-water mark when the step ended
        double rss = 0;   // resident memory when the step ended
    };
    void StepStarted(std::string_view step) override {
        Finish();
        steps_.push_back({std::string(step), Clock::now(), platform::UsedCpuTimes().self});
    }
    // Notes the memory figures of the step that has just ended.
    void Finish() {
        if (steps_.empty() || steps_.back().peak != 0) return;
        steps_.back().peak = platform::PeakResidentBytes();
        steps_.back().rss = platform::ResidentBytes();
    }
    void StepFailure(const std::string& kind, const std::string& message) override {
        std::cerr << "step failure: " << kind << message << "\n";
    }
    void RunBroken(const std::string& kind, const std::string& message) override {
        std::cerr << "run broken: " << kind << message << "\n";
    }
    const std::vector<Step>& Steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

// --- The floor ----------------------------------------------------------------------------

// The archives in the order the run reads them; the last one holding a file gives it.
std::vector<fs::path> GameArchives(const fs::path& mainData) {
    std::vector<fs::path> archives;
    for (const std::string& name : orv::prep::ListByMask(mainData, "data*.rda", orv::prep::Entries::Files))
        archives.push_back(mainData / name);
    return archives;
}

struct Floor {
    double inflateXml = 0, inflateIcons = 0, parseAssets = 0, parseTexts = 0;
    std::uint64_t assetsBytes = 0, textsBytes = 0, iconBytes = 0;
    std::size_t icons = 0;
    double Total() const { return inflateXml + inflateIcons + parseAssets + parseTexts; }
};

std::string Inflate(orv::rda::Archive& archive, const orv::rda::Entry& entry) {
    std::string bytes;
    bytes.reserve(entry.size);
    archive.Extract(entry, [&](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

// The current copy of `inner`: from the last of the four main archives that holds it.
std::string InflateCurrent(const std::vector<fs::path>& archives, std::string_view inner) {
    std::string bytes;
    for (const fs::path& path : archives) {
        const std::string name = orv::PathToUtf8(path.filename());
        if (name != "data24.rda" && name != "data25.rda" && name != "data26.rda" && name != "data27.rda") continue;
        orv::rda::Archive archive(path);
        if (const orv::rda::Entry* e = archive.Find(inner)) bytes = Inflate(archive, *e);
    }
    return bytes;
}

double ParseOnce(std::string& bytes) {
    const auto start = Clock::now();
    pugi::xml_document doc;
    const auto result = doc.load_buffer_inplace(bytes.data(), bytes.size(), pugi::parse_default);
    if (!result) std::cerr << "floor: parse failed: " << result.description() << "\n";
    return Seconds(start, Clock::now());
}

Floor MeasureFloor(const fs::path& mainData) {
    Floor floor;
    const auto archives = GameArchives(mainData);
    auto start = Clock::now();
    std::string assets = InflateCurrent(archives, "data/config/export/main/asset/assets.xml");
    std::string texts = InflateCurrent(archives, "data/config/gui/texts_german.xml");
    floor.inflateXml = Seconds(start, Clock::now());
    floor.assetsBytes = assets.size();
    floor.textsBytes = texts.size();

    start = Clock::now();
    for (const fs::path& path : archives) {
        orv::rda::Archive archive(path);
        for (const orv::rda::Entry& e : archive.Entries()) {
            if (!orv::rda::MatchesFilter(e.path, orv::prep::kIcons3dFilter) &&
                !orv::rda::MatchesFilter(e.path, orv::prep::kIcons2dFilter))
                continue;
            floor.iconBytes += Inflate(archive, e).size();
            ++floor.icons;
        }
    }
    floor.inflateIcons = Seconds(start, Clock::now());

    floor.parseAssets = ParseOnce(assets);
    floor.parseTexts = ParseOnce(texts);
    return floor;
}

// --- The run ------------------------------------------------------------------------------

void PrintSteps(const StepClock& clock, Clock::time_point end, double endCpu) {
    const auto& steps = clock.Steps();
    std::printf("%-30s %9s %9s %10s %10s\n", "step", "wall s", "cpu s", "peak MiB", "after MiB");
    for (size_t i = 0; i < steps.size(); ++i) {
        const bool last = i + 1 == steps.size();
        const auto to = last ? end : steps[i + 1].start;
        const double cpuTo = last ? endCpu : steps[i + 1].cpu;
        std::printf("%-30s %9.3f %9.3f %10.1f %10.1f\n", steps[i].name.c_str(), Seconds(steps[i].start, to),
                    cpuTo - steps[i].cpu, MiB(steps[i].peak), MiB(steps[i].rss));
    }
}

struct RunFigures {
    orv::prep::RunResult result;
    double wall = 0;
    platform::CpuTimes cpu;  // of the run alone
    platform::PeakMemory peak;
};

RunFigures MeasureRun(orv::prep::PrepContext& ctx, StepClock& clock) {
    RunFigures f;
    const platform::CpuTimes cpu0 = platform::UsedCpuTimes();
    const auto start = Clock::now();
    f.result = orv::prep::PreparationRun(ctx);
    const auto end = Clock::now();
    const platform::CpuTimes cpu1 = platform::UsedCpuTimes();
    clock.Finish();
    f.peak = platform::UsedPeakMemory();
    f.wall = Seconds(start, end);
    f.cpu = {cpu1.self - cpu0.self, cpu1.children - cpu0.children};
    PrintSteps(clock, end, cpu1.self);
    return f;
}

void PrintRun(const RunFigures& run) {
    std::printf("%-30s %9.3f %9.3f  (extractor processes: %.3f s cpu)\n", "whole run", run.wall, run.cpu.self,
                run.cpu.children);
    std::printf("run %s, %zu failure(s), %zu missing texture(s), %zu unconverted\n\n",
                run.result.completed ? "completed" : "BROKEN", run.result.failures.size(),
                run.result.missingTextures.size(), run.result.unconverted.size());
}

void PrintFloor(const Floor& floor, double cpu, const platform::PeakMemory& peak) {
    std::printf(
        "floor: inflate assets.xml + texts_german.xml %.3f s, inflate %zu icon textures (%.1f MiB) %.3f s,\n"
        "       parse assets.xml %.3f s, parse texts_german.xml %.3f s; total %.3f s, cpu %.3f s (peak %.1f MiB)\n\n",
        floor.inflateXml, floor.icons, MiB(floor.iconBytes), floor.inflateIcons, floor.parseAssets, floor.parseTexts,
        floor.Total(), cpu, MiB(peak.hwm));
}

void PrintGoals(const RunFigures& run, const Floor& floor, double floorCpu) {
    const double assets = double(floor.assetsBytes);
    std::printf("assets.xml %.1f MiB, texts_german.xml %.1f MiB\n", MiB(assets), MiB(floor.textsBytes));
    std::printf("peak resident memory of the run: VmHWM %.1f MiB, ru_maxrss %.1f MiB\n", MiB(run.peak.hwm),
                MiB(run.peak.maxrss));
    std::printf("run / floor in processor time (extractor included)  %.2f\n",
                (run.cpu.self + run.cpu.children) / floorCpu);
    const double timeRatio = run.wall / floor.Total();
    const double memRatio = std::max(run.peak.maxrss, run.peak.hwm) / assets;
    std::printf("run / floor            %6.2f  (goal <= 3.00) %s\n", timeRatio, timeRatio <= 3.0 ? "ok" : "MISSED");
    std::printf("peak RSS / assets.xml  %6.2f  (goal <= 2.50) %s\n", memRatio, memRatio <= 2.5 ? "ok" : "MISSED");
}

int Bench(const fs::path& game, bool keep) {
    orv::test::ScratchFolder scratch{"orvelin-bench-prep"};
    const fs::path& root = scratch.Path();
    const auto folders = orv::prep::Folders::Of(orv::platform::MakeFolders(root / "Orvelin", game));
    if (!orv::platform::InstallTools(folders.bin, orv::platform::RootsOfThisProgram().toolDirs))
        orv::Fail(orv::kFileError, "the extractor is not built beside the programs");

    std::printf("preparation run over %s\n\n", orv::PathToUtf8(folders.game).c_str());
    StepClock clock;
    orv::prep::PrepContext ctx(folders, &clock);
    const RunFigures run = MeasureRun(ctx, clock);
    PrintRun(run);

    // The floor's own peak; the run's figures were read before, as ru_maxrss follows the restart.
    platform::RestartPeakMemory();
    const double cpu0 = platform::UsedCpuTimes().self;
    const Floor floor = MeasureFloor(folders.mainData);
    const double floorCpu = platform::UsedCpuTimes().self - cpu0;
    PrintFloor(floor, floorCpu, platform::UsedPeakMemory());
    PrintGoals(run, floor, floorCpu);

    if (keep) {
        scratch.Keep();
        std::printf("\nworking root kept: %s\n", orv::PathToUtf8(root).c_str());
    }
    return run.result.completed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path game = ORVELIN_SAMPLEGAME_FULL_DIR;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--keep")
            keep = true;
        else if (!arg.empty() && arg[0] != '-')
            game = arg;
        else {
            std::cerr << "usage: bench-prep [GAME] [--keep]\n";
            return 2;
        }
    }
    if (!fs::is_directory(orv::platform::MakeFolders({}, game).MainDataFolder)) {
        std::cerr << "bench-prep: no game in " << std::quoted(orv::PathToUtf8(game))
                  << " (build the target samplegame-full)\n";
        return 2;
    }
    try {
        return Bench(game, keep);
    } catch (const orv::Error& e) {
        std::cerr << "bench-prep: " << e.Report() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "bench-prep: " << e.what() << "\n";
    }
    return 1;
}
