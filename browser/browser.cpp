/*
 * Loading and list building are passed on to the documents. RefreshDetailPanel draws the panel for
 * the current selection through one RenderContext that bundles the documents, measurer, images,
 * panel, selection and action state. It then keeps the result's message as the last error and,
 * when changes are set and include the selected GUID, lays the old values over the freshly drawn
 * panel. SelectTile turns a tile's control name into a GUID before it refreshes.
 */
#include "browser/browser.h"

#include "base/program_text.h"
#include "browser/detail/panel_layout.h"
#include "browser/old_values.h"

namespace orv::browser {

std::string UnknownItemMessage(std::string_view guid) {
    return FillIn(Tr("List", "Der Gegenstand %1 ist in den Daten nicht vorhanden."), {guid});
}

Browser::Browser(const TextMeasurer& measure, const ImageSource& images)
    : measure_(measure), images_(images), panel_(CreateDetailPanelLayout()) {
    selection_.guid = kStartItem;
}

std::vector<std::string> Browser::LoadDocuments(const std::filesystem::path& xmlFolder, std::string_view language) {
    return docs_.LoadDocuments(xmlFolder, language);
}

std::vector<ItemTile> Browser::BuildItemList(std::string_view region) const {
    return browser::BuildItemList(docs_, region);
}

bool Browser::Knows(std::string_view guid) const { return docs_.FindAsset(guid) || docs_.FindShortItem(guid); }

void Browser::RetranslatePanel() { TranslateLaidOutCaptions(panel_); }

RefreshResult Browser::RefreshDetailPanel() {
    RenderContext context{docs_, measure_, images_, panel_, selection_, action_};
    RefreshResult result = browser::RefreshDetailPanel(context);
    lastError_ = result.message;
    // The old values are shown only after the normal drawing, so they work on the panel as this
    // refresh left it.
    if (const ChangedItem* changed = changes_ ? changes_->Changed(selection_.guid) : nullptr)
        ShowOldValues(panel_, measure_, *changed);
    return result;
}

std::optional<RefreshResult> Browser::SelectTile(std::string_view controlName) {
    std::optional<std::string> guid = GuidOfTile(controlName);
    // A name that maps to no GUID, such as the list's background, leaves both the selection and
    // the panel as they were.
    if (!guid) return std::nullopt;
    selection_.guid = std::move(*guid);
    return RefreshDetailPanel();
}

}  // namespace orv::browser
