/*
 * Turns an element tree into text with an XML declaration, CRLF line ends and tab indentation.
 * EstimateSize first reserves the buffer, then Writer walks the tree without recursion. Elements
 * holding only elements open a block whose children follow on deeper lines, and text-only elements
 * fit on one line. Elements mixing text and elements are written inline. Children that are neither
 * elements nor non-empty text are skipped everywhere.
 */
#include "xml/detail/serializer.h"

#include <cstring>
#include <string_view>

#include "xml/detail/tree_walk.h"

namespace orv::xml {
namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
constexpr std::string_view kLineEnd = "\r\n";

enum class Content { None, Text, Elements, Mixed };

bool IsContent(pugi::xml_node n) { return n.type() == pugi::node_element || (IsText(n) && *n.value() != '\0'); }

// Skipped children do not count, so an element holding only such nodes is None. For example,
// <a>x<b/></a> is Mixed and <a><b/></a> is Elements.
Content Classify(pugi::xml_node element) {
    bool text = false, elements = false;
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element)
            elements = true;
        else if (IsContent(child))
            text = true;
    }
    if (elements) return text ? Content::Mixed : Content::Elements;
    return text ? Content::Text : Content::None;
}

// CR and, in attributes, TAB and LF are written as character references: the parser would
// turn them into LF or blanks, and the text must read back as it was.
const char* Escape(char c, bool attribute) {
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\r': return "&#13;";
    // Quotes need escaping only in attributes, because Open always wraps values in double quotes.
    case '"': return attribute ? "&quot;" : nullptr;
    case '\n': return attribute ? "&#10;" : nullptr;
    case '\t': return attribute ? "&#9;" : nullptr;
    default: return nullptr;
    }
}

// Copies each unescaped run with one append. For "a&b" it appends "a" and "&amp;" in the loop, and
// "b" after it.
void AppendEscaped(std::string& out, const char* s, bool attribute) {
    const char* run = s;
    for (; *s != '\0'; ++s) {
        if (const char* replacement = Escape(*s, attribute)) {
            out.append(run, static_cast<std::size_t>(s - run));
            out += replacement;
            run = s + 1;
        }
    }
    out.append(run, static_cast<std::size_t>(s - run));
}

// Returns n or the first later sibling that is content, or a null node when none is left.
pugi::xml_node NextContent(pugi::xml_node n) {
    while (n && !IsContent(n)) n = n.next_sibling();
    return n;
}

// Only sizes the reserve, so a wrong guess changes allocation, not output.
std::size_t EstimateSize(pugi::xml_node root) {
    std::size_t size = kDeclaration.size() + 2 * std::strlen(root.name()) + 8;
    ForEachDescendant(root, [&](pugi::xml_node n, int level) {
        if (n.type() != pugi::node_element) {
            size += std::strlen(n.value());
            return;
        }
        // Per element: the name in both tags, 8 for brackets, slash and CRLF, and 2*level for the
        // tabs of a start and an end line.
        size += 2 * std::strlen(n.name()) + 8 + 2 * static_cast<std::size_t>(level);
        for (pugi::xml_attribute a : n.attributes()) size += std::strlen(a.name()) + std::strlen(a.value()) + 4;
    });
    return size;
}

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    // When Element opens a block, the node is of kind Elements and so has an element child, so the
    // descent never reaches a null node. Otherwise the inner loop climbs, closing each parent
    // whose content is used up.
    void Tree(pugi::xml_node root) {
        pugi::xml_node node = root;
        int level = 0;
        for (;;) {
            if (Element(node, level, node == root)) {
                node = NextContent(node.first_child());
                ++level;
                continue;
            }
            for (;;) {
                // Checked before moving to a sibling, so the root's siblings are never written.
                if (node == root) return;
                if (pugi::xml_node next = NextContent(node.next_sibling())) {
                    node = next;
                    break;
                }
                node = node.parent();
                --level;
                // The end tag goes on its own line at the parent's depth, matching the start line
                // Element wrote.
                Indent(level);
                Close(node);
                out_ += kLineEnd;
            }
        }
    }

private:
    // Writes the element's line(s); true when it opened a block whose children come next.
    bool Element(pugi::xml_node e, int level, bool isRoot) {
        Indent(level);
        switch (Classify(e)) {
        case Content::None:
            Open(e);
            if (!isRoot) {
                out_ += "/>";
            } else {  // the root stays a start and an end line, as in the template
                out_ += '>';
                out_ += kLineEnd;
                Close(e);
            }
            break;
        case Content::Text:
            Open(e);
            out_ += '>';
            for (pugi::xml_node child : e.children()) {
                if (IsText(child)) AppendEscaped(out_, child.value(), false);
            }
            Close(e);
            break;
        case Content::Mixed: Inline(e); break;
        case Content::Elements:
            Open(e);
            out_ += '>';
            out_ += kLineEnd;
            return true;
        }
        out_ += kLineEnd;
        return false;
    }

    // Mixed content on one line, with no whitespace added, so it reads back unchanged.
    void Inline(pugi::xml_node top) {
        // Same walk as Tree without indentation. An element without content children is written
        // self-closing.
        pugi::xml_node node = top;
        for (;;) {
            if (IsText(node)) {
                AppendEscaped(out_, node.value(), false);
            } else {
                Open(node);
                if (pugi::xml_node child = NextContent(node.first_child())) {
                    out_ += '>';
                    node = child;
                    continue;
                }
                out_ += "/>";
            }
            for (;;) {
                // Top is Mixed and so always has a content child, which means the walk descends
                // before this check can end it.
                if (node == top) return;
                if (pugi::xml_node next = NextContent(node.next_sibling())) {
                    node = next;
                    break;
                }
                node = node.parent();
                Close(node);
            }
        }
    }

    void Indent(int level) { out_.append(static_cast<std::size_t>(level), '\t'); }

    void Open(pugi::xml_node e) {
        out_ += '<';
        out_ += e.name();
        for (pugi::xml_attribute a : e.attributes()) {
            out_ += ' ';
            out_ += a.name();
            out_ += "=\"";
            AppendEscaped(out_, a.value(), true);
            out_ += '"';
        }
    }

    void Close(pugi::xml_node e) {
        out_ += "</";
        out_ += e.name();
        out_ += '>';
    }

    std::string& out_;
};

}  // namespace

std::string SerializeAssetList(pugi::xml_node root) {
    std::string out;
    // Reserves before appending so that large trees rarely reallocate.
    out.reserve(EstimateSize(root));
    out += kDeclaration;
    Writer(out).Tree(root);
    return out;
}

}  // namespace orv::xml
