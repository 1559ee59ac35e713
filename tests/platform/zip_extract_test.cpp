// Unpacking ZIP archives: entries whose data do not match their stated size.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/error.h"
#include "platform/detail/zip_extract.h"
#include "test_support.h"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Sets the uncompressed size of every entry, in its local header and in the central directory,
// as a damaged archive would state it.
std::string WithStatedSize(std::string zip, uint32_t size) {
    const struct {
        std::string_view signature;
        size_t field;
    } headers[] = {{"PK\x03\x04", 22}, {"PK\x01\x02", 24}};
    for (const auto& h : headers)
        for (size_t at = zip.find(h.signature); at != std::string::npos; at = zip.find(h.signature, at + 4))
            for (int i = 0; i < 4; ++i) zip[at + h.field + i] = static_cast<char>(size >> (8 * i));
    return zip;
}

TEST(ZipExtract, EntryWhoseDataDoNotMatchItsSizeIsDamage) {
    const std::string text(5000, 'x');
    const std::string good = test::MakeZip({{"XML/GermanPool.xml", text}});
    const struct {
        const char* name;
        uint32_t size;
    } cases[] = {
        {"claims 4 GB", 0xFFFFFFFE},  // 0xFFFFFFFF would mean "see the ZIP64 field"
        {"claims less than it holds", 3},
        {"claims one byte more", 5001},
    };
    for (const auto& c : cases) {
        TempDir dir;
        test::WriteText(dir / "out" / "XML" / "GermanPool.xml", "old");
        test::WriteText(dir / "DATA.zip", WithStatedSize(good, c.size));
        try {
            ExtractZip(dir / "DATA.zip", dir / "out");
            ADD_FAILURE() << c.name << ": no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.Kind(), kArchiveError) << c.name;
            EXPECT_NE(std::string(e.what()).find("\"XML/GermanPool.xml\" ist beschädigt"), std::string::npos)
                << c.name << ": " << e.what();
        }
        EXPECT_EQ(test::ReadText(dir / "out" / "XML" / "GermanPool.xml"), "old") << c.name;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out" / "XML"), fs::directory_iterator()), 1) << c.name;
    }
    TempDir dir;
    test::WriteText(dir / "DATA.zip", good);
    ExtractZip(dir / "DATA.zip", dir / "out");
    EXPECT_EQ(test::ReadText(dir / "out" / "XML" / "GermanPool.xml"), text);
}

}  // namespace
}  // namespace orv::platform
