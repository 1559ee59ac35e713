// Every seed and every reproducer of a fault that fuzzing found, run through the same entry
// functions as the fuzzers, so that a mended fault stays mended. Under a plain build this
// catches faults that show without sanitizers: a wrong exception, a broken promise, a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace orv::fuzz {

// Test names and messages show the target's name.
static void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusFiles(const char* target) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(ORVELIN_FUZZ_CORPUS) / target))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Corpus : public ::testing::TestWithParam<Target> {};

TEST_P(Corpus, EveryFilePassesWithoutAFault) {
    const std::vector<fs::path> files = CorpusFiles(GetParam().name);
    EXPECT_GE(files.size(), 3u) << "the seeds are missing";
    for (const fs::path& file : files) {
        const std::string input = Bytes(file);
        try {
            GetParam().entry(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        } catch (const std::exception& e) {
            ADD_FAILURE() << file.filename() << ": " << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

}  // namespace
}  // namespace orv::fuzz
