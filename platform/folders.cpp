/*
 * Turns the working root and the game folder into absolute, normalised paths and derives every
 * other folder below them, matching existing parts regardless of letter case. NormalFolder falls
 * back to the path's own spelling when the file system cannot answer.
 */
#include "platform/folders.h"

#include <system_error>

#include "base/files.h"
#include "dataset/names.h"

namespace orv::platform {

namespace {

// Drops a trailing separator: "/a/b/" has an empty filename, so its parent "/a/b" is taken; a root
// such as "/" has no relative path and is kept as it is.
fs::path WithoutTrailingSeparator(fs::path folder) {
    while (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    return folder;
}

// A folder below `base` by its relative path; empty when there is no base.
fs::path Below(const fs::path& base, const fs::path& relative) {
    return base.empty() ? fs::path() : ResolveIgnoringCase(base, relative);
}

}  // namespace

fs::path NormalFolder(const fs::path& folder) {
    if (folder.empty()) return {};
    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    // When the current folder cannot be read, the path is kept as given rather than lost.
    if (ec) absolute = folder;
    fs::path normal = fs::weakly_canonical(absolute, ec);
    if (ec) normal = absolute.lexically_normal();  // a folder we may not look into keeps its spelling
    return WithoutTrailingSeparator(normal);
}

Folders MakeFolders(const fs::path& programFolder, const fs::path& gameFolder) {
    Folders f;
    f.ProgramFolder = NormalFolder(programFolder);
    // The staging folder hangs off ProgramFolder and the five XMLN folders off DataRoot, so an
    // empty program folder leaves all of them empty through Below.
    f.DataRoot = Below(f.ProgramFolder, dataset::kDataRoot);
    f.GameFolder = NormalFolder(gameFolder);
    f.MainDataFolder = Below(f.GameFolder, "maindata");
    f.BinFolder = Below(f.DataRoot, dataset::kBinFolder);
    f.XmlFolder = Below(f.DataRoot, dataset::kXmlFolder);
    f.OrgFolder = Below(f.DataRoot, dataset::kOrgFolder);
    f.IconFolder = Below(f.DataRoot, dataset::kIconFolder);
    f.TempFolder = Below(f.DataRoot, dataset::kTempFolder);
    f.IconStagingFolder = Below(f.ProgramFolder, dataset::kIconStagingFolder);
    return f;
}

}  // namespace orv::platform
