#include <array>
#include <cstring>

#include "base/error.h"
#include "base/path_text.h"
#include "base/program_text.h"
#include "base/text.h"
#include "xml/detail/document_data.h"
#include "xml/detail/query.h"
#include "xml/detail/tree_walk.h"
#include "xml/document.h"

namespace orv::xml {
namespace {

// "guid="77", t="Item"", so that a failed look-up says what was looked for.
std::string DescribeVars(Vars vars) {
    std::string text;
    for (const auto& [name, value] : vars) {
        if (!text.empty()) text += ", ";
        text += std::string(name) + "=\"" + std::string(value) + "\"";
    }
    return text;
}

std::string NothingFound(const std::shared_ptr<DocumentData>& owner, std::string_view query, Vars vars) {
    const std::string source = PathToUtf8(owner->source);
    if (vars.size() == 0) return FillIn(Tr("Messages", "Die Abfrage \"%1\" findet nichts in \"%2\"."), {query, source});
    return FillIn(Tr("Messages", "Die Abfrage \"%1\" mit %2 findet nichts in \"%3\"."),
                  {query, DescribeVars(vars), source});
}

pugi::xml_node SameDocument(pugi::xml_node a, pugi::xml_node b) {
    return a.root() == b.root() ? a.root() : pugi::xml_node();
}

}  // namespace

std::string StringValue(pugi::xml_node node) {
    std::string value;
    AppendStringValue(node, value);
    return value;
}

void AppendStringValue(pugi::xml_node node, std::string& out) {
    if (IsText(node)) {
        out += node.value();
        return;
    }
    ForEachDescendant(node, [&](pugi::xml_node n, int) {
        if (IsText(n)) out += n.value();
    });
}

Node::Node() = default;
Node::~Node() = default;
Node::Node(const Node&) = default;
Node& Node::operator=(const Node&) = default;

Node::Node(std::shared_ptr<DocumentData> owner, const pugi::xml_node& node)
    : owner_(std::move(owner)), node_(node.internal_object()) {}

Node Node::Null(std::string reason) {
    Node node;
    node.nullReason_ = std::move(reason);
    return node;
}

bool Node::IsNull() const { return node_ == nullptr; }

pugi::xml_node Node::Raw() const {
    if (unplaced_ && owner_) {
        if (auto it = owner_->placed.find(node_); it != owner_->placed.end()) {
            node_ = it->second;
            unplaced_ = false;
        }
    }
    return pugi::xml_node(node_);
}

void Node::FailNull(const char* what) const {
    if (nullOwner_) Fail(kXmlError, NothingFound(nullOwner_, nullQuery_, {}));
    Fail(kXmlError, nullReason_.empty() ? FillIn(Tr("Messages", "Kein XML-Knoten für %1."), {what}) : nullReason_);
}

pugi::xml_node Node::Use(const char* what) const {
    if (IsNull()) FailNull(what);
    return Raw();
}

std::string Node::Name() const { return IsNull() ? std::string() : std::string(Raw().name()); }

std::string Node::Text() const { return Trim(StringValue(Use("Text"))); }

void Node::SetText(std::string_view text) {
    pugi::xml_node node = Use("SetText");
    while (pugi::xml_node child = node.first_child()) node.remove_child(child);
    if (!text.empty()) node.append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

namespace {

// The steps of a plain path: "Values/Item/Rarity", element names joined by "/", each starting
// with a letter or "_". Returns false for anything else (and for more steps than `steps` holds).
constexpr std::size_t kMaxSteps = 12;
using Steps = std::array<std::string_view, kMaxSteps>;

// What a character may be in a plain path: a name's first character, a later one, or the slash.
enum PathChar : unsigned char { kOther, kNameStart, kNameRest, kSlash };

constexpr std::array<PathChar, 256> PathChars() {
    std::array<PathChar, 256> table{};
    for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = kNameStart;
    for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = kNameStart;
    for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = kNameRest;
    table['_'] = kNameStart;
    table['/'] = kSlash;
    return table;
}
constexpr std::array<PathChar, 256> kPathChars = PathChars();

bool SplitPlainPath(std::string_view query, Steps& steps, std::size_t& count) {
    count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < query.size(); ++i) {
        const PathChar kind = kPathChars[static_cast<unsigned char>(query[i])];
        if (kind == kNameStart || (kind == kNameRest && i > start)) continue;
        if (kind != kSlash || i == start || count + 1 == kMaxSteps) return false;
        steps[count++] = query.substr(start, i - start);
        start = i + 1;
    }
    if (start == query.size()) return false;  // empty, or ending in a slash
    steps[count++] = query.substr(start);
    return true;
}

// Whether an element's name is `step`, without measuring the name first.
bool NameIs(const char* name, std::string_view step) {
    for (const char c : step)
        if (*name++ != c) return false;  // stops at the name's end: a step holds no '\0'
    return *name == '\0';
}

// The first element in document order at the end of a plain path: the children are walked in
// order, depth first, which meets the matches in document order. Most of the panel's questions
// are such paths, and the XPath engine takes many times longer for them.
pugi::xml_node FirstOnPath(pugi::xml_node context, const Steps& steps, std::size_t step, std::size_t count) {
    for (pugi::xml_node child = context.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || !NameIs(child.name(), steps[step])) continue;
        if (step + 1 == count) return child;
        if (const pugi::xml_node found = FirstOnPath(child, steps, step + 1, count)) return found;
    }
    return {};
}

pugi::xml_node FirstElement(pugi::xml_node context, std::string_view query, Vars vars) {
    Steps steps;
    std::size_t count = 0;
    if (vars.size() == 0 && SplitPlainPath(query, steps, count)) return FirstOnPath(context, steps, 0, count);
    const pugi::xpath_node found = EvaluateFirst(context, query, vars);
    if (found.attribute())
        Fail(kXmlError,
             FillIn(Tr("Messages", "Die Abfrage \"%1\" liefert ein Attribut statt eines Elements."), {query}));
    return found.node();
}

}  // namespace

