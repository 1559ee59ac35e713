#pragma once
// What the running process has used so far, for the figures the benchmarks print.

namespace orv::platform {

// Processor time in seconds: the process's own, and that of its child processes that have ended
// and been collected (the extractor). Windows counts no time of ended children: 0 there.
struct CpuTimes {
    double self = 0, children = 0;
};
CpuTimes UsedCpuTimes();

// Resident memory in bytes: now, and its peak since the start or the last RestartPeakMemory.
double ResidentBytes();
double PeakResidentBytes();

// The peak as the two counters of Linux give it: the kernel's high-water mark (VmHWM) and
// getrusage's ru_maxrss, which may differ. Windows has one, the peak working set, given as both.
struct PeakMemory {
    double hwm = 0, maxrss = 0;
};
PeakMemory UsedPeakMemory();

// Starts a new peak (Linux 4.0 and later), for a figure of what follows alone; ru_maxrss
// follows it, so figures of before are read before. Windows cannot restart its peak working set:
// nothing happens there, and a later peak includes the earlier one.
void RestartPeakMemory();

}  // namespace orv::platform
