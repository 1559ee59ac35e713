#pragma once
// The whole preparation run, without a window: the window and the command line share it and
// only show its progress and reports differently.
#include <string>
#include <vector>

#include "prep/context.h"

namespace orv::prep {

struct RunOptions {
    bool keepWork = false;  // leave XMLN/ORG, XMLN/TMP, the .dds textures and a failed run's staging set
};

struct RunResult {
    bool completed = false;         // every step ran (failed guarded steps included)
    bool replaced = false;          // the new data set was swapped in
    std::vector<Failure> failures;  // step failure reports, start failures, the error that ended the run
    std::vector<std::string> missingTextures;
    std::vector<std::string> unconverted;  // textures that gave no picture, with the reason
    bool Succeeded() const { return completed && replaced && failures.empty(); }
};

// Builds a new data set from the game and puts it in place of the current one as a whole.
//
// First what a killed run or start left is repaired (dataset::RepairDataSet), under the data
// set's lock (a run of another program on the same working root refuses this one). The steps
// then run in their order with their gauge values and step texts and write the new set into
// the staging set (XMLN/NEW); the work folders are removed (unless keepWork). Only when every
// step finished without a failure is the set marked as the game's (ORIGIN.txt, with the time
// and the game's version) and swapped in, the replaced set becoming the previous set when it
// came from a game. Otherwise the staging set is removed (kept with keepWork, for a look) and
// the current and the previous set stay byte for byte. An error that escapes a step ends the
// run at once; it is reported through the observer's RunBroken.
RunResult PreparationRun(PrepContext& ctx, const RunOptions& options = {});

// What a player is told after a run that did not go through, or whose textures could not all
// be converted: lines in the program's language, the failures' reports (kind and message) one a
// line. Empty after a run without either.
std::vector<std::string> RunSummary(const RunResult& result);

}  // namespace orv::prep
