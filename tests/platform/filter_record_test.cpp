/*
 * Tests that the item filter's settings round-trip through the program's ini file. Writing them
 * keeps the file's other sections: the program record, the window place and the favourites. It
 * also tests that the two switches read as on only for "1". A missing file reads as an empty
 * record.
 */
#include <gtest/gtest.h>

#include "platform/filter_record.h"
#include "platform/guid_list.h"
#include "platform/ini_file.h"
#include "platform/program_record.h"
#include "test_support.h"

namespace orv::platform {
namespace {

using test::ReadText;
using test::TempDir;
using test::WriteText;

TEST(FilterRecordTest, RoundTripBesideTheRecordTheWindowPlaceAndTheFavourites) {
    TempDir dir;
    const fs::path file = dir / "Orvelin.ini";
    EXPECT_EQ(ReadFilterRecord(file), FilterRecord{});  // no file yet: nothing narrowed
    WriteText(file,
              "[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Orvelin]\nGameLocation=/games/anno/\n"
              "\n[Window]\nLeft=10\n\n[Favourites]\nGUIDs=112548\n");
    // Texts a player can type: umlauts, blanks at the ends, a backslash, a line break pasted in.
    const FilterRecord record{" Glück \\ hafen\nmeister ",
                              "Legendär",
                              "Hafenmeisterei",
                              "Merkmal : ehemaliger Pirat",
                              "Sägewerk",
                              "effect",
                              true,
                              true,
                              true};
    WriteFilterRecord(file, record);
    EXPECT_EQ(ReadFilterRecord(file), record);
    // Writing the filter left the other sections readable with their old values.
    EXPECT_EQ(IniFile::Load(file).Value(kProgramKey, kGameLocation), "/games/anno/");
    EXPECT_EQ(IniFile::Load(file).Value("Window", "Left"), "10");
    EXPECT_EQ(ReadFavourites(file), std::vector<std::string>{"112548"});

    // Writing an empty record keeps every key, with empty text and switches at 0, as the expected
    // text below shows.
    WriteFilterRecord(file, {});
    EXPECT_EQ(ReadFilterRecord(file), FilterRecord{});
    EXPECT_NE(
        ReadText(file).find(
            "[ItemFilter]\nSearch=\nRarity=\nPlace=\nEffect=\nTarget=\nSort=\nFavouritesOnly=0\nChangesOnly=0\nShowNames=0\n"),
        std::string::npos)
        << ReadText(file);
}

TEST(FilterRecordTest, ASwitchIsOnOnlyForOne) {
    TempDir dir;
    const fs::path file = dir / "Orvelin.ini";
    const struct {
        const char* text;
        bool on;
    } cases[] = {{"1", true}, {"0", false}, {"", false}, {"ja", false}, {"true", false}};
    for (const auto& c : cases) {
        // Section and key names are written in lower case, so reading must ignore the letter case
        // of names.
        WriteText(file, std::string("[itemfilter]\nfavouritesonly=") + c.text + "\nchangesonly=" + c.text + "\n");
        EXPECT_EQ(ReadFilterRecord(file).favouritesOnly, c.on) << c.text;
        EXPECT_EQ(ReadFilterRecord(file).changesOnly, c.on) << c.text;
    }
}

}  // namespace
}  // namespace orv::platform
