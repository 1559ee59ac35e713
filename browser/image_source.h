#pragma once
// What the panel asks of the image collection: whether it holds an entry, and which size the
// source picture chosen for a requested size has (`ItemImage` shows that source unscaled and
// takes its size, and the header is laid out from it). The window answers from its
// `ImageCollection`; the command line and the tests use the fixed source.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "browser/measurer.h"

namespace orv::browser {

class ImageSource {
public:
    virtual ~ImageSource() = default;
    // The size of the source picture that the entry `name` offers for width × height, or
    // nothing when the collection has no such entry (names compare without letter case).
    virtual std::optional<TextSize> ChosenSize(std::string_view name, int width, int height) const = 0;
    bool Has(std::string_view name) const { return ChosenSize(name, 128, 128).has_value(); }
};

// Every name exists with a 128 × 128 picture unless told otherwise.
class FixedImageSource : public ImageSource {
public:
    // With several source pictures of a name the window's rule chooses: the only one when it
    // is not empty; else, ordered by their larger side (ties keep their order), the first
    // whose larger side reaches the larger of width and height, or the largest. An empty
    // choice (a picture that could not be read) counts as no picture.
    std::optional<TextSize> ChosenSize(std::string_view name, int width, int height) const override;

    // The name's one source picture is width × height.
    void SetSize(std::string_view name, int width, int height);
    // One more source picture of the name (0 × 0 for one that could not be read).
    void AddSource(std::string_view name, TextSize size);
    void SetMissing(std::string_view name);
    // From now on only these names exist (the icons found in a folder, say).
    void RestrictTo(const std::set<std::string>& names);

private:
    std::unordered_map<std::string, std::vector<TextSize>> sources_;  // keys in lower case
    std::set<std::string> missing_;
    std::optional<std::set<std::string>> only_;
};

// The pictures of an icon folder as the window's image collection holds them: every "*.png"
// (any letter case) under its name without extension, in the order the folder lists them,
// each with the size its PNG header gives. Only these names exist afterwards. A folder that
// is not there leaves the source as it was.
void AddIconFolder(FixedImageSource& images, const std::filesystem::path& folder);

// Width and height from a PNG file's header; nothing for a file that is not a readable PNG.
std::optional<TextSize> PngSize(const std::filesystem::path& file);

}  // namespace orv::browser
