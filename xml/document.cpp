/*
 * Loads, creates and writes documents on a DocumentData shared through a shared_ptr, so copies of
 * a Document and every Node taken from it see and keep alive one tree. Load and Parse fill the
 * pugixml tree; on failure they reset it and store a message, so HasRoot is false and Root hands
 * out a null Node carrying that reason. CreateElement parks new elements in the separate
 * `unplaced` tree until Node::AppendChild places them. Serialize and Save both need a root.
 */
#include "xml/document.h"

#include <fstream>
#include <iterator>

#include "base/error.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "base/save_file.h"
#include "xml/detail/document_data.h"
#include "xml/detail/load_error.h"
#include "xml/detail/serializer.h"

namespace orv::xml {
namespace {

// Whitespace-only text is dropped (no parse_ws_pcdata): the indentation of the files is no data.
constexpr unsigned kParseOptions = pugi::parse_default;

// Only read again when loading failed, to tell the player the line.
std::string ReadForMessage(const std::filesystem::path& path) {
    // Read in binary so that the bytes match what pugixml counted, and the byte offset of the
    // error lands on the right line.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string NoRootReason(const DocumentData& data) {
    // A loaded document never has loadError set, so one that lost its root or never had one gets
    // the general message naming its source.
    if (!data.loadError.empty()) return data.loadError;
    return FillIn(Tr("Messages", "Das XML-Dokument \"%1\" hat kein Wurzelelement."), {PathToUtf8(data.source)});
}

}  // namespace

Document::Document() : data_(std::make_shared<DocumentData>()) {}

Document Document::Load(const std::filesystem::path& path) {
    Document d;
    d.data_->source = path;
    pugi::xml_parse_result result = d.data_->doc.load_file(path.c_str(), kParseOptions);
    if (!result) {
        // A file that broke off half way must not leave half a tree behind.
        d.data_->doc.reset();
        // A missing or unreadable file gives no text for a line number, so it is not read a second
        // time.
        const bool parsed = result.status != pugi::status_file_not_found && result.status != pugi::status_io_error;
        d.data_->loadError =
            LoadErrorMessage(LoadSource::File, PathToUtf8(path), result, parsed ? ReadForMessage(path) : std::string());
    }
    return d;
}

Document Document::Parse(std::string_view text, std::string sourceName) {
    Document d;
    d.data_->source = sourceName;
    // load_buffer copies the text, so `text` need not outlive the document.
    pugi::xml_parse_result result = d.data_->doc.load_buffer(text.data(), text.size(), kParseOptions);
    if (!result) {
        d.data_->doc.reset();
        d.data_->loadError = LoadErrorMessage(LoadSource::Text, sourceName, result, text);
    }
    return d;
}

bool Document::HasRoot() const { return static_cast<bool>(data_->doc.document_element()); }

std::string Document::LoadError() const { return data_->loadError; }

const std::filesystem::path& Document::Source() const { return data_->source; }

Node Document::Root() const {
    if (pugi::xml_node root = data_->doc.document_element()) return Node(data_, root);
    return Node::Null(NoRootReason(*data_));
}

Node Document::CreateElement(std::string_view name) {
    // The element becomes a child of `unplaced`; the flag makes Raw() look it up in `placed` after
    // AppendChild has copied it into the tree.
    Node node(data_, data_->unplaced.append_child(std::string(name).c_str()));
    node.unplaced_ = true;
    return node;
}

Node Document::AppendRoot(std::string_view name) {
    // A document holds at most one document element.
    if (HasRoot()) {
        Fail(kXmlError, FillIn(Tr("Messages", "Das XML-Dokument \"%1\" hat schon ein Wurzelelement."),
                               {PathToUtf8(data_->source)}));
    }
    return Node(data_, data_->doc.append_child(std::string(name).c_str()));
}

std::string Document::Serialize() const {
    pugi::xml_node root = data_->doc.document_element();
    if (!root) Fail(kXmlError, NoRootReason(*data_));
    return SerializeAssetList(root);
}

// Serialize runs first, so a document without a root throws before the file is touched.
void Document::Save(const std::filesystem::path& path) const { WriteFileAtomic(path, Serialize()); }

}  // namespace orv::xml
