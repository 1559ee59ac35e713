/*
 * Draws every listed item's panel through one reusable PanelDrawer and passes each place in the
 * Moderate list, then the Arctic list, to the reader. The panel is drawn only at an item's first
 * place.
 */
#include "browser/listed_panels.h"

#include <string>
#include <unordered_set>

#include "browser/detail/panel_layout.h"
#include "browser/detail_panel.h"

namespace orv::browser {

PanelDrawer::PanelDrawer(const Documents& docs, const ImageSource& images)
    : panel_(CreateDetailPanelLayout()), context_{docs, measure_, images, panel_, selection_, action_} {}

// The returned reference is the drawer's one panel, which the next Draw overwrites.
const PanelModel& PanelDrawer::Draw(const std::string& guid) {
    selection_.guid = guid;
    RefreshDetailPanel(context_);
    return panel_;
}

void ReadListedPanels(const Documents& docs, const ImageSource& images, const PanelReader& read) {
    PanelDrawer drawer(docs, images);
    std::unordered_set<std::string> drawn;
    for (const char* region : {kModerate, kArctic}) {
        for (const ItemTile& tile : BuildItemList(docs, region)) {
            // A failed insert means the GUID was drawn earlier, so this place gets no panel.
            if (!drawn.insert(tile.guid).second) {
                read({region, tile, nullptr});
                continue;
            }
            read({region, tile, &drawer.Draw(tile.guid)});
        }
    }
}

}  // namespace orv::browser
