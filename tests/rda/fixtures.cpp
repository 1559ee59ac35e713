#include "fixtures.h"

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

#include <fstream>

namespace orv::rda::test {

void ScratchTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
        if (c == '/') c = '-';
    dir_ = fs::temp_directory_path() / ("orvelin-rda-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
}

void ScratchTest::TearDown() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

fs::path ScratchTest::WriteBlocks(const std::string& name, const std::vector<Block>& blocks) {
    std::vector<BlockSpec> specs;
    for (const Block& block : blocks) {
        BlockSpec spec{block.flags, {}};
        for (const File& file : block.files) spec.files.push_back({file.path, file.content, 0});
        specs.push_back(std::move(spec));
    }
    const fs::path path = dir_ / name;
    fs::create_directories(path.parent_path());
    WriteArchive(path, specs);
    return path;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

uint64_t GetU64(const std::string& bytes, uint64_t at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return v;
}

uint32_t GetU32(const std::string& bytes, uint64_t at) {
    return static_cast<uint32_t>(GetU64(bytes.substr(at, 4) + std::string(4, '\0'), 0));
}

void PutU64(std::string& bytes, uint64_t at, uint64_t value) {
    for (int i = 0; i < 8; ++i) bytes.at(at + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutU32(std::string& bytes, uint64_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::vector<uint64_t> BlockHeaders(const std::string& bytes) {
    std::vector<uint64_t> headers;
    for (uint64_t at = GetU64(bytes, 784); at < bytes.size() && headers.size() < 100; at = GetU64(bytes, at + 24))
        headers.push_back(at);
    return headers;
}

std::string SampleText(size_t n, unsigned seed) {
    static const char* words[] = {"<Asset>", "<Values>", "<Standard>", "<GUID>",   "</GUID>",
                                  "<Name>",  "Fischöl",  "</Name>",    "\r\n\t\t", "</Asset>"};
    std::string text;
    for (unsigned x = seed; text.size() < n;) {
        x = x * 1103515245u + 12345u;
        text += words[(x >> 16) % 10];
        if ((x >> 8) % 3 == 0) text += std::to_string((x >> 4) % 100000);
    }
    text.resize(n);
    return text;
}

std::string NoiseBytes(size_t n, unsigned seed) {
    std::string bytes(n, '\0');
    for (size_t i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes[i] = static_cast<char>(i < 256 ? i : seed >> 24);
    }
    return bytes;
}

}  // namespace orv::rda::test
