#include "browser/measurer.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/utf.h"

namespace orv::browser {

namespace {

// Paragraphs at CR, LF or CR LF; unlike SplitLines an empty paragraph still counts.
std::vector<std::string_view> Paragraphs(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        parts.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::vector<std::size_t> WordLengths(std::string_view paragraph) {
    std::vector<std::size_t> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= paragraph.size(); ++i) {
        if (i == paragraph.size() || paragraph[i] == ' ') {
            words.push_back(CodePointCount(paragraph.substr(start, i - start)));
            start = i + 1;
        }
    }
    return words;
}

int ParagraphLines(std::string_view paragraph, std::size_t perLine) {
    int lines = 1;
    std::size_t used = 0;  // characters on the current line
    bool lineEmpty = true;
    for (std::size_t word : WordLengths(paragraph)) {
        if (!lineEmpty) {
            if (used + 1 + word <= perLine) {
                used += 1 + word;
                continue;
            }
            ++lines;
        }
        // The word opens a line; a word longer than a line fills whole lines first.
        while (word > perLine) {
            word -= perLine;
            ++lines;
        }
        used = word;
        lineEmpty = false;
    }
    return lines;
}

}  // namespace

int FixedMeasurer::WrappedLines(std::string_view text, int width) {
    const std::size_t perLine = static_cast<std::size_t>(std::max(1, width / kCharWidth));
    int lines = 0;
    for (std::string_view p : Paragraphs(text)) lines += ParagraphLines(p, perLine);
    return std::max(1, lines);
}

int FixedMeasurer::WrappedHeight(std::string_view text, int width, FontRole) const {
    return kLineHeight * WrappedLines(text, width);
}

TextSize FixedMeasurer::LabelSize(std::string_view text, FontRole) const {
    std::size_t longest = 0;
    const auto parts = Paragraphs(text);
    for (std::string_view p : parts) longest = std::max(longest, CodePointCount(p));
    return {kCharWidth * static_cast<int>(longest), kLineHeight * static_cast<int>(parts.size())};
}

}  // namespace orv::browser
