#pragma once
// The AssetList file layout, byte for byte: every XML file the program writes through the
// document service looks like this, so that runs on any machine give identical files.
#include <string>

#include <pugixml.hpp>

namespace orv::xml {

// The whole file for the document whose element is `root`: declaration line, TAB
// indentation, CR LF after every line, text-only elements on one line, empty ones as <X/>.
std::string SerializeAssetList(pugi::xml_node root);

}  // namespace orv::xml
