#pragma once
// The whole preparation run, without a window: the window and the command line share it and
// only show its progress and reports differently.
#include <string>
#include <vector>

#include "prep/context.h"

namespace orv::prep {

struct RunOptions {
    bool keepWork = false;  // leave XMLN/ORG, XMLN/TMP and the .dds textures for inspection
};

struct RunResult {
    bool completed = false;                 // every step ran (failed guarded steps included)
    std::vector<Failure> failures;          // step failure reports, start failures, the error that ended the run
    std::vector<std::string> missingTextures;
    std::vector<std::string> unconverted;   // textures that gave no picture, with the reason
    bool Succeeded() const { return completed && failures.empty(); }
};

// Runs the steps in their order with their gauge values and step texts, then removes the work
// folders (unless keepWork) and, when every step finished without a failure, marks the data
// as the game's own (ORIGIN.txt), so that start-up never replaces it with the default data. An error that escapes a step ends the run at once: it is reported through the
// observer's RunBroken, and the data files keep what the steps before it wrote.
RunResult PreparationRun(PrepContext& ctx, const RunOptions& options = {});

}  // namespace orv::prep
