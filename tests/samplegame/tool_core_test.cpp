// The sample game tool's small parts: the icon table, glyph tinting, the stale copies and the
// command line.
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/error.h"
#include "platform/version.h"
#include "tools/samplegame/command_line.h"
#include "tools/samplegame/glyph_tint.h"
#include "tools/samplegame/icon_table.h"
#include "tools/samplegame/older_copy.h"

namespace orv::samplegame_test {
namespace {

using namespace orv::samplegame;

constexpr const char* kGoodRow =
    "icon_a\tgear.svg\t#B9B4AA\tBC1-DX10\t128x129\tdata2.rda\tmemory\tdata/ui/2kimages/main/icons/sub";

TEST(IconTable, ReadsRowsAndSkipsComments) {
    const std::string text = std::string("# name\tglyph\r\n\r\n") + kGoodRow +
                             "\r\nicon_b\tfish.svg\t#000000\tBC7\t132\tdata10.rda\tzlib\tdata/x\n";
    const std::vector<IconRow> rows = ParseIconTable(text, "icons.txt");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "icon_a");
    EXPECT_EQ(rows[0].format, texture::DdsFormat::kBc1Dx10);
    EXPECT_EQ(rows[0].width, 128);
    EXPECT_EQ(rows[0].height, 129);
    EXPECT_EQ(rows[0].block, BlockKind::kMemoryResident);
    EXPECT_EQ(rows[0].line, 3);
    EXPECT_EQ(rows[1].width, 132);
    EXPECT_EQ(rows[1].height, 132);
    EXPECT_EQ(IconTexturePath(rows[0], 2), "data/ui/2kimages/main/icons/sub/icon_a_2.dds");
}

TEST(IconTable, RejectsBadRowsNamingTheLine) {
    const char* bad[] = {
        "icon_a\tgear.svg\t#B9B4AA\tBC7\t128\tdata2.rda\tzlib",                  // a field short
        "icon_a\tgear.svg\t#B9B4AA\tBC6\t128\tdata2.rda\tzlib\tdata/x",          // format
        "icon_a\tgear.svg\t#B9B4AA\tBC7\t128x\tdata2.rda\tzlib\tdata/x",         // size
        "icon_a\tgear.svg\t#B9B4AA\tBC7\t0\tdata2.rda\tzlib\tdata/x",            // size
        "icon_a\tgear.svg\tB9B4AA\tBC7\t128\tdata2.rda\tzlib\tdata/x",           // tint
        "icon_a\tgear.svg\t#B9B4AA\tBC7\t128\tdata2.rda\tstored\tdata/x",        // block
        "icon_a\tgear.svg\t#B9B4AA\tBC7\t128\tdata2.rda\tzlib\tdata/../../etc",  // folder climbs out
        "icon_a\t../gear.svg\t#B9B4AA\tBC7\t128\tdata2.rda\tzlib\tdata/x",       // glyph climbs out
        "sub/icon_a\tgear.svg\t#B9B4AA\tBC7\t128\tdata2.rda\tzlib\tdata/x",      // name with a folder
    };
    for (const char* row : bad) {
        try {
            ParseIconTable(std::string("# header\n") + row + "\n", "icons.txt");
            ADD_FAILURE() << "accepted: " << row;
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("icons.txt, line 2"), std::string::npos) << e.what();
        }
    }
}

TEST(GlyphTint, ReplacesOnlyTheRootColour) {
    const std::string svg =
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" color=\"#111111\">"
        "<stop stop-color=\"#222222\"/><g color=\"#333333\"/></svg>";
    const std::string tinted = TintSvg(svg, "#ABCDEF", "a.svg");
    EXPECT_NE(tinted.find("<svg xmlns=\"http://www.w3.org/2000/svg\" color=\"#ABCDEF\">"), std::string::npos);
    EXPECT_NE(tinted.find("stop-color=\"#222222\""), std::string::npos);
    EXPECT_NE(tinted.find("<g color=\"#333333\"/>"), std::string::npos);
}

