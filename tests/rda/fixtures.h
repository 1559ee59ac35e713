#pragma once
// Shared by the archive tests: a scratch folder per test, archives written with the writer,
// and byte helpers for looking at (and damaging) what the writer wrote.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "rda/writer.h"

namespace orv::rda::test {

namespace fs = std::filesystem;

struct File {
    std::string path;
    std::string content;
};

struct Block {
    uint32_t flags = 0;
    std::vector<File> files;
};

class ScratchTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the blocks as an archive named `name` in the scratch folder.
    fs::path WriteBlocks(const std::string& name, const std::vector<Block>& blocks);

    fs::path dir_;
};

std::string ReadBytes(const fs::path& path);
void WriteBytes(const fs::path& path, const std::string& bytes);
uint64_t GetU64(const std::string& bytes, uint64_t at);
uint32_t GetU32(const std::string& bytes, uint64_t at);
void PutU64(std::string& bytes, uint64_t at, uint64_t value);
void PutU32(std::string& bytes, uint64_t at, uint32_t value);
// Positions of the block headers, following the chain from the file header.
std::vector<uint64_t> BlockHeaders(const std::string& bytes);
// Text of `n` bytes that compresses like the game's XML.
std::string SampleText(size_t n, unsigned seed = 1);
// Bytes that do not compress, all values present.
std::string NoiseBytes(size_t n, unsigned seed = 1);

}  // namespace orv::rda::test
