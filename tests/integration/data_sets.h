#pragma once
// Shared by the tests of whole data sets: copies of the sample game, damaged as a broken
// download leaves an archive, and the data set of a working root as files and bytes.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "prepared_data.h"
#include "run_program.h"

namespace orv::integration {

// Relative path → bytes.
using Files = std::map<std::string, std::string>;

// Everything of the data root XMLN that makes the data: the current set, the previous set and
// whatever else lies there, except the outside tools and the lock file.
Files DataSetFiles(const fs::path& workingRoot);
// The same with the time in ORIGIN.txt's "made" lines blanked: two runs over the same game
// give the same set apart from it.
Files WithoutMadeTime(Files files);
// Names that must not be left after a run or a repair: the staging set, the replaced set, the
// journal, temporary files of unfinished saves. Empty when there are none.
std::vector<std::string> Leftovers(const fs::path& workingRoot);

// A copy of the built sample game in `folder`.
fs::path CopySampleGame(const fs::path& folder);
// Damages a copied game's archive.
void CutArchive(const fs::path& archive, std::size_t size);
void FillWithGarbage(const fs::path& archive);
// Rewrites the archive with its files in one compressed block, then damages the middle of the
// compressed data of one of them.
void DamageCompressedEntry(const fs::path& archive);

// orvelin-cli prepare over a game into a working root, quiet.
ProgramOutput Prepare(const fs::path& game, const fs::path& root, const std::vector<std::string>& env = {});

}  // namespace orv::integration
