#pragma once
// Shared by the Windows tests: the probe program, waiting for what another process does, and
// registry keys that a test writes and removes again.
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/path_text.h"
#include "platform/windows/registry.h"
#include "tests/support/scratch_folder.h"

namespace orv::windows_test {

namespace fs = std::filesystem;

inline const fs::path kProbe = PathFromUtf8(ORVELIN_PROBE);

// A path below the scratch folder with letters outside every ANSI code page but one, blanks
// and umlauts: what a user folder such as "C:\Users\Jürgen Ähm" brings along.
inline constexpr std::string_view kAwkwardName = "Jürgen Ähm Łódź";

// True once `done` holds, false when `limit` passes first.
template <class Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Sleep(20);
    }
    return true;
}

// True when the process with this ID has ended (or no longer exists) within `limit`.
inline bool ProcessEnds(DWORD pid, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (!process) return true;
    const bool ended = WaitForSingleObject(process, static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

// A registry key that the test owns: removed before and after it.
class ScratchKey {
public:
    ScratchKey(HKEY root, std::string path) : root_(root), path_(std::move(path)) { Remove(); }
    ~ScratchKey() { Remove(); }
    ScratchKey(const ScratchKey&) = delete;
    ScratchKey& operator=(const ScratchKey&) = delete;

    // Writes a text value through the given view (KEY_WOW64_64KEY or KEY_WOW64_32KEY).
    void Write(std::string_view name, std::string_view value, REGSAM view = KEY_WOW64_64KEY) const {
        const auto key = platform::windows::RegistryKey::Create(root_, path_, KEY_READ | KEY_WRITE | view);
        if (!key.WriteString(name, value)) throw std::runtime_error("cannot write the test's registry value");
    }

private:
    void Remove() const {
        for (REGSAM view : {KEY_WOW64_64KEY, KEY_WOW64_32KEY})
            RegDeleteKeyExW(root_, PathFromUtf8(path_).c_str(), view, 0);
    }
    HKEY root_;
    std::string path_;
};

}  // namespace orv::windows_test
