#include "platform/resource_use.h"

#include <sys/resource.h>

#include <fstream>
#include <string>
#include <string_view>

namespace orv::platform {

namespace {

double ToSeconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

// A value of /proc/self/status, in KiB.
double StatusKib(std::string_view key) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size() + 1));
    return 0;
}

}  // namespace

CpuTimes UsedCpuTimes() {
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return {ToSeconds(self.ru_utime) + ToSeconds(self.ru_stime),
            ToSeconds(children.ru_utime) + ToSeconds(children.ru_stime)};
}

double ResidentBytes() { return StatusKib("VmRSS") * 1024.0; }

double PeakResidentBytes() { return StatusKib("VmHWM") * 1024.0; }

PeakMemory UsedPeakMemory() {
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    return {PeakResidentBytes(), double(self.ru_maxrss) * 1024.0};
}

void RestartPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace orv::platform
