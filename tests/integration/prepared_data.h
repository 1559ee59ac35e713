#pragma once
// The default data the build prepared from the sample game, and the item browser over it as
// the command line runs it: the fixed text measurer, and the icons that the icon folder holds.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "browser/browser.h"
#include "tests/support/scratch_folder.h"

namespace orv::integration {

namespace fs = std::filesystem;

const fs::path& DefaultsRoot();   // the prepared root: XMLN/XML and XMLN/ICO below it
fs::path DefaultsXml();           // DefaultsRoot()/XMLN/XML
fs::path DefaultsIcons();         // DefaultsRoot()/XMLN/ICO
const fs::path& SampleGameDir();  // the built sample game folder

// The item browser over an XML folder, with the icons of an icon folder.
class PanelOver {
public:
    PanelOver(const fs::path& xmlFolder, const fs::path& iconFolder);
    // Selects and draws an item; the refresh's result.
    browser::RefreshResult Show(std::string_view guid);
    const browser::Browser& Browser() const { return browser_; }
    browser::Browser& Browser() { return browser_; }
    const browser::ImageSource& Images() const { return images_; }
    const browser::Control& C(std::string_view name) const { return browser_.Panel().Get(name); }
    bool Visible(std::string_view name) const { return C(name).visible; }
    // The lines a reader sees (the command line's `describe`).
    std::vector<std::string> Lines() const;
    std::vector<std::string> loadMessages;

private:
    browser::FixedMeasurer measure_;
    browser::FixedImageSource images_;
    browser::Browser browser_{measure_, images_};
};

// One browser over the default data for every test (loaded once).
PanelOver& DefaultPanel();

// The crafter's items as the short list names them, per region, in list order.
std::vector<std::string> ItemsOf(std::string_view region);

// Files below a folder, as paths relative to it, sorted.
std::vector<fs::path> FilesBelow(const fs::path& folder);
std::string ReadBytes(const fs::path& path);

using orv::test::ScratchFolder;

}  // namespace orv::integration
