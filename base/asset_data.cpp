#include "base/asset_data.h"

namespace orv {

namespace {

constexpr std::string_view kOpen = "[AssetData(";
constexpr std::string_view kClose = ") Text]";

struct Reference {
    std::size_t begin = std::string_view::npos;  // where "[AssetData(" starts
    std::size_t end = 0;                         // one past ") Text]"
    std::string_view guid;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first reference at or after `from`; `begin` is npos when there is none.
Reference NextReference(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find(kOpen, from); at != std::string_view::npos; at = text.find(kOpen, at + 1)) {
        const std::size_t digits = at + kOpen.size();
        std::size_t stop = digits;
        while (stop < text.size() && IsDigit(text[stop])) ++stop;
        if (stop == digits || text.compare(stop, kClose.size(), kClose) != 0) continue;
        return {at, stop + kClose.size(), text.substr(digits, stop - digits)};
    }
    return {};
}

}  // namespace

std::vector<std::string> AssetDataGuids(std::string_view text) {
    std::vector<std::string> guids;
    for (Reference r = NextReference(text, 0); r.begin != std::string_view::npos; r = NextReference(text, r.end))
        guids.emplace_back(r.guid);
    return guids;
}

std::string ReplaceAssetData(std::string_view text, const TextOfGuid& textOf, int levels) {
    if (levels <= 0) return std::string(text);
    std::string out;
    std::size_t done = 0;
    for (Reference r = NextReference(text, 0); r.begin != std::string_view::npos; r = NextReference(text, r.end)) {
        const std::optional<std::string> referenced = textOf(r.guid);
        if (!referenced) continue;
        out.append(text.substr(done, r.begin - done));
        out += ReplaceAssetData(*referenced, textOf, levels - 1);
        done = r.end;
    }
    if (done == 0) return std::string(text);
    out.append(text.substr(done));
    return out;
}

}  // namespace orv
