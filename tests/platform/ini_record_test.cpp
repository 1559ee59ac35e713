/*
 * Tests the INI file class and the program record built on it. IniFile edits keep untouched lines,
 * comments and blank lines as they stand, match groups and keys ignoring case, and read back any
 * value they wrote. Outside Windows, the record is one group in an INI file below the config home.
 * It holds the four values each start writes, beside values that are set singly.
 */
#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "platform/program_record.h"
#include "test_support.h"

namespace orv::platform {
namespace {

using test::ReadText;
using test::TempDir;
using test::WriteText;

TEST(IniFile, KeepsWhatItDoesNotChange) {
    const std::string text =
        "; settings of another tool\n[Other]\nA=1\n\n[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Orvelin]\nGameLocation=/old\n";
    IniFile ini = IniFile::Parse(text);
    // The lower-case group and key still find the existing entry. The changed line takes the key
    // as spelled here, while the group header and every other line keep their text.
    ini.SetValue("software\\microsoft\\windows\\currentversion\\orvelin", "gamelocation", "/new");
    EXPECT_EQ(
        ini.Text(),
        "; settings of another tool\n[Other]\nA=1\n\n[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Orvelin]\ngamelocation=/new\n");
    // Key lookup ignores case too: "a" finds A.
    EXPECT_EQ(ini.Value("Other", "a"), "1");
}

TEST(IniFile, NewKeyGoesBeforeTheBlankLinesOfItsGroup) {
    IniFile ini = IniFile::Parse("[A]\nx=1\n\n[B]\ny=2\n");
    // The new key goes after x and before the blank line, so the blank line still separates group
    // A from group B.
    ini.SetValue("A", "z", "3");
    EXPECT_EQ(ini.Text(), "[A]\nx=1\nz=3\n\n[B]\ny=2\n");
}

TEST(IniFile, ValuesSurviveARoundTrip) {
    // Each value holds something a plain INI line would lose or misread: backslashes, a line
    // break, a carriage return, outer spaces, = and ;, or nothing at all. Text must therefore
    // encode them so that Parse restores them exactly.
    for (const std::string value : {"C:\\Games\\Anno 1800\\", "two\nlines\r", " spaced ", "a=b;c", ""}) {
        IniFile ini;
        ini.SetValue("G", "v", value);
        EXPECT_EQ(IniFile::Parse(ini.Text()).Value("G", "v"), value) << ini.Text();
    }
}

TEST(IniFile, RemoveGroupLeavesTheOthers) {
    IniFile ini = IniFile::Parse("[A]\nx=1\n[B]\ny=2\n");
    // The group is matched ignoring case, and its header and key lines are removed with it.
    ini.RemoveGroup("a");
    EXPECT_FALSE(ini.HasGroup("A"));
    EXPECT_EQ(ini.Text(), "[B]\ny=2\n");
    // Value gives an empty optional for a missing group, so the test can use it as false.
    EXPECT_FALSE(ini.Value("A", "x"));
}

#ifdef _WIN32
// The record is a registry key there (tests/windows).
#else
// The record as an INI group.
TEST(ProgramRecord, WritesTheFourValuesUnderTheKeyPath) {
    TempDir dir;
    Roots roots;
    roots.configHome = dir / "cfg";
    const ProgramRecord record = ProgramRecord::ForUser(roots);
    // The record file lies in a folder of the program's name below configHome.
    EXPECT_EQ(record.File(), dir / "cfg" / "Orvelin" / "Orvelin.ini");
    EXPECT_FALSE(record.Exists());
    // A record that does not exist reads as an empty string.
    EXPECT_EQ(record.Read(kGameLocation), "");

    record.Write({"/games/Anno 1800/", "/opt/orvelin/", "1.0.0.0", "14.12.2022"});
    EXPECT_EQ(ReadText(record.File()),
              "[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Orvelin]\n"
              "GameLocation=/games/Anno 1800/\nPrgPath=/opt/orvelin/\nDPVer=1.0.0.0\nTimeStamp=14.12.2022\n");
    EXPECT_TRUE(record.Exists());
    // Reading by key ignores case as well.
    EXPECT_EQ(record.Read("gamelocation"), "/games/Anno 1800/");

    record.Delete();
    EXPECT_FALSE(record.Exists());
    EXPECT_EQ(record.Read(kGameLocation), "");
}

// A value of its own (the declined offer) stands beside the four that every start writes again.
TEST(ProgramRecord, OneValueIsSetBesideTheOthersAndOutlivesTheNextStart) {
    TempDir dir;
    Roots roots;
    roots.configHome = dir / "cfg";
    const ProgramRecord record = ProgramRecord::ForUser(roots);
    // WriteValue creates the file and the group when neither exists yet.
    record.WriteValue(kDataOfferDeclined, "04.12.2022");  // no record yet: it is made
    EXPECT_EQ(record.Read(kDataOfferDeclined), "04.12.2022");
    record.Write({"/games/Anno 1800/", "/opt/orvelin/", "1.0.0.0", "05.12.2022"});
    // The singly written value keeps its place at the top of the group, and Write puts the four
    // values after it in their fixed order without removing it.
    EXPECT_EQ(ReadText(record.File()),
              "[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Orvelin]\n"
              "DataOfferDeclined=04.12.2022\nGameLocation=/games/Anno 1800/\nPrgPath=/opt/orvelin/\nDPVer=1.0.0.0\n"
              "TimeStamp=05.12.2022\n");
    // Overwriting the single value leaves the four start values readable.
    record.WriteValue(kDataOfferDeclined, "06.12.2022");
    EXPECT_EQ(record.Read(kGameLocation), "/games/Anno 1800/");
    EXPECT_EQ(record.Read(kDataOfferDeclined), "06.12.2022");
}

#endif

TEST(ProgramRecord, ShortDateIsDayMonthYear) {
    std::tm local{};
    local.tm_year = 2022 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 4;
    local.tm_hour = 12;
    // tm_mon counts from zero, so 11 is the twelfth month. Noon together with tm_isdst of -1 lets
    // mktime settle daylight saving without moving the day, so the text begins with day 04 and
    // month 12.
    local.tm_isdst = -1;
    EXPECT_EQ(ShortDateText(std::mktime(&local)), "04.12.2022");
}

}  // namespace
}  // namespace orv::platform
