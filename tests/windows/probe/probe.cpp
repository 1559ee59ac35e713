// windows_probe: what the Windows tests start as another program.
//
//   probe lock                  takes the single-instance lock; exit 0 taken, 1 held elsewhere, 2 unusable
//   probe hold SIGNAL           takes the lock, writes SIGNAL, then waits until it is ended
//   probe hold-data ROOT SIGNAL takes the data set lock of the working root ROOT, writes SIGNAL,
//                               then waits until it is ended
//   probe sleep                 waits until it is ended (an extractor that does not finish)
//   probe exit CODE TEXT        writes TEXT to standard error and ends with CODE
//   probe args FILE ARG...      writes the arguments it got to FILE, each followed by a NUL
//   probe cwd FILE              writes its current folder to FILE
//   probe start-child FILE      starts "probe sleep" as the program starts extractors, writes its
//                               process ID to FILE and ends at once, without any clean-up
//   probe locate ROOT           the game lookup of a start with the working root ROOT; a message
//                               goes to standard error as "caption: text"; exit 0 found, 3 ended
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "base/path_text.h"
#include "base/text.h"
#include "platform/data_set_lock.h"
#include "platform/detail/instance_lock.h"
#include "platform/locate_game.h"
#include "platform/process.h"
#include "platform/roots.h"

namespace fs = std::filesystem;
using namespace orv;

namespace {

void WriteTo(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

[[noreturn]] void WaitToBeEnded() {
    for (;;) Sleep(INFINITE);
}

int Locate(const fs::path& root) {
    platform::Roots roots = platform::RootsOfThisProgram();
    roots.workingRoot = root;
    platform::StartupUi ui;
    ui.showError = [](const std::string& caption, const std::string& text) {
        std::cerr << caption << ": " << ReplaceAll(text, "\n", " ") << std::endl;
    };
    return platform::LocateGame(roots, std::nullopt, ui) ? 0 : 3;
}

int Run(const std::vector<std::string>& args) {
    const std::string mode = args.empty() ? "" : args[0];
    if (mode == "lock") return static_cast<int>(platform::AcquireInstanceLock({}));
    if (mode == "hold" && args.size() == 2) {
        if (platform::AcquireInstanceLock({}) != platform::LockResult::Acquired) return 1;
        WriteTo(PathFromUtf8(args[1]), "held");
        WaitToBeEnded();
    }
    if (mode == "hold-data" && args.size() == 3) {
        const platform::DataSetLock lock(platform::MakeFolders(PathFromUtf8(args[1]), {}).DataRoot);
        if (!lock.Held()) return 1;
        WriteTo(PathFromUtf8(args[2]), "held");
        WaitToBeEnded();
    }
    if (mode == "sleep") WaitToBeEnded();
    if (mode == "exit" && args.size() == 3) {
        std::cerr << args[2] << std::endl;
        return std::stoi(args[1]);
    }
    if (mode == "args" && args.size() >= 2) {
        std::string all;
        for (size_t i = 2; i < args.size(); ++i) all += args[i] + '\0';
        WriteTo(PathFromUtf8(args[1]), all);
        return 0;
    }
    if (mode == "cwd" && args.size() == 2) {
        WriteTo(PathFromUtf8(args[1]), PathToUtf8(fs::current_path()));
        return 0;
    }
    if (mode == "start-child" && args.size() == 2) {
        const platform::StartResult child = platform::StartDetached(platform::RunningExecutable(), {"sleep"}, {});
        if (!child.started) return 1;
        WriteTo(PathFromUtf8(args[1]), std::to_string(child.pid));
        TerminateProcess(GetCurrentProcess(), 0);  // no clean-up: as if it crashed
    }
    if (mode == "locate" && args.size() == 2) return Locate(PathFromUtf8(args[1]));
    std::cerr << "probe: unknown command line" << std::endl;
    return 64;
}

}  // namespace

int wmain(int argc, wchar_t** argv);  // the C runtime's entry point under -municode
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(PathToUtf8(argv[i]));
    return Run(args);
}
