/*
 * Draws one item's detail panel with the fixed measurer into a fresh panel, selection and action
 * state, then returns the panel's text and its Markdown section under the item's shown name and
 * GUID, passing along the refresh's message.
 */
#include "browser/item_description.h"

#include "browser/detail/panel_layout.h"
#include "browser/detail/shown_text.h"
#include "browser/detail_panel.h"
#include "browser/panel_export.h"

namespace orv::browser {

std::optional<ItemDescription> DescribeItem(const Documents& docs, const ImageSource& images, std::string_view guid) {
    const dataset::ShortItem* item = docs.FindShortItem(guid);
    if (!item) return std::nullopt;
    const FixedMeasurer measure;
    // The panel starts from its fixed layout on each call, so nothing carries over from one item
    // to the next.
    PanelModel panel = CreateDetailPanelLayout();
    Selection selection;
    selection.guid = std::string(guid);
    ActionState action;
    RenderContext context{docs, measure, images, panel, selection, action};
    const RefreshResult result = RefreshDetailPanel(context);
    // The heading names the item as its tile does.
    const std::string name = ShownText(docs, docs.ItemName(*item));
    return ItemDescription{PanelText(panel), ItemMarkdown(name, guid, ExportSections(panel), result.message)};
}

}  // namespace orv::browser
