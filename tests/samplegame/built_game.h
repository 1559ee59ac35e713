#pragma once
// The small sample game as the build made it (ORVELIN_SAMPLEGAME_DIR), opened with the RDA
// reader once for all tests of this folder, and the program's icon collection rule.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rda/archive.h"

namespace orv::samplegame_test {

struct BuiltGame {
    std::filesystem::path folder;
    std::vector<std::string> archiveNames;  // maindata entries named data*.rda, as listed
    std::map<std::string, std::unique_ptr<rda::Archive>> archives;

    rda::Archive& Open(const std::string& name) const { return *archives.at(name); }
};

const BuiltGame& Game();

// The file name under which the program's icon collection stages an archive entry: the entry
// must pass one of the two extraction filters and lie in the 3D or 2D icon folder or one of its
// direct subfolders. "" when the entry is not collected.
std::string CollectedName(const std::string& innerPath);

// The fifteen icons the program fetches besides the items' and goods' own.
const std::vector<std::string>& FixedIconNames();

// The icons of the crafter's items and of their crafting-cost goods, as IconFilename gives them.
std::vector<std::string> NeededIconFilenames();

}  // namespace orv::samplegame_test
