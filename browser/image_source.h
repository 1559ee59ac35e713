#pragma once
// What the panel asks of the image collection: whether it holds an entry, and which size the
// source picture chosen for a requested size has (`ItemImage` shows that source unscaled and
// takes its size, and the header is laid out from it). The window answers from its
// `ImageCollection`; the command line and the tests use the fixed source.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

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
    std::optional<TextSize> ChosenSize(std::string_view name, int width, int height) const override;

    void SetSize(std::string_view name, int width, int height);
    void SetMissing(std::string_view name);
    // From now on only these names exist (the icons found in a folder, say).
    void RestrictTo(const std::set<std::string>& names);

private:
    std::unordered_map<std::string, TextSize> sizes_;  // keys in lower case
    std::set<std::string> missing_;
    std::optional<std::set<std::string>> only_;
};

}  // namespace orv::browser
