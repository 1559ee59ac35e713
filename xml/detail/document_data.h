#pragma once
// What a Document and all its Nodes share. Internal to the xml layer.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include <pugixml.hpp>

namespace orv::xml {

struct DocumentData {
    pugi::xml_document doc;
    // pugixml cannot hold an element outside the tree, so CreateElement puts new elements
    // here until they are appended. Once placed, `placed` leads from the waiting element to
    // the placed one, so that the caller's Node follows it as it would in a DOM.
    pugi::xml_document unplaced;
    std::unordered_map<pugi::xml_node_struct*, pugi::xml_node_struct*> placed;
    std::filesystem::path source;
    std::string loadError;  // why there is no root after Load/Parse; "" when it loaded
};

// The XPath string value of a node: all descendant text, as stored.
std::string StringValue(pugi::xml_node node);
// Appends the string value to `out` (no allocation for the common one-text-child case).
void AppendStringValue(pugi::xml_node node, std::string& out);

}  // namespace orv::xml
