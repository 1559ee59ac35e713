#include "tools/samplegame/game_writer.h"

#include <algorithm>
#include <system_error>

#include "base/error.h"
#include "base/path_text.h"
#include "rda/filter.h"

namespace orv::samplegame {
namespace {

namespace fs = std::filesystem;

void MakeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Fail(kFileError, "cannot create \"" + PathToUtf8(folder) + "\": " + ec.message());
}

bool IsArchiveName(const std::string& name) {
    return rda::MatchesFilter(name, "data*.rda") && name.find_first_of("/\\") == std::string::npos;
}

void RemoveLeftovers(const fs::path& maindata, const GamePlan& plan) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(maindata, ec)) {
        const std::string name = PathToUtf8(entry.path().filename());
        const bool planned = std::any_of(plan.Archives().begin(), plan.Archives().end(),
                                         [&](const ArchiveSpec& a) { return a.name == name; });
        if (!planned && IsArchiveName(name) && entry.is_regular_file()) fs::remove(entry.path(), ec);
    }
}

std::vector<const ArchiveSpec*> InNaturalOrder(const GamePlan& plan) {
    std::vector<const ArchiveSpec*> order;
    for (const ArchiveSpec& a : plan.Archives()) order.push_back(&a);
    std::sort(order.begin(), order.end(),
              [](const ArchiveSpec* a, const ArchiveSpec* b) { return rda::NaturalLess(a->name, b->name); });
    return order;
}

}  // namespace

std::vector<WrittenArchive> WriteGame(const fs::path& outDir, const GamePlan& plan, const FileVersion& version) {
    WriteGameProgram(outDir, version);
    const fs::path maindata = outDir / "maindata";
    MakeFolder(maindata);
    RemoveLeftovers(maindata, plan);
    std::vector<WrittenArchive> written;
    for (const ArchiveSpec* archive : InNaturalOrder(plan)) {
        if (!IsArchiveName(archive->name)) Fail(kFileError, "\"" + archive->name + "\" is no archive name");
        const fs::path target = maindata / archive->name;
        rda::WriteArchive(target, archive->blocks);
        written.push_back({archive->name, fs::file_size(target)});
    }
    return written;
}

}  // namespace orv::samplegame
