#include "xml/detail/lean_writer.h"

#include <string_view>
#include <utility>

#include "base/text.h"

namespace orv::xml::lean {
namespace {

class Writer {
public:
    Written out{"<AssetList>", {}};

    void WriteKept(Raw root, const std::unordered_set<RawPtr>& kept) {
        for (Raw n = root; n;) {
            if (!kept.count(n.internal_object())) {
                n = NextInOrder(n, root);
                continue;
            }
            WriteSubtree(n);
            n = NextInOrder(n, root, /*enter=*/false);
        }
        out.text += "</AssetList>";
    }

private:
    void WriteSubtree(Raw top) {
        for (Raw n = top;;) {
            if (n.type() == pugi::node_element) {
                Open(n);
                if (Raw child = n.first_child()) {
                    n = child;
                    continue;
                }
                Close(n);
            } else {
                WriteText(n);
            }
            for (;;) {  // on to the next sibling, closing the elements whose children are done
                if (n == top) return;
                if (Raw next = n.next_sibling()) {
                    n = next;
                    break;
                }
                n = n.parent();
                Close(n);
            }
        }
    }

    void Open(Raw e) {
        if (IsElement(e, "Asset")) out.assets.insert(e.internal_object());
        out.text += '<';
        out.text += e.name();
        for (pugi::xml_attribute a : e.attributes()) {
            out.text += ' ';
            out.text += a.name();
            out.text += "=\"";
            Escape(a.value(), /*attribute=*/true);
            out.text += '"';
        }
        out.text += '>';
        if (*e.value()) Escape(e.value(), false);
    }

    void Close(Raw e) {
        out.text += "</";
        out.text += e.name();
        out.text += '>';
    }

    void WriteText(Raw n) {
        if (n.type() == pugi::node_cdata) {
            out.text += "<![CDATA[";
            out.text += ReplaceAll(n.value(), "]]>", "]]]]><![CDATA[>");
            out.text += "]]>";
            return;
        }
        // Two texts in a row stay two, as the plain reading splits them where a comment stood.
        const Raw before = n.previous_sibling();
        if (before ? before.type() == pugi::node_pcdata : *n.parent().value() != 0) out.text += "<!---->";
        Escape(n.value(), false);
    }

    // Escapes so that reading gives the value back: references for the characters that the
    // reader would change (line ends, blanks in attributes, text of nothing but blanks,
    // which it would drop).
    void Escape(std::string_view s, bool attribute) {
        const bool onlyBlanks = !attribute && s.find_first_not_of(" \t\r\n") == std::string_view::npos;
        std::string& text = out.text;
        for (char c : s) {
            const auto u = static_cast<unsigned char>(c);
            if (c == '&')
                text += "&amp;";
            else if (c == '<')
                text += "&lt;";
            else if (c == '>')
                text += "&gt;";
            else if (c == '"' && attribute)
                text += "&quot;";
            else if ((u < 32 && (attribute || onlyBlanks || (c != '\t' && c != '\n'))) || (c == ' ' && onlyBlanks))
                text += "&#" + std::to_string(u) + ";";
            else
                text += c;
        }
    }
};

}  // namespace

Written WriteKept(Raw root, const std::unordered_set<RawPtr>& kept) {
    Writer writer;
    writer.WriteKept(root, kept);
    return std::move(writer.out);
}

}  // namespace orv::xml::lean
