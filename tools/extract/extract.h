#pragma once
// The extractor program's whole behaviour, callable without starting a process:
//
//   extract [-f FILTER] [-o] [-Q] [-R] SCRIPT ARCHIVE OUTDIR
//
// Writes every file of ARCHIVE whose inner path matches FILTER (default "*") below OUTDIR
// under its inner path, replacing existing files. -o, -Q and -R (overwrite, quiet, recursive)
// are accepted for the caller's sake; overwriting and quiet are what it always does.
// SCRIPT must exist and name the format "rda 2.2" (see cb7.bms).
//
// Exit codes: 0 all matching files written, silently; 1 something failed (one line on `err`
// per failure, the other files still written); 2 wrong command line (a usage line on `err`).
#include <ostream>
#include <string>
#include <vector>

namespace orv::extract {

int Run(const std::vector<std::string>& args, std::ostream& err);

}  // namespace orv::extract
