#pragma once
// Fixtures of the window tests: a temporary folder laid out like a user's home with a game
// folder in it, the one QApplication of the test program, and a small data set of the
// program's own formats written by the tests.
#include <QColor>
#include <QPoint>

#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/detail/instance_lock.h"
#include "platform/roots.h"
#include "tests/support/scratch_folder.h"

class QWidget;

namespace orv::app::test {

namespace fs = std::filesystem;

class Sandbox {
public:
    Sandbox();

    fs::path operator/(const fs::path& relative) const { return folder_ / relative; }
    const fs::path& Path() const { return folder_.Path(); }
    // home, XDG folders, a runtime folder (0700) and the working root, all below the sandbox.
    platform::Roots Roots() const;
    fs::path Game() const { return folder_ / "game"; }  // holds Bin/Win64/Anno1800.exe

private:
    orv::test::ScratchFolder folder_{"orvelin-apptest"};
};

// The family the window's own font asks for: the layout's on Windows, its stand-in elsewhere.
#ifdef _WIN32
inline constexpr const char* kWindowFamily = "Segoe UI Semibold";
#else
inline constexpr const char* kWindowFamily = "Open Sans";
#endif

// The single-instance lock of `runtimeDir` as another copy of the program holds it, until this
// ends. On Windows the lock is a mutex that the thread holding it gets again, so a thread of its
// own holds it there.
class LockHeldElsewhere {
public:
    explicit LockHeldElsewhere(const fs::path& runtimeDir);
    ~LockHeldElsewhere();
    platform::LockResult Result() const { return result_; }

private:
    platform::LockResult result_ = platform::LockResult::Unavailable;
#ifdef _WIN32
    std::promise<void> release_;
    std::thread holder_;
#endif
};

std::string ReadBytes(const fs::path& file);
void WriteBytes(const fs::path& file, const std::string& bytes);
// Creates the application object once; widgets need it.
void EnsureApplication();
// Lets pending events run for a moment.
void Settle();
// A left click on `widget` at `pos` (its own coordinates), through the window system.
void Click(QWidget* widget, const QPoint& pos);

// One item of the data set: a line of the short list and an asset of the item store.
struct Item {
    std::string guid;
    std::string name;
    std::string location = "Moderate";
    std::string rarity{};  // "" for an asset without a rarity
    std::string values{};  // further XML inside the asset's Values
    std::string icon = "icon_test";
    std::string allocation = "Bergungsschiff";
};

// The colours of the data set's pictures: every item icon, and the two region pictures.
inline const QColor kItemColour{40, 160, 80};
inline const QColor kOldWorldColour{200, 40, 40};
inline const QColor kArcticColour{40, 40, 200};

// Writes the five data files into `xmlFolder` and a single-coloured 128 × 128 icon per icon
// name (plus the region pictures) into `iconFolder`.
void WriteData(const fs::path& xmlFolder, const fs::path& iconFolder, const std::vector<Item>& items);

}  // namespace orv::app::test
