#pragma once
// Writes XML the way the game's files are laid out: one element per line, two blanks of
// indentation per level, CR LF after every line, empty elements as "<Name />". Text is written
// as given: the filler only produces text that needs no escaping.
#include <cstdint>
#include <string>
#include <string_view>

namespace orv::samplegame {

class XmlLines {
public:
    XmlLines(std::string& out, int depth) : out_(out), depth_(depth) {}

    void Open(std::string_view tag) {
        Indent();
        Tag("<", tag, ">\r\n");
        ++depth_;
    }
    void Close(std::string_view tag) {
        --depth_;
        Indent();
        Tag("</", tag, ">\r\n");
    }
    void Leaf(std::string_view tag, std::string_view text) {
        Indent();
        Tag("<", tag, ">");
        out_ += text;
        Tag("</", tag, ">\r\n");
    }
    void Leaf(std::string_view tag, int64_t value) { Leaf(tag, std::string_view(std::to_string(value))); }
    void Empty(std::string_view tag) {
        Indent();
        Tag("<", tag, " />\r\n");
    }
    int Depth() const { return depth_; }

private:
    void Indent() { out_.append(static_cast<size_t>(depth_) * 2, ' '); }
    void Tag(std::string_view open, std::string_view tag, std::string_view close) {
        out_ += open;
        out_ += tag;
        out_ += close;
    }

    std::string& out_;
    int depth_;
};

}  // namespace orv::samplegame
