#pragma once
// Compiled XPath queries. The preparation steps run the same few queries thousands of
// times, so each query text is compiled once (per set of variable names) and kept.
#include <pugixml.hpp>

#include "xml/document.h"

namespace orv::xml {

// Runs `query` with `context` as context node and the values of `vars` bound to its
// $variables (all strings). Throws Error(kXmlError) for a query that does not compile or
// does not give a node set.
pugi::xpath_node EvaluateFirst(pugi::xml_node context, std::string_view query, Vars vars);
pugi::xpath_node_set EvaluateAll(pugi::xml_node context, std::string_view query, Vars vars);

}  // namespace orv::xml
