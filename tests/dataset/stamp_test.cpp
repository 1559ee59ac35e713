// When and from which game version a data set was made, as its ORIGIN.txt records it.
#include <gtest/gtest.h>

#include "dataset/names.h"
#include "dataset/origin.h"
#include "tests/support/scratch_folder.h"

namespace orv::dataset {
namespace {

// A stamp is read only after a first line that starts with "game"; each tag needs a blank after
// it, made needs a time that ends in Z, and version needs four dot-separated numbers, none empty,
// none with a letter and none as long as the 123456 case.
TEST(DataSetStamp, ReadsTheLinesAfterTheOrigin) {
    struct Case {
        const char* name;
        const char* origin;  // nullptr: no ORIGIN.txt
        // An empty optional means the field must come back absent.
        std::optional<std::string> made, version;
    };
    // The lines after the origin may come in any order, line feeds alone and a missing last line
    // end are accepted, and a malformed line leaves only its own field empty instead of failing
    // the read.
    const Case cases[] = {
        {"no file", nullptr, {}, {}},
        {"empty file", "", {}, {}},
        {"the defaults", "default 0123456789abcdef\r\n", {}, {}},
        {"a game set without stamp", "game\r\n", {}, {}},
        {"both", "game\r\nmade 2024-03-05T14:07:09Z\r\nversion 17.1.1234.5678\r\n", "2024-03-05T14:07:09Z",
         "17.1.1234.5678"},
        {"no version known", "game\r\nmade 2024-03-05T14:07:09Z\r\n", "2024-03-05T14:07:09Z", {}},
        {"line feeds only, no last line end", "game\nversion 1.2.3.4\nmade 2024-03-05T14:07:09Z",
         "2024-03-05T14:07:09Z", "1.2.3.4"},
        {"not on the origin line", "made 2024-03-05T14:07:09Z\r\n", {}, {}},
        {"a time without zone", "game\r\nmade 2024-03-05T14:07:09\r\n", {}, {}},
        {"a time in other words", "game\r\nmade gestern\r\n", {}, {}},
        {"three numbers", "game\r\nversion 17.1.1234\r\n", {}, {}},
        {"a word for a number", "game\r\nversion 17.x.1.2\r\n", {}, {}},
        {"an empty number", "game\r\nversion 17..1.2\r\n", {}, {}},
        {"a number too long for a version word", "game\r\nversion 123456.1.1.1\r\n", {}, {}},
        {"no blank after the tag", "game\r\nversion17.1.1.1\r\nmade\r\n", {}, {}},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, so an ORIGIN.txt of an earlier case cannot leak into the
        // "no file" case.
        test::ScratchFolder dir{"orvelin-stamp"};
        if (c.origin) dir.Write(kOriginFile, c.origin);
        const DataSetStamp stamp = ReadDataSetStamp(dir.Path());
        EXPECT_EQ(stamp.made, c.made) << c.name;
        EXPECT_EQ(stamp.version, c.version) << c.name;
        // The origin itself reads as before.
        if (c.origin && std::string(c.origin).rfind("game", 0) == 0) {
            EXPECT_EQ(ReadDataOrigin(dir.Path()), DataOrigin::Game) << c.name;
        }
    }
}

}  // namespace
}  // namespace orv::dataset
