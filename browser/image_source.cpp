/*
 * Answers which source picture an image name would use for a requested size, from sizes stored
 * under lower-cased names. It can also fill such a source from a folder of PNG files. A lookup
 * first applies the missing set and the optional restriction, then falls back to 128 × 128 for a
 * name with no sources, and otherwise picks among the name's sources by their larger side.
 * AddIconFolder reads each PNG's size through PngSize and then restricts the source to the names
 * it found.
 */
#include "browser/image_source.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

#include "base/path_text.h"
#include "base/text.h"

namespace orv::browser {

namespace {

int LargerSide(const TextSize& s) { return std::max(s.width, s.height); }

// Precondition: sources is not empty, because the fallback takes the last sorted entry. Example:
// sources 64×64, 256×128 and 128×128 with a request of 100×50 look for a larger side of 100.
// Sorted by larger side they run 64, 128, 256, so 128×128 is chosen. A lone 0×0 source skips the
// shortcut but is still returned.
const TextSize& ChooseSource(const std::vector<TextSize>& sources, int width, int height) {
    if (sources.size() == 1 && sources.front().width > 0 && sources.front().height > 0) return sources.front();
    std::vector<const TextSize*> bySize;
    for (const TextSize& s : sources) bySize.push_back(&s);
    std::stable_sort(bySize.begin(), bySize.end(),
                     [](const TextSize* a, const TextSize* b) { return LargerSide(*a) < LargerSide(*b); });
    const int wanted = std::max(width, height);
    for (const TextSize* s : bySize)
        if (LargerSide(*s) >= wanted) return *s;
    return *bySize.back();
}

std::uint32_t BigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

std::optional<TextSize> FixedImageSource::ChosenSize(std::string_view name, int width, int height) const {
    const std::string key = ToLowerAscii(name);
    // A name marked missing gets nothing even when it has sources. A name outside the restriction
    // gets nothing before its sources are looked at.
    if (missing_.count(key) != 0) return std::nullopt;
    if (only_ && only_->count(key) == 0) return std::nullopt;
    const auto it = sources_.find(key);
    if (it == sources_.end() || it->second.empty()) return TextSize{128, 128};
    const TextSize& chosen = ChooseSource(it->second, width, height);
    if (chosen.width <= 0 || chosen.height <= 0) return std::nullopt;
    return chosen;
}

void FixedImageSource::SetSize(std::string_view name, int width, int height) {
    const std::string key = ToLowerAscii(name);
    missing_.erase(key);
    sources_[key] = {TextSize{width, height}};
}

void FixedImageSource::AddSource(std::string_view name, TextSize size) {
    const std::string key = ToLowerAscii(name);
    missing_.erase(key);
    sources_[key].push_back(size);
}

void FixedImageSource::SetMissing(std::string_view name) { missing_.insert(ToLowerAscii(name)); }

void FixedImageSource::RestrictTo(const std::set<std::string>& names) {
    // emplace replaces any earlier restriction, so names from a former call do not carry over.
    only_.emplace();
    for (const std::string& n : names) only_->insert(ToLowerAscii(n));
}

void AddIconFolder(FixedImageSource& images, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        // Subfolders and files with other extensions are skipped. A PNG whose header cannot be
        // read is still added, as a 0 × 0 source that ChosenSize reports as no picture.
        if (entry.is_directory(ec) || !EqualsIgnoreCase(PathToUtf8(entry.path().extension()), ".png")) continue;
        const std::string name = PathToUtf8(entry.path().stem());
        names.insert(name);
        images.AddSource(name, PngSize(entry.path()).value_or(TextSize{}));
    }
    images.RestrictTo(names);
}

// The signature, then the IHDR chunk (length 13, type "IHDR") with width and height first.
std::optional<TextSize> PngSize(const std::filesystem::path& file) {
    static constexpr std::array<unsigned char, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                          0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (!std::equal(kStart.begin(), kStart.end(), head.begin())) return std::nullopt;
    // Example: the bytes 00 00 01 00 read as 256.
    const std::uint32_t width = BigEndian(&head[16]), height = BigEndian(&head[20]);
    // The format allows at most 2^31 - 1; zero is no picture.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
    return TextSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace orv::browser
