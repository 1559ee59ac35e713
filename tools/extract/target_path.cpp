#include "tools/extract/target_path.h"

#include "base/files.h"
#include "base/path_text.h"

namespace orv::extract {

std::optional<std::filesystem::path> TargetPath(const std::filesystem::path& outdir, std::string_view inner) {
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
        target /= PathFromUtf8(segment);  // inner paths are UTF-8
        named = true;
    }
    if (!named || !IsInside(outdir, target)) return std::nullopt;
    return target;
}

}  // namespace orv::extract
