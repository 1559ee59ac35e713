#pragma once
// Small data sets for the browser tests, written as XML text in the layouts the preparation
// steps write: the short item list, the item store (AssetList), the German text pool.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "browser/browser.h"
#include "browser/panel_model.h"

namespace orv::browser::test {

inline constexpr const char* kItem = "112548";

struct ShortItem {
    std::string guid = kItem;
    std::string name = "Geballastete Taucherglocke";
    std::string icon = "icon_diving_bell_3";
    std::string allocation = "Bergungsschiff";
    std::string location = "Moderate";
    // Crafting costs: name, amount, icon.
    std::vector<std::vector<std::string>> products;
};

std::string ShortList(const std::vector<ShortItem>& items);
// An Asset with Template, Values/Standard/GUID (and `standard` inside Standard) and `values`
// as further children of Values.
std::string Asset(std::string_view guid, std::string_view values, std::string_view standard = "");
std::string AssetList(const std::vector<std::string>& assets);
std::string GermanPool(const std::vector<std::pair<std::string, std::string>>& texts);

// German names the tests use.
const std::vector<std::pair<std::string, std::string>>& DefaultTexts();

class PanelTest : public ::testing::Test {
protected:
    FixedMeasurer measure;
    FixedImageSource images;
    Browser browser{measure, images};

    void Load(const std::string& shortXml, const std::string& fullXml, const std::string& germanXml);
    // The item 112548 with these Values children, plus further assets (buffs) in the store.
    RefreshResult Show(std::string_view values, const std::vector<std::string>& extraAssets = {},
                       std::string_view standard = "");
    RefreshResult Select(std::string_view guid);

    const Control& C(std::string_view name) const { return browser.Panel().Get(name); }
    bool Visible(std::string_view name) const { return C(name).visible; }
    // Where the next line would have started: the crafting costs box follows the last line.
    int NextTop() const { return C(kProductListBox).top; }
};

}  // namespace orv::browser::test
