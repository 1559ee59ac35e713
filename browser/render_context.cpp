#include "browser/render_context.h"

#include "base/utf.h"
#include "browser/shown_text.h"
#include "browser/text_rules.h"

namespace orv::browser {

bool RenderContext::Has(std::string_view path) const {
    return selection.asset && selection.asset.Has(path);
}

std::string RenderContext::Text(std::string_view path) const {
    if (!selection.asset) return {};
    const xml::Node node = selection.asset.SelectSingle(path);
    return node ? node.Text() : std::string();
}

std::string RenderContext::ValueOf(std::string_view path) const {
    const std::string wrapped = std::string(path) + "/Value";
    return Has(wrapped) ? Text(wrapped) : Text(path);
}

std::vector<std::string> RenderContext::Texts(std::string_view path) const {
    std::vector<std::string> texts;
    for (const xml::Node& node : All(path)) texts.push_back(node.Text());
    return texts;
}

xml::NodeList RenderContext::All(std::string_view path) const {
    if (!selection.asset) return {};
    return selection.asset.Select(path);
}

std::string RenderContext::Shown(std::string_view text) const { return ShownText(docs, text); }

std::string RenderContext::NameList(const std::vector<std::string>& guids) const {
    return browser::NameList(docs, guids);
}

std::string RenderContext::NamesAt(std::string_view path) const {
    return DropLastCodePoints(NameList(Texts(path)), 2);
}

}  // namespace orv::browser