Node Node::SelectSingle(std::string_view query, Vars vars) const {
    const pugi::xml_node found = FirstElement(Use("SelectSingle"), query, vars);
    if (found) return Node(owner_, found);
    if (vars.size() != 0) return Null(NothingFound(owner_, query, vars));
    Node null;
    null.nullOwner_ = owner_;
    null.nullQuery_ = query;
    return null;
}

bool Node::Has(std::string_view query, Vars vars) const {
    return static_cast<bool>(FirstElement(Use("SelectSingle"), query, vars));
}

NodeList Node::Select(std::string_view query, Vars vars) const {
    pugi::xpath_node_set found = EvaluateAll(Use("Select"), query, vars);
    NodeList nodes;
    nodes.reserve(found.size());
    for (const pugi::xpath_node& n : found) {
        if (n.attribute())
            Fail(kXmlError, FillIn(Tr("Messages", "Die Abfrage \"%1\" liefert Attribute statt Elemente."), {query}));
        nodes.emplace_back(owner_, n.node());
    }
    return nodes;
}

Node Node::Parent() const {
    pugi::xml_node parent = Use("Parent").parent();
    if (parent.type() != pugi::node_element)
        return Null(FillIn(Tr("Messages", "Das Element \"%1\" hat kein Elternelement."), {Name()}));
    return Node(owner_, parent);
}

NodeList Node::Children() const {
    NodeList nodes;
    for (pugi::xml_node child : Use("Children").children()) {
        if (child.type() == pugi::node_element) nodes.emplace_back(owner_, child);
    }
    return nodes;
}

std::size_t Node::AttributeCount() const {
    const auto attributes = Use("AttributeCount").attributes();
    return static_cast<std::size_t>(std::distance(attributes.begin(), attributes.end()));
}

std::string Node::AttributeName(std::size_t index) const {
    for (pugi::xml_attribute a : Use("AttributeName").attributes()) {
        if (index-- == 0) return a.name();
    }
    return {};
}

std::string Node::AttributeValue(std::size_t index) const {
    for (pugi::xml_attribute a : Use("AttributeValue").attributes()) {
        if (index-- == 0) return a.value();
    }
    return {};
}

Node Node::AppendChild(const Node& child) {
    pugi::xml_node parent = Use("AppendChild");
    pugi::xml_node source = child.Use("AppendChild");
    const bool waiting = child.unplaced_ && child.owner_ == owner_;
    pugi::xml_node appended = SameDocument(parent, source) ? parent.append_move(source) : parent.append_copy(source);
    if (!appended) {
        Fail(kXmlError, FillIn(Tr("Messages", "Das Element \"%1\" kann nicht unter \"%2\" angehängt werden."),
                               {child.Name(), Name()}));
    }
    // An element made by CreateElement of this document lands in the tree as a copy;
    // from now on its Node means the placed element.
    if (waiting && parent.root() == owner_->doc.root()) {
        owner_->placed[source.internal_object()] = appended.internal_object();
    }
    return Node(owner_, appended);
}

}  // namespace orv::xml
