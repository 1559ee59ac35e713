/*
 * Points the tests at the prepared default data and the sample game through paths fixed when the
 * build compiles, builds one browser over that data, and supplies file helpers for comparing
 * output folders. DefaultPanel constructs its PanelOver on the first call, adding the icon folder
 * before the documents load, and every later caller shares that loaded state, including whichever
 * item was last selected.
 */
#include "prepared_data.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "base/text.h"
#include "browser/panel_export.h"
#include "platform/folders.h"

namespace orv::integration {

const fs::path& DefaultsRoot() {
    // The static is initialised on first use, so the macro's text becomes a path once and later
    // calls return a reference to that same path.
    static const fs::path root = ORVELIN_DEFAULTS_ROOT;
    return root;
}
fs::path DefaultsXml() { return platform::MakeFolders(DefaultsRoot(), {}).XmlFolder; }
fs::path DefaultsIcons() { return platform::MakeFolders(DefaultsRoot(), {}).IconFolder; }

const fs::path& SampleGameDir() {
    static const fs::path dir = ORVELIN_SAMPLEGAME_DIR;
    return dir;
}

PanelOver::PanelOver(const fs::path& xmlFolder, const fs::path& iconFolder) {
    browser::AddIconFolder(images_, iconFolder);
    // Messages from the load are kept for the tests to inspect; the constructor itself does not
    // fail on them.
    loadMessages = browser_.LoadDocuments(xmlFolder);
}

browser::RefreshResult PanelOver::Show(std::string_view guid) {
    // The selection is shared state, so any test that uses DefaultPanel sees the item a previous
    // test chose until it calls Show itself.
    browser_.SetSelectedGuid(std::string(guid));
    return browser_.RefreshDetailPanel();
}

std::vector<std::string> PanelOver::Lines() const { return browser::PanelLines(browser_.Panel()); }

PanelOver& DefaultPanel() {
    static PanelOver panel(DefaultsXml(), DefaultsIcons());
    return panel;
}

std::vector<std::string> ItemsOf(std::string_view region) {
    std::vector<std::string> guids;
    for (const browser::ItemTile& tile : DefaultPanel().Browser().BuildItemList(region)) guids.push_back(tile.guid);
    return guids;
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A missing path, or one that is not a folder, gives an empty list; passing the error code
    // keeps is_directory from throwing.
    if (!fs::is_directory(folder, ec)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder));
    // Sorting lets two folders be compared with a single vector equality, whatever order the
    // directory walk returned.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace orv::integration
