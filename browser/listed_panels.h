#pragma once
// The one pass over the crafter's lists that draws every listed item's panel: what a player
// finds items by and what two data sets are compared by are both read off these panels, so a
// load draws each of them once and hands it to every reader.
#include <functional>
#include <string>

#include "browser/documents.h"
#include "browser/image_source.h"
#include "browser/item_action_state.h"
#include "browser/item_list.h"
#include "browser/measurer.h"
#include "browser/panel_model.h"
#include "browser/render_context.h"

namespace orv::browser {

// One place of an item in the crafter's lists.
struct ListedPanel {
    const char* region;    // kModerate or kArctic
    const ItemTile& tile;  // the item's tile in that region's list
    // The item's panel, drawn with the fixed measurer at the item's first place; nullptr at a
    // later place (the other region lists it too), where the panel would show the same.
    const PanelModel* panel;
};

// Draws items' panels as the lists' readers see them: with the fixed measurer, whose texts are
// the same whatever measures them on a screen.
class PanelDrawer {
public:
    PanelDrawer(const Documents& docs, const ImageSource& images);
    PanelDrawer(const PanelDrawer&) = delete;  // the context refers to the members
    PanelDrawer& operator=(const PanelDrawer&) = delete;
    // The panel of `guid`, valid until the next Draw.
    const PanelModel& Draw(const std::string& guid);

private:
    PanelModel panel_;
    FixedMeasurer measure_;
    Selection selection_;
    ActionState action_;
    RenderContext context_;
};

using PanelReader = std::function<void(const ListedPanel&)>;

// Walks the lists region by region (Old World first), each in list order, and hands every
// place to `read`. Each item's panel is drawn once; `images` only sizes its pictures.
void ReadListedPanels(const Documents& docs, const ImageSource& images, const PanelReader& read);

}  // namespace orv::browser
