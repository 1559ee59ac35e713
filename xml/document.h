#pragma once
// The XML document service: every XML file of the program and of the game is loaded,
// queried and written through these two classes, on pugixml.
//
// Contract in short:
// - Document::Load never throws. A missing or broken file gives a document without a root;
//   Root() then returns a null Node that remembers why, and using it (Text, Select…, Append…)
//   throws Error(kXmlError) with a message naming the file.
// - Queries are XPath 1.0. Values taken from data (GUIDs, names) travel as XPath variables
//   ($guid in the query text, the value in `vars`), never spliced into the query text.
// - SelectSingle gives the first match in document order or a null Node; Select gives all
//   matches in document order.
// - A Node keeps its document alive, so nodes stay valid after the document slot that
//   loaded them has been replaced.
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
}  // namespace pugi

namespace orv::xml {

class Node;
using NodeList = std::vector<Node>;
// XPath variables: name (without "$") and string value.
using Vars = std::initializer_list<std::pair<std::string_view, std::string_view>>;

struct DocumentData;  // the parsed document and where it came from

class Node {
public:
    Node();  // a null node
    ~Node();
    Node(const Node&);
    Node& operator=(const Node&);

    bool IsNull() const;
    explicit operator bool() const { return !IsNull(); }

    std::string Name() const;             // element name; "" for a null node
    std::string Text() const;             // string value, trimmed; throws on a null node
    void SetText(std::string_view text);  // replaces the children by one text node

    Node SelectSingle(std::string_view query, Vars vars = {}) const;
    NodeList Select(std::string_view query, Vars vars = {}) const;
    bool Has(std::string_view query, Vars vars = {}) const;

    Node Parent() const;        // null for the root's parent
    NodeList Children() const;  // element children in document order
    std::size_t AttributeCount() const;
    std::string AttributeName(std::size_t index) const;   // "" when out of range
    std::string AttributeValue(std::size_t index) const;  // "" when out of range

    // Appends `child` as the last child and returns the appended node. A node of another
    // document is copied (with all its content; the source stays as it is); a node of this
    // document is moved. An element made by CreateElement becomes the placed element: the
    // Node that CreateElement returned refers to it from then on.
    Node AppendChild(const Node& child);

    // For the GUID index and the serialiser; not for general use.
    pugi::xml_node Raw() const;  // an empty pugi node for a null Node
    const std::shared_ptr<DocumentData>& Owner() const { return owner_; }
    Node(std::shared_ptr<DocumentData> owner, const pugi::xml_node& node);
    // A null node that remembers why it is null; using it throws Error(kXmlError, reason).
    static Node Null(std::string reason);

private:
    [[noreturn]] void FailNull(const char* what) const;
    pugi::xml_node Use(const char* what) const;  // the pugi node, or FailNull
    std::shared_ptr<DocumentData> owner_;
    mutable pugi::xml_node_struct* node_ = nullptr;
    mutable bool unplaced_ = false;  // made by CreateElement and not yet appended
    std::string nullReason_;
    // A query without variables that found nothing: the reason is written only when the null
    // node is used, as most of them are only asked whether they are null.
    std::shared_ptr<DocumentData> nullOwner_;
    std::string nullQuery_;
    friend class Document;
    friend class GuidIndex;
};

class Document {
public:
    Document();  // an empty document without a root
    static Document Load(const std::filesystem::path& path);
    static Document Parse(std::string_view text, std::string sourceName = "<memory>");

    bool HasRoot() const;
    std::string LoadError() const;  // "" when the file loaded
    const std::filesystem::path& Source() const;
    Node Root() const;                          // the document element, or a null Node with the reason
    Node CreateElement(std::string_view name);  // a new element owned by this document, not yet placed
    Node AppendRoot(std::string_view name);     // creates the document element; throws when there is one

    // Writes the AssetList layout: UTF-8 without BOM, the XML declaration line, one TAB per
    // level, CR LF after every line, text-only elements on one line, empty ones as <X/>
    // (the root always as a start and an end line). An element holding both text and elements
    // is written on one line, so that its content reads back unchanged.
    // Replaces the file atomically. Throws Error(kXmlError) without a root, Error(kFileError)
    // when the file cannot be written.
    void Save(const std::filesystem::path& path) const;
    std::string Serialize() const;

private:
    std::shared_ptr<DocumentData> data_;
};

// First `Asset` (document order) for each text of `Values/Standard/GUID`, and the first
// `Text` child of the `Text` records keyed by their `GUID` child: the answers of
// //Asset[Values/Standard/GUID=$g] and //Text[GUID=$g]/Text without a scan per query.
// Comparisons are exact (the string value as stored). The index is a snapshot of the whole
// document that `root` belongs to; it keeps that document alive. Appending below the indexed
// nodes is harmless; moving or re-keying them afterwards is not seen.
class GuidIndex {
public:
    GuidIndex();  // an empty index: Find gives null Nodes
    static GuidIndex ForAssets(const Node& root);
    static GuidIndex ForTexts(const Node& root);
    Node Find(std::string_view guid) const;  // null Node when absent
    std::size_t Size() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace orv::xml
