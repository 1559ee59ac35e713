#pragma once
// Shared by the preparation tests: a scratch program folder and game folder per test, a
// recording observer, and builders for small game files in the game's own layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "prep/context.h"

namespace orv::prep::test {

namespace fs = std::filesystem;

// Everything the steps tell the outside, in order.
struct Recorder : Observer {
    std::vector<int> gauges;
    std::vector<std::string> texts;
    std::vector<std::string> stepFailures;  // kind + message
    std::vector<std::string> missing;
    std::vector<std::string> broken;  // kind + message
    int pumps = 0;

    void GaugeChanged(int value) override { gauges.push_back(value); }
    void ProgressText(const std::string& text) override { texts.push_back(text); }
    void StepFailure(const std::string& kind, const std::string& message) override {
        stepFailures.push_back(kind + message);
    }
    void MissingTextures(const std::vector<std::string>& names) override {
        missing.insert(missing.end(), names.begin(), names.end());
    }
    void RunBroken(const std::string& kind, const std::string& message) override { broken.push_back(kind + message); }
    void PumpEvents() override { ++pumps; }
};

class PrepTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh context over the folders (the previous one and its loaded documents are dropped).
    PrepContext& NewContext();
    PrepContext& Ctx() { return ctx_ ? *ctx_ : NewContext(); }

    // The game's files placed as the extraction leaves them.
    void PlaceAssets(const std::string& xml);
    void PlaceTexts(const std::string& xml);
    // The standard small game of game_data.h, in the org folder.
    void PlaceStandardGame();

    // Copies the built extractor and its script into the program's XMLN/BIN (missing so far).
    void InstallExtractor();
    // Writes an archive into the game's maindata folder: inner path → content.
    void WriteArchive(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files);

    fs::path dir_;
    Folders folders_;
    Recorder recorder_;
    std::unique_ptr<PrepContext> ctx_;
};

std::string ReadText(const fs::path& path);
void WriteText(const fs::path& path, const std::string& bytes);
// File names of a folder, sorted.
std::vector<std::string> FileNames(const fs::path& folder);
// Splits CR LF separated text into lines; the text must end with CR LF (or be empty).
std::vector<std::string> CrLfLines(const std::string& text);
// A small DDS texture (uncompressed) of one colour.
std::string SmallDds(int width = 8, int height = 8);

}  // namespace orv::prep::test
