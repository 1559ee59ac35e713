// The built sample game's icon textures: every icon the program needs is collected by its
// filters and one-subfolder rule, lies where the asset's IconFilename says, and decodes to the
// table's size and format; the stale copy two folders down is not collected.
#include <gtest/gtest.h>

#include <map>

#include "base/files.h"
#include "built_game.h"
#include "rda/bytes.h"
#include "rda/filter.h"
#include "sample_game.h"
#include "texture/texture.h"
#include "tools/samplegame/icon_table.h"
#include "tools/samplegame/icon_textures.h"

namespace orv::samplegame_test {
namespace {

namespace fs = std::filesystem;
using samplegame::IconRow;
using texture::DdsFormat;

// Pairs the name of the archive an entry was found in with a pointer into that archive's entry
// list, so later tests can open the same archive again to find neighbouring files.
struct Texture {
    std::string archive;
    const rda::Entry* entry;
};

// Collected name → where it lies; later archives in natural order replace earlier ones.
std::map<std::string, Texture> Collected() {
    // The list is copied before sorting so the shared Game() list keeps its order. The sorted
    // order matters because later assignments overwrite earlier ones in the map below.
    std::vector<std::string> names = Game().archiveNames;
    rda::SortNatural(names);
    std::map<std::string, Texture> collected;
    for (const std::string& name : names)
        for (const rda::Entry& e : Game().Open(name).Entries())
            if (const std::string file = CollectedName(e.path); !file.empty()) collected[file] = {name, &e};
    return collected;
}

// "data/ui/…/x/icon_a.png" → "data/ui/…/x/icon_a_0.dds"
std::string TexturePathOf(const std::string& iconFilename) {
    // Cuts at the last dot and appends the top-level suffix, e.g. "x/icon_a.png" becomes
    // "x/icon_a_0.dds". With no dot, rfind gives npos and the whole string is kept, so "icon"
    // becomes "icon_0.dds".
    return iconFilename.substr(0, iconFilename.rfind('.')) + "_0.dds";
}

// Accepts both separators. With neither present, npos + 1 wraps to 0 and the whole path is
// returned.
std::string BaseName(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }

// The static local reads the table file once, on the first call, and both table tests below share
// the result.
const std::vector<IconRow>& Rows() {
    static const std::vector<IconRow> rows =
        samplegame::ReadIconTable(fs::path(ORVELIN_SOURCE_DIR) / "data" / "samplegame" / "icons.txt");
    return rows;
}

TEST(BuiltGameIcons, EveryItemAndGoodIconIsCollectedFromItsFolder) {
    const std::vector<std::string> needed = NeededIconFilenames();
    // Pins the number of icon filenames the program asks for, so an added or dropped asset shows
    // up here.
    EXPECT_EQ(needed.size(), 134u);
    const std::map<std::string, Texture> collected = Collected();
    for (const std::string& icon : needed) {
        const std::string path = TexturePathOf(icon);
        // Collected() is keyed by file name only, so the lookup uses the base name, and the full
        // path is compared below. This checks that the winning copy lies in the folder the
        // IconFilename names, not merely somewhere.
        const auto found = collected.find(BaseName(path));
        // ASSERT ends the test at the first missing icon, because found is dereferenced on the
        // next line.
        ASSERT_NE(found, collected.end()) << icon;
        EXPECT_EQ(found->second.entry->path, path);
    }
}

TEST(BuiltGameIcons, EveryFixedIconIsCollected) {
    const std::map<std::string, Texture> collected = Collected();
    // FixedIconNames yields stems without a level, so the top-level suffix is added before the
    // lookup.
    for (const std::string& name : FixedIconNames()) EXPECT_TRUE(collected.count(name + "_0.dds")) << name;
}

TEST(BuiltGameIcons, LowerLevelsLieBesideEachTexture) {
    for (const auto& [file, texture] : Collected()) {
        // Strips the six characters of "_0.dds", e.g. ".../icon_a_0.dds" becomes ".../icon_a",
        // then looks for "_1.dds" and "_2.dds" in the same archive the top level came from.
        const std::string stem = texture.entry->path.substr(0, texture.entry->path.size() - 6);
        for (const char* level : {"_1.dds", "_2.dds"})
            EXPECT_TRUE(Game().Open(texture.archive).Find(stem + level)) << stem << level;
    }
}

TEST(BuiltGameIcons, TextureTwoFoldersDownIsExtractedButNotCollected) {
    const std::string deep = "data/ui/2kimages/main/3dicons/machine_items/legacy/icon_diving_bell_3_0.dds";
    bool present = false;
    // The || short-circuits, so Find is no longer called once any archive holds the file.
    for (const auto& [name, archive] : Game().archives) present = present || archive->Find(deep);
    EXPECT_TRUE(present);
    // The deep file passes the broad extraction filter, so it is extracted. CollectedName still
    // rejects it, while the same file one folder higher is accepted, which shows the one-subfolder
    // limit.
    EXPECT_TRUE(rda::MatchesFilter(deep, "*data\\ui\\2kimages\\main\\3dicons\\*_0.*"));
    EXPECT_EQ(CollectedName(deep), "");
    EXPECT_EQ(CollectedName("data/ui/2kimages/main/3dicons/machine_items/icon_diving_bell_3_0.dds"),
              "icon_diving_bell_3_0.dds");
}

// What the DDS header says: FourCC at 84, DXGI format at 128 behind "DX10".
struct HeaderCase {
    DdsFormat format;
    const char* fourCc;
    // Zero marks formats whose FourCC is not "DX10", so no DXGI value follows the header for them.
    uint32_t dxgi;  // 0: no DX10 header
};

// One row per DdsFormat. TableCoversTheGamesFormatsAndOddSizes expects the icon table to use
// exactly as many distinct formats as this table has rows.
const HeaderCase kHeaders[] = {
    {DdsFormat::kBc7, "DX10", 98},     {DdsFormat::kBc3, "DXT5", 0},      {DdsFormat::kBc1, "DXT1", 0},
    {DdsFormat::kBc3Dx10, "DX10", 77}, {DdsFormat::kBc1Dx10, "DX10", 71}, {DdsFormat::kBgra8, "\0\0\0\0", 0},
};

void ExpectHeader(const std::string& dds, DdsFormat format, const std::string& what) {
    // 148 bytes cover the 4-byte magic, the 124-byte header and the 20-byte DX10 extension. This
    // keeps reads at 84 and 128 inside the string even for formats without the extension.
    ASSERT_GE(dds.size(), 148u) << what;
    for (const HeaderCase& h : kHeaders) {
        // A format that has no row here is not checked at all.
        if (h.format != format) continue;
        // The explicit length of 4 keeps the four NUL bytes of the BGRA8 row; a plain C-string
        // conversion would give an empty string.
        EXPECT_EQ(dds.substr(84, 4), std::string(h.fourCc, 4)) << what;
        if (h.dxgi) {
            EXPECT_EQ(rda::LoadLe<uint32_t>(dds.data() + 128), h.dxgi) << what;
        }
    }
}

TEST(BuiltGameIcons, EveryTableRowDecodesToItsSizeAndFormat) {
    for (const IconRow& row : Rows()) {
        rda::Archive& archive = Game().Open(row.archive);
        for (int level = 0; level < samplegame::kIconLevels; ++level) {
            const std::string path = samplegame::IconTexturePath(row, level);
            const rda::Entry* entry = archive.Find(path);
            ASSERT_TRUE(entry) << path;
            const std::string dds = archive.Read(*entry);
            ExpectHeader(dds, row.format, path);
            const texture::Image image = texture::DecodeDds(dds, path);
            // LevelSize gives the expected edge for each lower level, taken from the table's
            // top-level width and height.
            EXPECT_EQ(image.width, samplegame::LevelSize(row.width, level)) << path;
            EXPECT_EQ(image.height, samplegame::LevelSize(row.height, level)) << path;
            // The transparency and coverage checks apply only to the top-level image.
            if (level > 0) continue;
            size_t clear = 0, drawn = 0;
            // Starts at byte 3 and steps by 4, so only the alpha byte of each RGBA pixel is read.
            for (size_t i = 3; i < image.rgba.size(); i += 4) {
                clear += image.rgba[i] == 0;
                drawn += image.rgba[i] >= 128;
            }
            // size()/4 is the pixel count. More than 1% of pixels must be fully clear and more
            // than 5% at least half opaque; for a 64×64 icon that means more than 40 clear and
            // more than 204 drawn pixels.
            EXPECT_GT(clear, image.rgba.size() / 4 / 100) << path << ": the background is transparent";
            EXPECT_GT(drawn, image.rgba.size() / 4 / 20) << path << ": the glyph is drawn";
        }
    }
}

TEST(BuiltGameIcons, TableCoversTheGamesFormatsAndOddSizes) {
    std::map<DdsFormat, int> formats;
    // oddTop counts rows whose top level is not a multiple of 4 in either edge. oddLevel counts
    // rows with such an edge at any level, and the break counts each row at most once.
    int oddTop = 0, oddLevel = 0;  // not a whole number of 4 × 4 blocks at _0, at any level
    for (const IconRow& row : Rows()) {
        ++formats[row.format];
        oddTop += row.width % 4 != 0 || row.height % 4 != 0;
        for (int level = 0; level < samplegame::kIconLevels; ++level)
            if (samplegame::LevelSize(row.width, level) % 4 != 0 || samplegame::LevelSize(row.height, level) % 4 != 0) {
                ++oddLevel;
                break;
            }
    }
    EXPECT_EQ(formats.size(), std::size(kHeaders));
    // Uses integer arithmetic, e.g. 40 rows require more than 30 BC7 rows.
    EXPECT_GT(formats[DdsFormat::kBc7], static_cast<int>(Rows().size()) * 3 / 4);  // mostly BC7, as the game
    EXPECT_GE(oddTop, 1);
    EXPECT_GE(oddLevel, 3);
}

}  // namespace
}  // namespace orv::samplegame_test
