// The command line of orvelin-cli itself: help and version, and what a line that does not fit
// gives (the usage of the command it named, exit code 2, nothing on standard output).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/version.h"
#include "run_program.h"

namespace orv::integration {
namespace {

std::string Join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// Every command must appear in the overall help and must answer its own --help with exit code 0,
// no error text, and a usage that names it.
TEST(CliOptions, EveryCommandHasHelp) {
    const ProgramOutput top = RunCli({"--help"});
    EXPECT_EQ(top.exitCode, 0);
    for (const char* command : {"changes", "compare", "describe", "export", "filters", "list", "prepare", "texture"}) {
        EXPECT_NE(top.out.find(command), std::string::npos) << command;
        const ProgramOutput help = RunCli({command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_EQ(help.err, "") << command;
        EXPECT_NE(help.out.find(std::string("orvelin-cli ") + command), std::string::npos) << help.out;
    }
    // The help text of list must spell out all five sort keys in this form.
    EXPECT_NE(RunCli({"list", "--help"}).out.find("--sort list|name|rarity|price|effect"), std::string::npos);
}

// The expected text comes from the version function of the same build, so the test holds for
// whatever version is stamped.
TEST(CliOptions, VersionIsTheOneTheBuildStamps) {
    const ProgramOutput run = RunCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, platform::FileVersionText() + "\n");
}

TEST(CliOptions, ALineThatDoesNotFitGivesTheCommandsUsage) {
    constexpr const char* kList =
        "list [--root ORDNER] [--language SPRACHE] [--region Moderate|Arctic|all] [--search TEXT] [--rarity WORT] [--place WORT] "
        "[--effect WIRKUNG] [--target GEBÄUDE] [--favourites] [--sort list|name|rarity|price|effect] [--json]";
    // The usage of the whole program, given when no command or an unknown one is named. Each
    // command's line in it is the same text that the command's own refusal starts with.
    const std::string kAll = std::string("BEFEHL [ARGUMENTE]\n") +
                             "  changes [--root ORDNER] [--language SPRACHE] [--old ORDNER] [--json]\n"
                             "  compare GUID [--root ORDNER] [--language SPRACHE] [--json]\n"
                             "  describe GUID [--root ORDNER] [--language SPRACHE] [--json]\n"
                             "  export [--root ORDNER] [--language SPRACHE] --format markdown|json\n"
                             "  filters [--root ORDNER] [--language SPRACHE] [--json]\n"
                             "  " +
                             kList +
                             "\n"
                             "  prepare --game ORDNER --root ORDNER [--keep-work] [--quiet]\n"
                             "  texture IN.dds OUT.png [--size BREITExHÖHE]\n";
    struct Case {
        std::vector<std::string> args;
        std::string usage;
    };
    // Each case is refused while the command line is read: a missing or extra GUID, --root without
    // its folder, compare with one GUID or a repeated one, an empty --root for prepare, and a size
    // of 0x5.
    const std::vector<Case> cases{
        {{}, kAll},
        {{"bogus"}, kAll},
        {{"describe"}, "describe GUID [--root ORDNER] [--language SPRACHE] [--json]\n"},
        {{"describe", "1", "2"}, "describe GUID [--root ORDNER] [--language SPRACHE] [--json]\n"},
        {{"describe", "1", "--root"}, "describe GUID [--root ORDNER] [--language SPRACHE] [--json]\n"},
        {{"compare", "1"}, "compare GUID [--root ORDNER] [--language SPRACHE] [--json]\n"},
        {{"compare", "1", "2", "1"}, "compare GUID [--root ORDNER] [--language SPRACHE] [--json]\n"},
        {{"export"}, "export [--root ORDNER] [--language SPRACHE] --format markdown|json\n"},
        {{"export", "--format", "xml"}, "export [--root ORDNER] [--language SPRACHE] --format markdown|json\n"},
        {{"filters", "--format", "json"}, "filters [--root ORDNER] [--language SPRACHE] [--json]\n"},
        {{"list", "--region", "Asia"}, std::string(kList) + "\n"},
        {{"prepare", "--game", "x"}, "prepare --game ORDNER --root ORDNER [--keep-work] [--quiet]\n"},
        {{"prepare", "--game", "x", "--root", ""}, "prepare --game ORDNER --root ORDNER [--keep-work] [--quiet]\n"},
        {{"texture", "in.dds"}, "texture IN.dds OUT.png [--size BREITExHÖHE]\n"},
        {{"texture", "in.dds", "out.png", "--size", "0x5"}, "texture IN.dds OUT.png [--size BREITExHÖHE]\n"},
    };
    for (const Case& c : cases) {
        const ProgramOutput run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << Join(c.args);
        EXPECT_EQ(run.out, "") << Join(c.args);
        // rfind at position 0 requires the error text to begin with "Aufruf: orvelin-cli" followed
        // by exactly the usage of the command named.
        EXPECT_EQ(run.err.rfind("Aufruf: orvelin-cli " + c.usage, 0), 0u) << Join(c.args) << "\n" << run.err;
        // The reason follows on a line of its own.
        EXPECT_GT(run.err.size(), ("Aufruf: orvelin-cli " + c.usage).size() + 1) << Join(c.args);
    }
}

}  // namespace
}  // namespace orv::integration
