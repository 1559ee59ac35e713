#include "prep/file_ops.h"

#include <algorithm>
#include <system_error>

#include "base/error.h"
#include "base/path_text.h"
#include "base/save_file.h"
#include "rda/filter.h"

namespace orv::prep {

namespace {

bool Wanted(const fs::directory_entry& e, Entries which) {
    std::error_code ec;
    switch (which) {
    case Entries::Files: return e.is_regular_file(ec);
    case Entries::Folders: return e.is_directory(ec);
    case Entries::Both: return true;
    }
    return true;
}

}  // namespace

std::vector<std::string> ListByMask(const fs::path& folder, std::string_view mask, Entries which) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = PathToUtf8(it->path().filename());
        if (rda::MatchesFilter(name, mask) && Wanted(*it, which)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const auto& x, const auto& y) { return rda::NaturalLess(x, y); });
    return names;
}

bool CopyByMask(const fs::path& sourceMask, const fs::path& destFolder) {
    const fs::path folder = sourceMask.parent_path();
    bool ok = true;
    for (const auto& name : ListByMask(folder, PathToUtf8(sourceMask.filename()), Entries::Files)) {
        try {
            CopyFileAtomic(folder / name, destFolder / name);
        } catch (const Error&) {
            ok = false;
        }
    }
    return ok;
}

void DeleteByMask(const fs::path& folder, std::string_view mask) {
    for (const auto& name : ListByMask(folder, mask, Entries::Files)) {
        std::error_code ec;
        fs::remove(folder / name, ec);
    }
}

}  // namespace orv::prep
