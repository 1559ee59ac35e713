#include "tools/samplegame/glyph_tint.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "base/error.h"

namespace orv::samplegame {
namespace {

// Where the root's start tag begins and ends (the position of its ">").
std::pair<size_t, size_t> RootStartTag(std::string_view svg, const std::string& sourceName) {
    for (size_t at = svg.find("<svg"); at != std::string_view::npos; at = svg.find("<svg", at + 1)) {
        const char next = at + 4 < svg.size() ? svg[at + 4] : '\0';
        if (!std::isspace(static_cast<unsigned char>(next)) && next != '>' && next != '/') continue;
        const size_t end = svg.find('>', at);
        if (end == std::string_view::npos) break;
        return {at, end};
    }
    Fail(kFileError, sourceName + ": no <svg> element");
}

// The attribute value of "color" inside the tag, as [first, last) of the value; npos when absent.
// "stop-color" and the like do not count: the name must follow white space.
std::pair<size_t, size_t> ColorValue(std::string_view svg, size_t begin, size_t end) {
    for (size_t at = svg.find("color", begin); at != std::string_view::npos && at < end;
         at = svg.find("color", at + 1)) {
        if (!std::isspace(static_cast<unsigned char>(svg[at - 1]))) continue;
        size_t p = at + 5;
        while (p < end && std::isspace(static_cast<unsigned char>(svg[p]))) ++p;
        if (p >= end || svg[p] != '=') continue;
        ++p;
        while (p < end && std::isspace(static_cast<unsigned char>(svg[p]))) ++p;
        if (p >= end || (svg[p] != '"' && svg[p] != '\'')) continue;
        const size_t close = svg.find(svg[p], p + 1);
        if (close == std::string_view::npos || close > end) continue;
        return {p + 1, close};
    }
    return {std::string_view::npos, std::string_view::npos};
}

int Hex(std::string_view tint, size_t at) { return std::stoi(std::string(tint.substr(at, 2)), nullptr, 16); }

}  // namespace

std::string TintSvg(std::string_view svg, std::string_view tint, const std::string& sourceName) {
    const auto [begin, end] = RootStartTag(svg, sourceName);
    const auto [first, last] = ColorValue(svg, begin, end);
    std::string out(svg);
    if (first == std::string_view::npos)
        out.insert(begin + 4, " color=\"" + std::string(tint) + "\"");
    else
        out.replace(first, last - first, tint);
    return out;
}

void HideColourUnderTransparency(texture::Image& image, std::string_view tint) {
    const uint8_t rgb[3] = {static_cast<uint8_t>(Hex(tint, 1)), static_cast<uint8_t>(Hex(tint, 3)),
                            static_cast<uint8_t>(Hex(tint, 5))};
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        if (image.rgba[i + 3] == 0) std::copy(rgb, rgb + 3, image.rgba.begin() + static_cast<long>(i));
}

}  // namespace orv::samplegame
