// The built orvelin-cli over the default data: describe, describe --json and export.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <tuple>

#include "base/text.h"
#include "expect_lines.h"
#include "prepared_data.h"
#include "run_program.h"
#include "texture/texture.h"

namespace orv::integration {
namespace {

using Json = nlohmann::ordered_json;

const std::string kRoot = DefaultsRoot().string();

// First a few lines are checked in order. Then the whole output must equal the panel's lines built
// in this process, each ended by a newline.
TEST(CliDescribe, PrintsThePanelLinesInOrder) {
    const ProgramOutput run = RunCli({"describe", "112548", "--root", kRoot});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = SplitLines(run.out);
    EXPECT_TRUE(InOrder(lines, {"Selten", "Bergungsschiff", "Taucherglocke für Raritäten",
                                "Erhöhte Chance, Items der Stufe Selten zu finden.", "Expeditions Bonus",
                                "Navigation 10", "Umwandlungskosten", "Verkaufspreis 20.000"}));
    // The same lines as the browser gives in this process.
    PanelOver& panel = DefaultPanel();
    // complete must be true, or the expected text could come from a panel built only in part.
    ASSERT_TRUE(panel.Show("112548").complete);
    std::string expected;
    for (const std::string& line : panel.Lines()) expected += line + "\n";
    EXPECT_EQ(run.out, expected);
}

// In English the game's texts are English where the data has them (the item's name, its DLC,
// its story) and the search finds English words; a language the data does not offer, or no
// language at all, ends with exit code 2 and the offered codes.
TEST(CliLanguage, TheGamesTextsInTheChosenLanguage) {
    const ProgramOutput describe = RunCli({"describe", "112548", "--root", kRoot, "--language", "en"});
    ASSERT_EQ(describe.exitCode, 0) << describe.err;
    EXPECT_TRUE(InOrder(SplitLines(describe.out), {"Ballasted Diving Bell", "Rare", "Sunken Treasures", "Navigation 10",
                                                      "Crafting Costs", "Scrap 10", "Sale Price 20,000"}))
        << describe.out;
    // The upper-case "EN" is accepted as well.
    const ProgramOutput list = RunCli({"list", "--root", kRoot, "--language", "EN", "--search", "diving bell"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(SplitLines(list.out).front(), "112548\tBallasted Diving Bell");
    // The same search without --language finds nothing. So the English hit comes from the chosen
    // language, not from German texts that hold English words.
    EXPECT_EQ(RunCli({"list", "--root", kRoot, "--search", "diving bell"}).out, "");  // German by default

    // An unknown code leaves the program German; French, which the data lacks, has the program's
    // English texts.
    const struct {
        const char* code;
        const char* told;
    } refused[] = {{"xx", "sie bieten: de, en."}, {"fr", "it offers: de, en."}};
    // Each refusal exits with 2, writes nothing on standard output, and lists the offered codes de
    // and en.
    for (const auto& r : refused) {
        const ProgramOutput run = RunCli({"list", "--root", kRoot, "--language", r.code});
        EXPECT_EQ(run.exitCode, 2) << r.code;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(r.told), std::string::npos) << run.err;
    }
}

// An unknown GUID, and a buff of the item store, which is no item of the crafter.
TEST(CliDescribe, RefusesWhatIsNoCraftableItem) {
    // Exit code 1 means the command line was fine but the data has no such item, as against 2 for
    // a line that does not fit. The message must name the GUID.
    for (const char* guid : {"4711", "112902"}) {
        const ProgramOutput run = RunCli({"describe", guid, "--root", kRoot});
        EXPECT_EQ(run.exitCode, 1) << guid;
        EXPECT_EQ(run.out, "") << guid;
        EXPECT_NE(run.err.find(guid), std::string::npos) << guid;
    }
}

class DescribeJson : public ::testing::Test {
protected:
    // Returns an empty object when the output is not JSON. The failure then shows as an
    // expectation, and the at() calls that follow throw rather than read discarded data.
    static Json Describe(const char* guid) {
        const ProgramOutput run = RunCli({"describe", guid, "--root", kRoot, "--json"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const Json parsed = Json::parse(run.out, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << run.out;
        return parsed.is_discarded() ? Json::object() : parsed;
    }

    // The controls by name, each with the geometry the fixed measurer gives; they point into
    // `panel`, which must outlive them.
    static std::map<std::string, const Json*> ByName(const Json& panel) {
        std::map<std::string, const Json*> controls;
        // A later control with the same name replaces the earlier one in the map.
        for (const Json& c : panel.at("controls")) controls[c.at("name")] = &c;
        return controls;
    }
};

// One field of a named control; throws when either is missing.
const Json& Field(const std::map<std::string, const Json*>& controls, const char* name, const char* field) {
    return controls.at(name)->at(field);
}

// One control's expected parent and its box in pixels.
struct Box {
    const char* name;
    const char* parent;
    int left, top, width, height;
};

// An ASSERT in this helper ends only the helper on a missing control, not the calling test.
// SCOPED_TRACE names the box in every failure.
void ExpectBoxes(const std::map<std::string, const Json*>& controls, const std::vector<Box>& boxes) {
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        ASSERT_EQ(controls.count(b.name), 1u);
        const Json& c = *controls.at(b.name);
        EXPECT_EQ(c.at("parent"), b.parent);
        EXPECT_EQ(c.at("left"), b.left);
        EXPECT_EQ(c.at("top"), b.top);
        EXPECT_EQ(c.at("width"), b.width);
        EXPECT_EQ(c.at("height"), b.height);
    }
}

TEST_F(DescribeJson, BallastedDivingBellGeometry) {
    const Json panel = Describe("112548");
    EXPECT_EQ(panel.at("guid"), "112548");
    const auto controls = ByName(panel);
    // Header, the first line at 120 / 156, the cost box and the price. The rarity sentence has
    // 49 characters: two lines of 17 pixels at 39 characters (275 / 7) per line. The caption
    // "Hier ausgerüstet :" needs 126 of its 112 pixels, so the place of use stands 14 further right;
    // "Taucherglocke für Raritäten" needs 189 of its 180.
    ExpectBoxes(controls, {
                              {"ItemImage", "ItemPanel", 14, 14, 128, 128},
                              {"ItemName", "ItemPanel", 156, 24, 270, 46},
                              {"Rarity", "ItemPanel", 156, 71, 275, 20},
                              {"AllocationLabel", "ItemPanel", 156, 90, 126, 20},
                              {"Allocation", "ItemPanel", 282, 90, 150, 20},
                              {"Delimiter1", "ItemPanel", 142, 112, 290, 3},
                              {"AllocationImage", "ItemPanel", 14, 162, 128, 128},
                              {"RarityWeightImage", "ItemPanel", 156, 120, 24, 24},
                              {"RarityWeightLabel", "ItemPanel", 190, 120, 189, 21},
                              {"RarityWeight", "ItemPanel", 156, 144, 275, 34},
                              {"ProductPIC0", "ProductListBox", 10, 45, 48, 48},
                              {"ProductLAB_0", "ProductListBox", 68, 45, 120, 48},
                              {"ProductAmountLAB_0", "ProductListBox", 183, 45, 30, 48},
                              {"ProductPIC1", "ProductListBox", 10, 97, 48, 48},
                          });
    ASSERT_EQ(controls.count("ProductListBox"), 1u);
    ASSERT_EQ(controls.count("Sellprice"), 1u);
    EXPECT_EQ(Field(controls, "ProductListBox", "left").get<int>(), 156);
    EXPECT_EQ(Field(controls, "ProductListBox", "height").get<int>(), 149);
    EXPECT_EQ(Field(controls, "Sellprice", "left").get<int>(), 266);
    // Sellprice stands 10 pixels below the bottom of the product box, whose height was checked as
    // 149 just above.
    EXPECT_EQ(Field(controls, "Sellprice", "top"), Field(controls, "ProductListBox", "top").get<int>() + 149 + 10);
    EXPECT_EQ(Field(controls, "Sellprice", "caption").get<std::string>(), "20.000");
    EXPECT_EQ(Field(controls, "AllocationImage", "picture").get<std::string>(), "icon_ship_diving_vessel");
    EXPECT_EQ(Field(controls, "ExpeditionAttributes", "caption").get<std::string>(), "Navigation 10");
    // Controls stand in the order top, left, name.
    int lastTop = -1;
    for (const Json& c : panel.at("controls")) {
        if (c.at("parent") != "ItemPanel") continue;
        EXPECT_GE(c.at("top").get<int>(), lastTop) << c.at("name");
        lastTop = c.at("top").get<int>();
    }
}

// One control per line, as scripts and diffs of earlier outputs read it.
TEST_F(DescribeJson, OneControlPerLine) {
    const ProgramOutput run = RunCli({"describe", "112548", "--root", kRoot, "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The output starts with the guid and opens the controls array, and ProductBoxLabel is the
    // first control on the next line.
    const std::string head = "{\"guid\": \"112548\", \"controls\": [\n  {\"name\": \"ProductBoxLabel\", ";
    EXPECT_EQ(run.out.rfind(head, 0), 0u) << run.out;
    const std::string tail = "}\n], \"generic\": []}\n";
    EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail);
    const std::vector<std::string> lines = SplitLines(run.out);
    // The first line opens the array and the last line closes it and holds the empty generic
    // array, so there are two lines more than controls.
    EXPECT_EQ(lines.size(), Describe("112548").at("controls").size() + 2);
}

// A value line puts icon, caption and value at 156, 190 and 374.
TEST_F(DescribeJson, ValueLineColumns) {
    // Item 112365 shows a productivity of +15%, on the same top as its caption.
    const Json panel = Describe("112365");
    const auto controls = ByName(panel);
    for (const auto& [name, left] : std::vector<std::pair<const char*, int>>{
             {"ProductivityImage", 156}, {"ProductivityLabel", 190}, {"Productivity", 374}}) {
        ASSERT_EQ(controls.count(name), 1u) << name;
        EXPECT_EQ(Field(controls, name, "left").get<int>(), left) << name;
    }
    EXPECT_EQ(Field(controls, "Productivity", "caption").get<std::string>(), "+15%");
    EXPECT_EQ(Field(controls, "Productivity", "top"), Field(controls, "ProductivityLabel", "top"));
}

// The header is laid out around the icon's real size, read from the PNG files of the root.
TEST_F(DescribeJson, HeaderFollowsTheRealIconSize) {
    ScratchFolder root("orvelin-icons");
    fs::create_directories(root / "XMLN");
    // The default XML and icons are copied, so only the two icons written below differ from the
    // default data.
    fs::copy(DefaultsXml(), root / "XMLN" / "XML", fs::copy_options::recursive);
    fs::copy(DefaultsIcons(), root / "XMLN" / "ICO", fs::copy_options::recursive);
    const auto picture = [&](const char* name, int width, int height) {
        // A flat image of the given size, with four bytes per pixel and every byte 0x80. Only its
        // size matters to the layout.
        texture::Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 0x80)};
        texture::WritePng(image, root / "XMLN" / "ICO" / (std::string(name) + ".png"));
    };
    picture("icon_diving_bell_3", 64, 64);  // item 112548
    picture("icon_diving_bell_2", 96, 64);  // item 112549
    for (const auto& [guid, width, height] :
         std::vector<std::tuple<const char*, int, int>>{{"112548", 64, 64}, {"112549", 96, 64}}) {
        SCOPED_TRACE(guid);
        const ProgramOutput run = RunCli({"describe", guid, "--root", root.Path().string(), "--json"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const Json parsed = Json::parse(run.out, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << run.out;
        const auto controls = ByName(parsed);
        // For 64 × 64 the name stands at 92 and the place of use at 218, and AllocationImage's top
        // is 64 + 34 = 98. For 96 × 64 the name moves to 124.
        ExpectBoxes(controls, {
                                  {"ItemImage", "ItemPanel", 14, 14, width, height},
                                  {"ItemName", "ItemPanel", width + 28, 24, 270, 46},
                                  {"Delimiter0", "ItemPanel", width + 14, 66, 290, 3},
                                  {"Rarity", "ItemPanel", width + 28, 71, 275, 20},
                                  {"AllocationLabel", "ItemPanel", width + 28, 90, 126, 20},
                                  {"Allocation", "ItemPanel", width + 126 + 28, 90, 150, 20},
                                  {"AllocationImage", "ItemPanel", 14, height + 34, 128, 128},
                              });
        EXPECT_EQ(Field(controls, "ProductListBox", "left").get<int>(), width + 28);
    }
}

// At 7 pixels a character "00:10:00" is 56 wide: the 50-pixel value label grows to the left.
TEST_F(DescribeJson, TheDurationOfAnActionIsNotCut) {
    const Json panel = Describe("112388");
    const auto controls = ByName(panel);
    EXPECT_EQ(Field(controls, "ActionDuration", "caption").get<std::string>(), "00:10:00");
    EXPECT_EQ(Field(controls, "ActionDuration", "width").get<int>(), 56);
    // 156 + 24 + 180 + 4 is 364, the label's usual left. It moves 6 to the left, to 358, because
    // the text needs 56 pixels instead of 50, so its right edge stays where it was.
    EXPECT_EQ(Field(controls, "ActionDuration", "left").get<int>(), 156 + 24 + 180 + 4 - 6);
    EXPECT_EQ(Field(controls, "ActionCoolDown", "width").get<int>(), 56);
}

// The texts of the game's markup and references read the same in every command.
TEST(CliTexts, ListDescribeAndExportShowTheSameResolvedTexts) {
    const std::string name = "Daunenkamm der Gänse-Züchter";
    const ProgramOutput list = RunCli({"list", "--root", kRoot, "--region", "Arctic"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    // The name must arrive resolved in all three commands: in the list line, the describe text and
    // the export.
    EXPECT_NE(list.out.find("116185\t" + name + "\n"), std::string::npos);
    const ProgramOutput text = RunCli({"describe", "116185", "--root", kRoot});
    EXPECT_TRUE(InOrder(SplitLines(text.out), {name, "Kämmt die Gänse sanft.", "Sie mögen es trotzdem nicht."}));
    const ProgramOutput json = RunCli({"export", "--root", kRoot, "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("\"name\": \"" + name + "\""), std::string::npos);
    // In JSON the line break between the two sentences is escaped as \n.
    EXPECT_NE(json.out.find("\"Kämmt die Gänse sanft.\\nSie mögen es trotzdem nicht.\""), std::string::npos);
    // Neither the unresolved reference text nor any <br markup may survive in the export.
    EXPECT_EQ(json.out.find("AssetData(150201)"), std::string::npos);
    EXPECT_EQ(json.out.find("<br"), std::string::npos);
}

class Export : public ::testing::Test {
protected:
    // Runs export over the default data in the given format, markdown or json.
    static ProgramOutput Run(const char* format) { return RunCli({"export", "--root", kRoot, "--format", format}); }
};

TEST_F(Export, JsonHoldsEveryItemOfBothRegions) {
    const ProgramOutput run = Run("json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json parsed = Json::parse(run.out, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << run.out;
    const Json& items = parsed.at("items");
    ASSERT_TRUE(items.is_array());

    // A region other than the two known ones would add a third key, which the size check below
    // catches.
    std::map<std::string, std::vector<std::string>> byRegion;
    for (const Json& item : items) {
        const std::string guid = item.at("guid");
        SCOPED_TRACE(guid);
        byRegion[item.at("region")].push_back(guid);
        EXPECT_FALSE(item.at("name").get<std::string>().empty());
        EXPECT_TRUE(item.at("error").is_null());
        ASSERT_TRUE(item.at("lines").is_array());
        ASSERT_FALSE(item.at("lines").empty());
        // Every item's last line must be its sale price.
        EXPECT_EQ(item.at("lines").back().get<std::string>().rfind("Verkaufspreis ", 0), 0u);
    }
    EXPECT_EQ(byRegion[browser::kModerate], ItemsOf(browser::kModerate));
    EXPECT_EQ(byRegion[browser::kArctic], ItemsOf(browser::kArctic));
    EXPECT_EQ(byRegion.size(), 2u);
    // 93 is the 63 Moderate items plus the 30 Arctic ones that the filters output counts.
    EXPECT_EQ(items.size(), 93u);
}

TEST_F(Export, MarkdownHasASectionPerRegion) {
    const ProgramOutput run = Run("markdown");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = SplitLines(run.out);
    std::vector<std::string> sections;
    std::map<std::string, std::vector<std::string>> headings;  // item headings per section
    for (const std::string& line : lines) {
        if (line.rfind("# ", 0) == 0) sections.push_back(line);
        // A level-2 heading is counted under the last level-1 heading seen. One before any section
        // is dropped.
        if (line.rfind("## ", 0) == 0 && !sections.empty()) headings[sections.back()].push_back(line);
    }
    ASSERT_EQ(sections, (std::vector<std::string>{"# Alte Welt", "# Arktis"}));
    EXPECT_EQ(headings["# Alte Welt"].size(), 63u);
    EXPECT_EQ(headings["# Arktis"].size(), 30u);
    const std::vector<browser::ItemTile> arctic = DefaultPanel().Browser().BuildItemList(browser::kArctic);
    ASSERT_FALSE(arctic.empty());
    // The first Arctic heading is the first tile's tooltip followed by its GUID in parentheses, in
    // list order.
    EXPECT_EQ(headings["# Arktis"].front(), "## " + arctic.front().tooltip + " (" + arctic.front().guid + ")");
    EXPECT_TRUE(
        InOrder(lines, {"## Geballastete Taucherglocke (112548)", "### Expeditions Bonus", "- Navigation 10",
                        "### Umwandlungskosten", "### Verkaufspreis", "20.000"}));
}

}  // namespace
}  // namespace orv::integration
