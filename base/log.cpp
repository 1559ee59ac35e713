#include "base/log.h"

#include <cstdint>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>

namespace orv {

namespace {

constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}

std::filesystem::path& LogFile() {
    static std::filesystem::path file;
    return file;
}

std::string Now() {
    // Called under the log's lock only, so the shared result of gmtime is safe here.
    const std::time_t t = std::time(nullptr);
    char text[32] = "";
    if (const std::tm* utc = std::gmtime(&t)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", utc);
    return text;
}

}  // namespace

void SetLogFile(const std::filesystem::path& file) {
    const std::lock_guard<std::mutex> lock(LogMutex());
    LogFile() = file;
}

void LogLine(std::string_view line) {
    const std::lock_guard<std::mutex> lock(LogMutex());
    const std::filesystem::path& file = LogFile();
    if (file.empty()) return;
    std::error_code ec;
    if (std::filesystem::file_size(file, ec) > kMaxBytes && !ec) {
        std::filesystem::path old = file;
        old += ".1";
        std::filesystem::rename(file, old, ec);
    }
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) out << Now() << "  " << line << "\n";
}

}  // namespace orv
