/*
 * Answers path queries against one asset node, giving empty results when that node is empty, and
 * routes name and text lookups through the documents.
 */
#include "browser/render_context.h"

#include "base/utf.h"
#include "browser/detail/shown_text.h"
#include "browser/detail/text_rules.h"

namespace orv::browser {

bool AssetReader::Has(std::string_view path) const { return *asset_ && asset_->Has(path); }

std::string AssetReader::Text(std::string_view path) const {
    // The test is on the node itself, not the pointer, so a context without a selected asset reads
    // every path as absent.
    if (!*asset_) return {};
    const xml::Node node = asset_->SelectSingle(path);
    return node ? node.Text() : std::string();
}

std::string AssetReader::ValueOf(std::string_view path) const {
    // A path "Speed" with a child "Speed/Value" of "5" yields "5"; without that child it yields
    // the text of "Speed" itself.
    const std::string wrapped = std::string(path) + "/Value";
    return Has(wrapped) ? Text(wrapped) : Text(path);
}

std::vector<std::string> AssetReader::Texts(std::string_view path) const {
    std::vector<std::string> texts;
    for (const xml::Node& node : All(path)) texts.push_back(node.Text());
    return texts;
}

xml::NodeList AssetReader::All(std::string_view path) const {
    if (!*asset_) return {};
    return asset_->Select(path);
}

std::string RenderContext::Shown(std::string_view text) const { return ShownText(docs, text); }

std::string RenderContext::NameList(const std::vector<std::string>& guids) const {
    return browser::NameList(docs, guids);
}

std::string RenderContext::NamesAt(const AssetReader& asset, std::string_view path) const {
    // Dropping two code points removes the ", " that ends the joined list.
    return DropLastCodePoints(NameList(asset.Texts(path)), 2);
}

}  // namespace orv::browser
