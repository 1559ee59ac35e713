// One libFuzzer program per target: ORVELIN_FUZZ_ENTRY names the target's entry function.
#include <cstddef>
#include <cstdint>

#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return orv::fuzz::ORVELIN_FUZZ_ENTRY(data, size);
}
