#include "browser/listed_panels.h"

#include <string>
#include <unordered_set>

#include "browser/detail/panel_layout.h"
#include "browser/detail_panel.h"
#include "browser/item_action_state.h"
#include "browser/measurer.h"
#include "browser/render_context.h"

namespace orv::browser {

void ReadListedPanels(const Documents& docs, const ImageSource& images, const PanelReader& read) {
    const FixedMeasurer measure;
    PanelModel panel = CreateDetailPanelLayout();
    Selection selection;
    ActionState action;
    RenderContext context{docs, measure, images, panel, selection, action};
    std::unordered_set<std::string> drawn;
    for (const char* region : {kModerate, kArctic}) {
        for (const ItemTile& tile : BuildItemList(docs, region)) {
            if (!drawn.insert(tile.guid).second) {
                read({region, tile, nullptr});
                continue;
            }
            selection.guid = tile.guid;
            RefreshDetailPanel(context);
            read({region, tile, &panel});
        }
    }
}

}  // namespace orv::browser
