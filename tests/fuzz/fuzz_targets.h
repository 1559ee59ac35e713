#pragma once
// The entry functions of the fuzz targets. Each takes one input as libFuzzer hands it over
// and runs it through a layer the way the program does; damage in the input is expected and
// ends in the layer's own error. What must never happen ends the run: a crash, a sanitizer's
// report, an exception other than orv::Error, or a broken promise of the layer, which the
// targets check and report with FuzzFault.
//
// The same functions serve the libFuzzer programs (built with ORVELIN_FUZZ=ON and clang) and
// the corpus test of the normal build, which runs every file of tests/fuzz/<target>/ through
// them, so that a fault once found and mended stays mended.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace orv::fuzz {

// A promise of the layer under test that an input broke.
class FuzzFault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The RDA reader: every entry decodes to its stated size, and the extractor writes nothing
// outside its output folder.
int RdaTarget(const std::uint8_t* data, std::size_t size);
// The DDS decoder, the cubic resampling to the icon size and a PNG written and read back.
int DdsTarget(const std::uint8_t* data, std::size_t size);
// An XML file loaded, its GUID indexes checked against the queries they stand for, and the
// picked subset of its assets checked against the whole document.
int XmlTarget(const std::uint8_t* data, std::size_t size);
// The default data's ZIP unpacked below XMLN the way start-up does; nothing lands outside.
int ZipTarget(const std::uint8_t* data, std::size_t size);

struct Target {
    const char* name;  // also the corpus folder below tests/fuzz
    int (*entry)(const std::uint8_t*, std::size_t);
};

inline constexpr Target kTargets[] = {
    {"rda", RdaTarget},
    {"dds", DdsTarget},
    {"xml", XmlTarget},
    {"zip", ZipTarget},
};

}  // namespace orv::fuzz
