/*
 * Reports the process's CPU time and memory use from the Windows process APIs. Memory figures come
 * from the working-set counters.
 */
#include "platform/resource_use.h"

#include <windows.h>

#include <psapi.h>  // after windows.h, whose types it takes

#include <cstdint>

namespace orv::platform {

namespace {

// FILETIME counts 100-nanosecond ticks, so 1e7 ticks make a second. For example, 25,000,000 ticks
// become 2.5 s.
double ToSeconds(const FILETIME& t) { return double((std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7; }

PROCESS_MEMORY_COUNTERS MemoryCounters() {
    // Zero-initialised, so if the call fails every figure reads as 0.
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

}  // namespace

CpuTimes UsedCpuTimes() {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    // The total is kernel time plus user time. The creation and exit times are ignored.
    return {ToSeconds(kernel) + ToSeconds(user), 0};
}

double ResidentBytes() { return double(MemoryCounters().WorkingSetSize); }

double PeakResidentBytes() { return double(MemoryCounters().PeakWorkingSetSize); }

PeakMemory UsedPeakMemory() { return {PeakResidentBytes(), PeakResidentBytes()}; }

void RestartPeakMemory() {}

}  // namespace orv::platform
