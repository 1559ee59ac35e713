#pragma once
// The program's data set is replaced whole or not at all. A preparation run (or the unpacking
// of the default data) builds a complete new set in a staging folder beside the current one;
// only a set that was finished without failure is swapped in, by renaming folders:
//
//   1. everything staged is flushed to the disk;
//   2. the journal XMLN/SWAP.txt is written (through the save-file): from here on the swap is
//      finished, never undone. It says whether the replaced set becomes the previous set;
//   3. XMLN/XML → XMLN/OLD/XML, XMLN/NEW/XML → XMLN/XML, then the same for ICO;
//   4. the replaced set XMLN/OLD becomes XMLN/PREV (replacing the last one) when it came from a
//      game, otherwise it is removed;
//   5. XMLN/NEW and then the journal are removed.
//
// RepairDataSet, run before the data is read or replaced, sees what a kill left: with a
// journal it does the rest of steps 3 to 5 (each of them can be done again, or is skipped
// when done); without one, a staging folder is an unfinished set and is removed. So after a
// kill at any moment the data folder holds either the complete old set or the complete new
// one, and the previous set changes only with a finished swap.
//
// The functions here assume that no other program works on the same data root meanwhile
// (platform::DataSetLock).
#include <cstddef>
#include <filesystem>

namespace orv::dataset {

// The folders of one set.
struct SetFolders {
    std::filesystem::path xml;   // the seven data files and ORIGIN.txt
    std::filesystem::path icon;  // the icons
};

// The sets below a data root (XMLN). The current set is taken as spelled on disk.
SetFolders CurrentSet(const std::filesystem::path& dataRoot);
SetFolders StagingSet(const std::filesystem::path& dataRoot);
SetFolders PreviousSet(const std::filesystem::path& dataRoot);
// Whether any of the seven data files lies in the XML folder of a set (a set, perhaps a
// damaged one, rather than none).
bool HoldsDataSet(const std::filesystem::path& xmlFolder);

// An empty staging set (a stale one is removed first); throws Error(kFileError).
SetFolders BeginStaging(const std::filesystem::path& dataRoot);
// Removes the staging set, unless a swap under way owns it (its journal exists).
void DiscardStaging(const std::filesystem::path& dataRoot);

// What becomes of the set that a swap replaces.
enum class Replaced {
    KeptIfFromGame,  // the previous set, when it came from a game (ORIGIN "game")
    Dropped,
};

// Swaps the staged set in (steps 1 to 5). Throws Error(kFileError) when the staged set is
// incomplete or a file operation fails; before the journal the current set is untouched,
// after it RepairDataSet finishes what is left.
void SwapIn(const std::filesystem::path& dataRoot, Replaced replaced);

struct RepairReport {
    bool finishedSwap = false;    // a journal was found and its swap finished
    bool removedStaging = false;  // an unfinished staging set was removed
    std::size_t temporaries = 0;  // temporary files of unfinished saves that were removed
};

// Finishes an interrupted swap, removes an unfinished staging set, the default data's archive
// left by a killed start and the temporary files of unfinished saves below the data root.
// Throws Error(kFileError) when an interrupted swap cannot be finished (it stays for the next
// try).
RepairReport RepairDataSet(const std::filesystem::path& dataRoot);

}  // namespace orv::dataset
