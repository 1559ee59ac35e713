/*
 * Implements the shared fixture. SetUp creates a scratch program folder and game folder under the
 * temp directory, and TearDown removes them again. NewContext and Ctx hand the steps a PrepContext
 * that reports to the Recorder. The Place helpers write the game files from game_data into the org
 * folder. The free helpers read and write files byte for byte and build small test inputs.
 */
#include "prep_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>

#include "game_data.h"
#include "platform/folders.h"
#include "platform/tools_install.h"
#include "rda/writer.h"
#include "texture/texture.h"

namespace orv::prep::test {

// A random number in the name separates the scratch folders of different tests. Both folder names
// contain blanks.
void PrepTest::SetUp() {
    // Blanks in both folders: every path handed to the extractor must survive them.
    dir_ = fs::temp_directory_path() / ("orvelin-prep-" + std::to_string(std::random_device()()));
    folders_ = Folders::Of(platform::MakeFolders(dir_ / "Orvelin Program", dir_ / "Anno 1800 Game"));
    for (const fs::path& f : {folders_.xml, folders_.org, folders_.icon, folders_.temp, folders_.mainData})
        fs::create_directories(f);
}

// The context is dropped before the folder is removed. The error_code overload keeps a failed
// removal from throwing during teardown.
void PrepTest::TearDown() {
    ctx_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

// Replaces any earlier context, which is destroyed together with the documents it loaded.
PrepContext& PrepTest::NewContext() {
    ctx_ = std::make_unique<PrepContext>(folders_, &recorder_);
    return *ctx_;
}

void PrepTest::PlaceAssets(const std::string& xml) { WriteText(folders_.org / "assets.xml", xml); }
void PrepTest::PlaceTexts(const std::string& xml) { WriteText(folders_.org / "texts_german.xml", xml); }

void PrepTest::PlaceStandardGame() {
    PlaceAssets(StandardAssets());
    PlaceTexts(StandardTexts());
}

// The tools as the built programs find them.
void PrepTest::InstallExtractor() {
    // An ASSERT in a void helper only returns from the helper, so the calling test keeps running
    // unless it checks for a fatal failure.
    ASSERT_TRUE(platform::InstallTools(folders_.bin, platform::ToolDirs(ORVELIN_RUNTIME_DIR)));
}

// All files go into a single block with flags 0.
void PrepTest::WriteArchive(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
    rda::BlockSpec block;
    block.flags = 0;
    for (const auto& [path, content] : files) block.files.push_back({path, rda::FileContent(content), 0});
    rda::WriteArchive(folders_.mainData / name, {block});
}

// Binary mode keeps CR LF intact; a missing file gives an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates the parent folders first, so a test can write into folders SetUp did not create.
void WriteText(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Any directory error simply ends the listing, so a missing folder gives an empty list.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// "a\r\nb\r\n" gives {"a", "b"}. Text after the last CR LF is not returned and fails the
// expectation.
std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text does not end with CR LF";
    return lines;
}

// Each pixel is red 200, green and blue 0, alpha 255; the buffer size is computed in size_t.
std::string SmallDds(int width, int height) {
    texture::Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(size_t(width) * height * 4, 0);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 200;
        image.rgba[i + 3] = 255;
    }
    return texture::EncodeDds(image, texture::DdsFormat::kBgra8, 1);
}

}  // namespace orv::prep::test
