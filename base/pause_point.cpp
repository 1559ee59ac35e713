#include "base/pause_point.h"

#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "base/save_file.h"

namespace orv {

namespace {

// The point and its pass that the environment names; nothing when it names none.
struct Wanted {
    std::string name;
    int pass = 1;
};

const Wanted* WantedPoint() {
    static const Wanted* wanted = []() -> const Wanted* {
        const char* at = std::getenv("ORVELIN_PAUSE_AT");
        if (!at || !*at) return nullptr;
        auto* w = new Wanted{at};
        if (const size_t hash = w->name.rfind('#'); hash != std::string::npos) {
            w->pass = std::atoi(w->name.c_str() + hash + 1);
            w->name.resize(hash);
        }
        return w;
    }();
    return wanted;
}

}  // namespace

void PausePoint(std::string_view name) {
    const Wanted* wanted = WantedPoint();
    if (!wanted || wanted->name != name) return;
    static std::mutex mutex;
    static int passes = 0;
    {
        std::lock_guard lock(mutex);
        if (++passes != wanted->pass) return;
    }
    if (const char* signal = std::getenv("ORVELIN_PAUSE_SIGNAL"); signal && *signal) {
        try {
            WriteFileAtomic(signal, name);
        } catch (...) {
            // The test sees no signal and fails on its own time limit.
        }
    }
    for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
}

}  // namespace orv
