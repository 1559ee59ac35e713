#pragma once
// A second start asks the running copy to come to the front. The single-instance lock keeps the
// copies apart; beside it, in the same runtime folder, the running copy watches a file that a
// second start writes to. Plain files work the same on every system and need no network.
#include <QObject>

#include <filesystem>
#include <functional>

class QFileSystemWatcher;

namespace orv::app {

inline constexpr const char* kInstanceCallFile = "Orvelin.call";

class InstanceCall : public QObject {
    Q_OBJECT

public:
    // Watches the call file in `runtimeDir` (made when missing) and runs `answer` on each call.
    InstanceCall(const std::filesystem::path& runtimeDir, std::function<void()> answer, QObject* parent = nullptr);
    // What a second start does: writes to the running copy's call file. Nothing when it cannot.
    static void Call(const std::filesystem::path& runtimeDir);

private:
    void Changed();

    QString file_;
    QFileSystemWatcher* watcher_;
    std::function<void()> answer_;
};

}  // namespace orv::app
