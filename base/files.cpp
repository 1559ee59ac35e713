#include "base/files.h"

#include <fstream>
#include <system_error>

#include "base/error.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "base/text.h"

namespace orv {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail(kFileError, FillIn(Tr("Messages", "Die Datei \"%1\" kann nicht gelesen werden."), {PathToUtf8(path)}));
    std::string data;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size > 0) {
        data.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(data.data(), size);
    }
    if (!in)
        Fail(kFileError, FillIn(Tr("Messages", "Die Datei \"%1\" kann nicht gelesen werden."), {PathToUtf8(path)}));
    return data;
}

std::string JoinCrLf(const std::vector<std::string>& lines, bool withBom) {
    std::string out = withBom ? "\xEF\xBB\xBF" : "";
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> ReadLines(const fs::path& path) {
    std::string data = ReadFile(path);
    std::string_view view(data);
    if (view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
    return SplitLines(view);
}

fs::path FindIgnoringCase(const fs::path& dir, std::string_view name) {
    std::error_code ec;
    const fs::path exact = dir / PathFromUtf8(name);
    if (fs::exists(exact, ec)) return exact;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (EqualsIgnoreCase(PathToUtf8(it->path().filename()), name)) return it->path();
    }
    return exact;
}

fs::path ResolveIgnoringCase(const fs::path& base, const fs::path& relative) {
    fs::path current = base;
    for (const auto& part : relative) {
        if (part.empty() || part == ".") continue;
        current = FindIgnoringCase(current, PathToUtf8(part));
    }
    return current;
}

bool IsInside(const fs::path& folder, const fs::path& path) {
    const fs::path f = fs::weakly_canonical(fs::absolute(folder));
    const fs::path p = fs::weakly_canonical(fs::absolute(path));
    auto fi = f.begin(), pi = p.begin();
    for (; fi != f.end(); ++fi, ++pi) {
        if (fi->empty()) continue;  // trailing separator of the folder
        if (pi == p.end() || *fi != *pi) return false;
    }
    return true;
}

}  // namespace orv
