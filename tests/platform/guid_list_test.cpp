/*
 * Tests the favourites list, which is stored as one comma-separated GUIDs value in a Favourites
 * group of the same INI file that holds the program record and the window place. Writing the list
 * must leave the other groups as they were. Reading it keeps only trimmed all-digit entries, each
 * once, in the order first seen.
 */
#include <gtest/gtest.h>

#include "platform/guid_list.h"
#include "platform/ini_file.h"
#include "platform/program_record.h"
#include "test_support.h"

namespace orv::platform {
namespace {

using test::ReadText;
using test::TempDir;
using test::WriteText;
using Guids = std::vector<std::string>;

TEST(Favourites, RoundTripBesideTheRecordAndTheWindowPlace) {
    TempDir dir;
    const fs::path file = dir / "Orvelin.ini";
    // A file that does not exist reads as an empty list rather than failing.
    EXPECT_EQ(ReadFavourites(file), Guids{});  // no file yet
    WriteText(file,
              "[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Orvelin]\nGameLocation=/games/anno/\n"
              "\n[Window]\nLeft=10\n");
    WriteFavourites(file, {"112548", "116189"});
    EXPECT_EQ(ReadFavourites(file), (Guids{"112548", "116189"}));
    EXPECT_EQ(IniFile::Load(file).Value(kProgramKey, kGameLocation), "/games/anno/");
    EXPECT_EQ(IniFile::Load(file).Value("Window", "Left"), "10");
    // The exact text shows the group header and the key written in this case, with the GUIDs in
    // the given order and no spaces.
    EXPECT_NE(ReadText(file).find("[Favourites]\nGUIDs=112548,116189\n"), std::string::npos) << ReadText(file);

    // Writing an empty list must still keep the record group readable.
    WriteFavourites(file, {});
    EXPECT_EQ(ReadFavourites(file), Guids{});
    EXPECT_EQ(IniFile::Load(file).Value(kProgramKey, kGameLocation), "/games/anno/");
}

TEST(Favourites, ReadsOnlyGuidsEachOnce) {
    TempDir dir;
    const fs::path file = dir / "Orvelin.ini";
    // Group and key match ignoring case. The empty entry, abc, -5 and "12 34" are dropped, "
    // 112548 " trims to 112548, and its second occurrence is a repeat, which leaves two GUIDs.
    WriteText(file, "[favourites]\nguids= 112548 ,,abc,116189,112548,-5,12 34\n");
    EXPECT_EQ(ReadFavourites(file), (Guids{"112548", "116189"}));
    // What is no GUID is not written either, so that the list always reads back as written.
    WriteFavourites(file, {"112550", "1,2", "", "116189"});
    EXPECT_EQ(ReadFavourites(file), (Guids{"112550", "116189"}));
}

}  // namespace
}  // namespace orv::platform
