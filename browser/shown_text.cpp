#include "browser/detail/shown_text.h"

#include <array>

#include "base/asset_data.h"
#include "base/text.h"
#include "browser/documents.h"

namespace orv::browser {

namespace {

constexpr std::array<std::string_view, 3> kLineBreaks{"<br/>", "<br />", "<br>"};

// U+200B zero-width space, U+200C and U+200D zero-width (non-)joiners, U+2060 word joiner,
// U+FEFF zero-width no-break space, U+00AD soft hyphen.
constexpr std::array<std::string_view, 6> kInvisibles{"\xE2\x80\x8B", "\xE2\x80\x8C", "\xE2\x80\x8D",
                                                      "\xE2\x81\xA0", "\xEF\xBB\xBF", "\xC2\xAD"};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetterOrDigit(char c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

// The length of the line-break tag at `at`, or 0.
std::size_t LineBreakAt(std::string_view text, std::size_t at) {
    for (std::string_view br : kLineBreaks)
        if (EqualsIgnoreCase(text.substr(at, br.size()), br)) return br.size();
    return 0;
}

// The length of the tag that starts at `at` (where text[at] is "<"), or 0 when none does.
std::size_t TagAt(std::string_view text, std::size_t at) {
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '/') ++i;
    if (i >= text.size() || !IsLetter(text[i])) return 0;
    while (i < text.size() && IsLetterOrDigit(text[i])) ++i;
    if (i < text.size() && text[i] == ' ') {
        ++i;
        while (i < text.size() && text[i] != '<' && text[i] != '>') ++i;
    }
    if (i >= text.size() || text[i] != '>') return 0;
    return i + 1 - at;
}

}  // namespace

std::string ApplyGameMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t done = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::size_t br = LineBreakAt(text, at);
        const std::size_t tag = br != 0 ? br : TagAt(text, at);
        if (tag == 0) {
            ++at;
            continue;
        }
        out.append(text.substr(done, at - done));
        if (br != 0) out += '\n';
        at += tag;
        done = at;
    }
    out.append(text.substr(done));
    return out;
}

std::string WithoutInvisibles(std::string_view text) {
    std::string out(text);
    for (std::string_view mark : kInvisibles)
        if (out.find(mark) != std::string::npos) out = ReplaceAll(out, mark, "");
    return out;
}

std::string ShownText(const Documents& docs, std::string_view text) {
    const std::string replaced = ReplaceAssetData(text, [&docs](std::string_view guid) { return docs.FindText(guid); });
    return WithoutInvisibles(ApplyGameMarkup(replaced));
}

}  // namespace orv::browser
