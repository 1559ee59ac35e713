#include "tools/samplegame/command_line.h"

#include <charconv>
#include <stdexcept>

namespace orv::samplegame {
namespace {

uint64_t ParseSeed(const std::string& text) {
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("--seed needs a whole number, not \"" + text + "\"");
    return value;
}

}  // namespace

Options ParseCommandLine(const std::vector<std::string>& args, const std::filesystem::path& defaultData) {
    Options o;
    o.dataDir = defaultData;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--full-size") {
            o.fullSize = true;
        } else if (a == "--seed" || a == "--data") {
            if (!hasValue) throw std::invalid_argument(a + " needs a value");
            if (a == "--seed") o.seed = ParseSeed(args[++i]);
            else o.dataDir = args[++i];
        } else if (a.rfind("-", 0) == 0) {
            throw std::invalid_argument("unknown option " + a);
        } else if (o.outDir.empty()) {
            o.outDir = a;
        } else {
            throw std::invalid_argument("more than one OUTDIR");
        }
    }
    if (o.outDir.empty()) throw std::invalid_argument("OUTDIR is missing");
    return o;
}

}  // namespace orv::samplegame
