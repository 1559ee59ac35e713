#include "tools/samplegame/command_line.h"

#include <charconv>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "platform/version.h"

namespace orv::samplegame {
namespace {

// A seed is a plain decimal number: no sign, no hexadecimal, nothing after it.
std::optional<uint64_t> Seed(const std::string& text) {
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void Describe(CLI::App& app, Options& o) {
    app.add_option("OUTDIR", o.outDir, "The game folder to write")->required();
    app.add_flag("--full-size", o.fullSize, "Grow it with filler to the real game's sizes");
    app.add_option_function<std::string>(
           "--seed", [&o](const std::string& text) { o.seed = *Seed(text); },
           "Seed of the filler (default 1800); a seed always gives the same bytes")
        ->type_name("N")
        ->check(CLI::Validator([](const std::string& text) { return Seed(text) ? "" : "needs a whole number"; }, ""));
    app.add_option("--data", o.dataDir, "The sources (default: data/samplegame of the source tree)")->type_name("DIR");
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::filesystem::path& defaultData) {
    CommandLine line;
    line.options.dataDir = defaultData;
    CLI::App app(
        "Writes a game folder of the real shape (Bin/Win64/Anno1800.exe, maindata/data*.rda) from the sample "
        "game's sources.",
        "orvelin-samplegame");
    app.set_version_flag("--version", platform::FileVersionText(), "Print the program's version and exit");
    // A repeated option counts with its last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    Describe(app, line.options);
    try {
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));  // CLI11 takes them last first
    } catch (const CLI::CallForVersion& e) {
        line.answer = std::string(e.what()) + "\n";
    } catch (const CLI::CallForHelp&) {
        line.answer = app.help();
    } catch (const CLI::ParseError& e) {
        throw std::invalid_argument(std::string(e.what()) + "\n" + app.help());
    }
    return line;
}

}  // namespace orv::samplegame
