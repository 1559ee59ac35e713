#include "app_support.h"

#include <QApplication>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace orv::app::test {

Sandbox::Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "orvelin-apptest-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    fs::create_directories(Game() / "Bin" / "Win64");
    std::ofstream(Game() / "Bin" / "Win64" / "Anno1800.exe") << "placeholder";
    fs::create_directories(path_ / "run");
    fs::permissions(path_ / "run", fs::perms::owner_all);
    fs::create_directories(path_ / "home");
}

Sandbox::~Sandbox() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

platform::Roots Sandbox::Roots() const {
    platform::Roots r;
    r.executableDir = path_ / "bin";
    r.workingRoot = path_ / "root";
    r.home = path_ / "home";
    r.configHome = path_ / "config";
    r.dataHome = path_ / "data";
    r.runtimeDir = path_ / "run";
    return r;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "app_test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
}

}  // namespace orv::app::test
