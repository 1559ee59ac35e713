#include "tools/extract/extract.h"

#include <algorithm>
#include <system_error>

#include "base/error.h"
#include "base/path_text.h"
#include "base/pause_point.h"
#include "base/save_file.h"
#include "rda/archive.h"
#include "rda/filter.h"
#include "tools/extract/command_line.h"
#include "tools/extract/script.h"
#include "tools/extract/target_path.h"

namespace orv::extract {

namespace {

// One line per failure: control characters from inner paths must not break it up.
void Report(std::ostream& err, std::string message) {
    for (char& c : message)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    err << "extract: " << message << '\n';
}

// The matching entries in the order they lie in the archive: one pass over the disk, and the
// blob of a memory-resident block is decoded once for all its files.
std::vector<const rda::Entry*> Matching(const rda::Archive& archive, const std::string& filter) {
    std::vector<const rda::Entry*> wanted;
    for (const rda::Entry& entry : archive.Entries())
        if (rda::MatchesFilter(entry.path, filter)) wanted.push_back(&entry);
    std::stable_sort(wanted.begin(), wanted.end(), [](const rda::Entry* a, const rda::Entry* b) {
        return a->block != b->block ? a->block < b->block : a->offset < b->offset;
    });
    return wanted;
}

// Writes one entry; returns false after reporting why it could not be written.
bool WriteEntry(rda::Archive& archive, const rda::Entry& entry, const Options& options, std::ostream& err) {
    const auto target = TargetPath(options.outdir, entry.path);
    if (!target) {
        Report(err, "\"" + entry.path + "\" liegt außerhalb des Zielordners und wird nicht geschrieben.");
        return false;
    }
    try {
        std::filesystem::create_directories(target->parent_path());
        archive.ExtractToFile(entry, *target);
        return true;
    } catch (const Error& e) {
        Report(err, e.what());
    } catch (const std::filesystem::filesystem_error&) {
        Report(err, "Der Ordner für \"" + PathToUtf8(*target) + "\" kann nicht angelegt werden.");
    }
    return false;
}

int ExtractMatching(const Options& options, std::ostream& err) {
    PausePoint("extract:" + PathToUtf8(options.archive.filename()));
    rda::Archive archive(options.archive);
    std::error_code ec;
    std::filesystem::create_directories(options.outdir, ec);
    if (!std::filesystem::is_directory(options.outdir, ec))
        Fail(kFileError, "Der Ordner \"" + PathToUtf8(options.outdir) + "\" kann nicht angelegt werden.");
    // Work files of a preparation run (thousands of textures): a power cut costs only the run,
    // which is done again, so they are not flushed one by one.
    const DeferredFlush workFiles;
    bool complete = true;
    for (const rda::Entry* entry : Matching(archive, options.filter))
        complete = WriteEntry(archive, *entry, options, err) && complete;
    return complete ? 0 : 1;
}

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& err) {
    const auto options = ParseCommandLine(args);
    if (!options) {
        err << kUsage << '\n';
        return 2;
    }
    try {
        CheckScript(options->script);
        return ExtractMatching(*options, err);
    } catch (const Error& e) {
        Report(err, e.what());
    } catch (const std::exception& e) {
        Report(err, e.what());
    }
    return 1;
}

}  // namespace orv::extract
