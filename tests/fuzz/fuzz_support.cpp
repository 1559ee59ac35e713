/*
 * Gives the fuzz targets a scratch folder of the process's own, emptied again for a target on
 * every call, a check that throws FuzzFault, and a walk of a folder tree that reports any path
 * lying outside the one allowed folder.
 */
#include "fuzz_support.h"

#include <algorithm>
#include <system_error>

#include "fuzz_targets.h"
#include "tests/support/scratch_folder.h"

namespace orv::fuzz {

namespace {

bool Inside(const fs::path& path, const fs::path& folder) {
    // Compares the paths as written, without the disk: an empty result means no common base, and a
    // leading ".." means the path lies above folder; for example, root/in against root/a/b/c/out
    // gives "../../../../in", which is outside.
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

fs::path FreshScratch(std::string_view target) {
    // The process's own folder, removed when the process ends normally.
    static const orv::test::ScratchFolder folder{"orvelin-fuzz"};
    const fs::path scratch = folder.Path() / target;
    std::error_code ec;
    // The error code keeps the first call, when the folder does not exist yet, from throwing.
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch);
    return scratch;
}

void Check(bool promise, const std::string& what) {
    if (!promise) throw FuzzFault(what);
}

void CheckNothingOutside(const fs::path& root, const fs::path& folder, std::initializer_list<fs::path> inputs) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        const fs::path& p = e.path();
        // The third clause lets the folders on the way down to folder pass, such as a and a/b,
        // while a file lying beside them fails.
        const bool ok = p == folder || Inside(p, folder) || (Inside(folder, p) && e.is_directory()) ||
                        std::find(inputs.begin(), inputs.end(), p) != inputs.end();
        Check(ok, "written outside its folder: " + p.string());
    }
}

}  // namespace orv::fuzz
