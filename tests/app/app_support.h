#pragma once
// Fixtures of the window tests: a temporary folder laid out like a user's home with a game
// folder in it, and the one QApplication of the test program.
#include <filesystem>
#include <string>

#include "platform/roots.h"

namespace orv::app::test {

namespace fs = std::filesystem;

class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    fs::path operator/(const fs::path& relative) const { return path_ / relative; }
    const fs::path& Path() const { return path_; }
    // home, XDG folders, a runtime folder (0700) and the working root, all below the sandbox.
    platform::Roots Roots() const;
    fs::path Game() const { return path_ / "game"; }  // holds Bin/Win64/Anno1800.exe

private:
    fs::path path_;
};

std::string ReadBytes(const fs::path& file);
// Creates the application object once; widgets need it.
void EnsureApplication();

}  // namespace orv::app::test
