/*
 * Checks the origin file that records where a data set came from. It holds either "game" with the
 * time of extraction and an optional game version, or "default" with a hash, one entry per CRLF
 * line. The readers give back the DataOrigin, the time and version stamp, and the hash. It also
 * checks the UTC format of StampTime, and how a place-of-use value becomes a German word and that
 * word an icon.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/save_file.h"
#include "dataset/names.h"
#include "dataset/origin.h"
#include "dataset/place_of_use.h"
#include "tests/support/scratch_folder.h"

namespace orv::dataset {
namespace {

// Each test gets its own scratch folder; File returns the origin file's text exactly as written.
class Origin : public ::testing::Test {
protected:
    test::ScratchFolder dir_{"orvelin-origin"};
    std::string File() const { return dir_.Read(kOriginFile); }
};

TEST_F(Origin, AGameSetRecordsWhenAndFromWhichVersion) {
    // The file holds the origin word, then a "made" line, then a "version" line.
    WriteGameOrigin(dir_.Path(), {"2026-12-16T21:05:00Z", "1.2.3.4"});
    EXPECT_EQ(File(), "game\r\nmade 2026-12-16T21:05:00Z\r\nversion 1.2.3.4\r\n");
    EXPECT_EQ(ReadDataOrigin(dir_.Path()), DataOrigin::Game);
    const DataSetStamp stamp = ReadDataSetStamp(dir_.Path());
    EXPECT_EQ(stamp.made, "2026-12-16T21:05:00Z");
    EXPECT_EQ(stamp.version, "1.2.3.4");

    // Without a version, the version line is left out, and reading back gives an empty optional.
    WriteGameOrigin(dir_.Path(), {"2026-12-16T21:05:00Z", std::nullopt});  // the game's version unknown
    EXPECT_EQ(File(), "game\r\nmade 2026-12-16T21:05:00Z\r\n");
    EXPECT_FALSE(ReadDataSetStamp(dir_.Path()).version);
}

TEST_F(Origin, OtherSetsHaveNoStamp) {
    const struct {
        const char* file;  // nullptr: none
        DataOrigin origin;
        const char* hash;
    } cases[] = {
        {nullptr, DataOrigin::Unknown, ""},
        {"game\r\n", DataOrigin::Game, ""},  // written by an older build
        {"default 0123456789abcdef\r\n", DataOrigin::Defaults, "0123456789abcdef"},
        {"something\r\nmade 2026-12-16T21:05:00Z\r\n", DataOrigin::Unknown, ""},
        {"", DataOrigin::Unknown, ""},
    };
    for (const auto& c : cases) {
        // Removes the last case's file so the nullptr case really finds none; removing a file that
        // is not there is not an error.
        std::filesystem::remove(dir_ / kOriginFile);
        if (c.file) dir_.Write(kOriginFile, c.file);
        EXPECT_EQ(ReadDataOrigin(dir_.Path()), c.origin) << (c.file ? c.file : "none");
        EXPECT_EQ(ReadDefaultsHash(dir_.Path()), c.hash);
        EXPECT_EQ(DataFromDefaults(dir_.Path()), c.origin == DataOrigin::Defaults);
        const DataSetStamp stamp = ReadDataSetStamp(dir_.Path());
        EXPECT_FALSE(stamp.made || stamp.version) << (c.file ? c.file : "none");
    }
    WriteDefaultsOrigin(dir_.Path(), "0123456789abcdef");
    EXPECT_EQ(File(), "default 0123456789abcdef\r\n");
}

// Seconds since the epoch are written as UTC date and time, to the whole second, ending in "Z".
TEST(StampTime, IsUtcToTheSecond) {
    EXPECT_EQ(StampTime(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(StampTime(1797454800), "2026-12-16T21:00:00Z");
    EXPECT_EQ(StampTime(1709251199), "2024-02-29T23:59:59Z");  // the last second of a leap day
}

TEST(PlaceOfUse, WordsAndTheirPictures) {
    const struct {
        const char* value;
        const char* word;
        const char* icon;
    } cases[] = {
        {"VehicleItem", "Schiffe", "icon_shipgroup"},
        {"GuildhouseItem", "Handelskammer", "icon_guildhouse"},
        {"GuildHouse", "Handelskammer", "icon_guildhouse"},
        {"TownhallItem", "Rathaus", "icon_townhall"},
        {"HarbourOffice", "Hafenmeisterei", "icon_harbour_kontor"},
        {"DivingVessel", "Bergungsschiff", "icon_ship_diving_vessel"},
        {"Warship", "Kriegsschiff", "icon_ship_battle_cruiser"},
        {"AirShip", "Luftschiff", "icon_airship"},
        {"Zoo", "Zoo", ""},
        {"guildhouse", "guildhouse", ""},
        {"", "", ""},
    };
    // The word is looked up from the value, and the icon from that word. Values without a known
    // word pass through unchanged and case-sensitively, so "guildhouse" stays as written. A word
    // without an icon gives "".
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceOfUseWord(c.value), c.word) << c.value;
        EXPECT_EQ(PlaceOfUseIcon(c.word), c.icon) << c.word;
    }
    EXPECT_EQ(PlaceOfUseIcon("Ship"), "");  // a step on the way, never a word of the list
}

}  // namespace
}  // namespace orv::dataset
