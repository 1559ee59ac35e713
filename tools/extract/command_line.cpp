#include "tools/extract/command_line.h"

#include "base/path_text.h"

namespace orv::extract {

namespace {
// Flags of the command line the preparation run passes; their meaning is always in effect.
bool IsIgnoredFlag(const std::string& arg) { return arg == "-o" || arg == "-Q" || arg == "-R"; }
}  // namespace

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-f") {
            if (++i == args.size()) return std::nullopt;
            options.filter = args[i];
        } else if (IsIgnoredFlag(arg)) {
            continue;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return std::nullopt;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 3) return std::nullopt;
    options.script = PathFromUtf8(positional[0]);
    options.archive = PathFromUtf8(positional[1]);
    options.outdir = PathFromUtf8(positional[2]);
    return options;
}

}  // namespace orv::extract
