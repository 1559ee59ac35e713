#include "browser/image_source.h"

#include "base/text.h"

namespace orv::browser {

std::optional<TextSize> FixedImageSource::ChosenSize(std::string_view name, int, int) const {
    const std::string key = ToLowerAscii(name);
    if (missing_.count(key) != 0) return std::nullopt;
    if (only_ && only_->count(key) == 0) return std::nullopt;
    if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
    return TextSize{128, 128};
}

void FixedImageSource::SetSize(std::string_view name, int width, int height) {
    const std::string key = ToLowerAscii(name);
    missing_.erase(key);
    sizes_[key] = TextSize{width, height};
}

void FixedImageSource::SetMissing(std::string_view name) { missing_.insert(ToLowerAscii(name)); }

void FixedImageSource::RestrictTo(const std::set<std::string>& names) {
    only_.emplace();
    for (const std::string& n : names) only_->insert(ToLowerAscii(n));
}

}  // namespace orv::browser
