#include "tools/extract/target_path.h"

#include "base/files.h"

namespace orv::extract {

namespace {
// Inner paths are UTF-8; a plain std::string would be read in the local code page on Windows.
std::filesystem::path FromUtf8(std::string_view s) {
    return std::filesystem::path(std::u8string(s.begin(), s.end()));
}
}  // namespace

std::optional<std::filesystem::path> TargetPath(const std::filesystem::path& outdir,
                                                std::string_view inner) {
    if (inner.empty() || inner[0] == '/' || inner[0] == '\\') return std::nullopt;
    if (inner.find(':') != std::string_view::npos) return std::nullopt;
    std::filesystem::path target = outdir;
    bool named = false;
    while (!inner.empty()) {
        const size_t cut = inner.find_first_of("/\\");
        const std::string_view segment = inner.substr(0, cut);
        inner.remove_prefix(cut == std::string_view::npos ? inner.size() : cut + 1);
        if (segment == "..") return std::nullopt;
        if (segment.empty() || segment == ".") continue;
        target /= FromUtf8(segment);
        named = true;
    }
    if (!named || !IsInside(outdir, target)) return std::nullopt;
    return target;
}

}  // namespace orv::extract
