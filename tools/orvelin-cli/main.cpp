// orvelin-cli: the program's core without a window.
#include <cstdio>
#include <map>
#include <string>

#include "base/error.h"
#include "command.h"

namespace orv::cli {

namespace {
struct Entry {
    std::string usage;
    CommandFn fn;
};
std::map<std::string, Entry>& Commands() {
    static std::map<std::string, Entry> commands;
    return commands;
}
int Usage() {
    std::fprintf(stderr, "usage: orvelin-cli COMMAND [ARGS]\n");
    for (const auto& [name, entry] : Commands()) std::fprintf(stderr, "  %s\n", entry.usage.c_str());
    return 2;
}
}  // namespace

Registrar::Registrar(std::string name, std::string usage, CommandFn fn) {
    Commands()[std::move(name)] = Entry{std::move(usage), std::move(fn)};
}

}  // namespace orv::cli

int main(int argc, char** argv) {
    using namespace orv::cli;
    if (argc < 2) return Usage();
    const std::string name = argv[1];
    if (name == "--version") {
        std::printf("%s\n", ORVELIN_FILE_VERSION);
        return 0;
    }
    auto it = Commands().find(name);
    if (it == Commands().end()) return Usage();
    try {
        return it->second.fn(Args(argv + 2, argv + argc));
    } catch (const orv::Error& e) {
        std::fprintf(stderr, "%s\n", e.Report().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}