TEST(GlyphTint, AddsAMissingColourAndNeedsAnSvg) {
    const std::string tinted = TintSvg("<svg stop-color=\"#222222\"><path/></svg>", "#ABCDEF", "a.svg");
    EXPECT_EQ(tinted, "<svg color=\"#ABCDEF\" stop-color=\"#222222\"><path/></svg>");
    EXPECT_THROW(TintSvg("<svgx/>", "#ABCDEF", "a.svg"), Error);
}

TEST(GlyphTint, TransparentPixelsCarryTheTint) {
    texture::Image image{2, 1, {1, 2, 3, 0, 9, 9, 9, 255}};
    HideColourUnderTransparency(image, "#102030");
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{0x10, 0x20, 0x30, 0, 9, 9, 9, 255}));
}

constexpr const char* kAssets =
    "<Assets><Asset><Values><Standard><GUID>1</GUID></Standard><Item><Rarity>Rare</Rarity></Item></Values></Asset>"
    "<Asset><Values><Standard><GUID>2</GUID></Standard><Item><TradePrice>5</TradePrice></Item></Values></Asset>"
    "</Assets>";

TEST(OlderCopy, ChangesTheElementInsideTheAsset) {
    const std::string changed = ApplyChange(kAssets, {"2", "TradePrice", "7"});
    EXPECT_NE(changed.find("<TradePrice>7</TradePrice>"), std::string::npos);
    EXPECT_EQ(changed.size(), std::string(kAssets).size());
}

TEST(OlderCopy, RefusesChangesThatProveNothing) {
    EXPECT_THROW(ApplyChange(kAssets, {"1", "TradePrice", "7"}), Error);  // only asset 2 has a price
    EXPECT_THROW(ApplyChange(kAssets, {"3", "Rarity", "Epic"}), Error);
    EXPECT_THROW(ApplyChange(kAssets, {"1", "Rarity", "Rare"}), Error);
}

TEST(OlderCopy, BothStaleCopiesDifferFromTheSample) {
    EXPECT_NE(OlderReleaseChange().value, DeletedBlockChange().value);
    EXPECT_EQ(OlderReleaseChange().guid, "112548");  // the item the program shows first
}

TEST(CommandLine, ParsesTheOptions) {
    const CommandLine line = ParseCommandLine({"--seed", "42", "out", "--full-size", "--data", "src"}, "default");
    EXPECT_FALSE(line.answer);
    const Options& o = line.options;
    EXPECT_EQ(o.outDir, "out");
    EXPECT_EQ(o.dataDir, "src");
    EXPECT_TRUE(o.fullSize);
    EXPECT_EQ(o.seed, 42u);
    const Options d = ParseCommandLine({"out"}, "default").options;
    EXPECT_EQ(d.dataDir, "default");
    EXPECT_FALSE(d.fullSize);
    EXPECT_EQ(d.seed, kDefaultSeed);
}

// --help and --version answer instead of building, whatever else the line holds.
TEST(CommandLine, HelpAndVersionAnswer) {
    const CommandLine help = ParseCommandLine({"--help"}, "d");
    ASSERT_TRUE(help.answer);
    EXPECT_NE(help.answer->find("--full-size"), std::string::npos) << *help.answer;
    EXPECT_NE(help.answer->find("OUTDIR"), std::string::npos) << *help.answer;
    const CommandLine version = ParseCommandLine({"out", "--version"}, "d");
    EXPECT_EQ(version.answer, platform::FileVersionText() + "\n");
}

TEST(CommandLine, RejectsWhatDoesNotFit) {
    const std::vector<std::vector<std::string>> bad = {{},
                                                       {"--full-size"},
                                                       {"a", "b"},
                                                       {"a", "--seed"},
                                                       {"a", "--seed", "-1"},
                                                       {"a", "--seed", "1x"},
                                                       {"a", "--fast"},
                                                       {"a", "--data"}};
    for (const auto& args : bad) EXPECT_THROW(ParseCommandLine(args, "d"), std::invalid_argument) << args.size();
}

}  // namespace
}  // namespace orv::samplegame_test
