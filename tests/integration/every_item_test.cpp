// Every craftable item of both regions over the default data: the panel is drawn to its end,
// and no label that is shown stands empty. An empty label is where the data and the renderers
// disagree: a text the pool lacks, an icon the prepared set lacks, a value a rule cannot read.
#include <gtest/gtest.h>

#include <set>

#include "prepared_data.h"

namespace orv::integration {
namespace {

using browser::Control;
using browser::ControlKind;

TEST(EveryItem, BothRegionsListTheCraftersItems) {
    EXPECT_EQ(ItemsOf(browser::kModerate).size(), 63u);
    EXPECT_EQ(ItemsOf(browser::kArctic).size(), 30u);
}

TEST(EveryItem, RendersCompletelyWithoutEmptyLabels) {
    PanelOver& panel = DefaultPanel();
    for (const char* region : {browser::kModerate, browser::kArctic}) {
        for (const std::string& guid : ItemsOf(region)) {
            SCOPED_TRACE(guid);
            const browser::RefreshResult result = panel.Show(guid);
            EXPECT_TRUE(result.complete) << result.message;
            for (const Control* c : panel.Browser().Panel().VisibleControls()) {
                const bool text = c->kind == ControlKind::Label || c->kind == ControlKind::ListBox;
                if (text) {
                    EXPECT_FALSE(c->ShownText().empty()) << c->name << " is shown without text";
                }
                if (c->kind == ControlKind::Picture) {
                    EXPECT_NE(c->pictureSource, browser::PictureSource::None) << c->name << " is shown without picture";
                }
            }
            // Every item has a name, an icon of the prepared set, costs and a price.
            EXPECT_FALSE(panel.C("ItemName").caption.empty());
            EXPECT_EQ(panel.C("ItemImage").pictureSource, browser::PictureSource::Collection);
            EXPECT_EQ(panel.C("ItemImage").width, 128);
            EXPECT_TRUE(panel.Visible("Sellprice"));
            EXPECT_NE(panel.Browser().Panel().Find("ProductPIC0"), nullptr);
        }
    }
}

// As the command line lays the panel out, with the fixed measurer: no shown label is narrower
// than its text or lower than its lines, whatever grew to make it so; and no shown text
// carries the game's markup or a reference that the pool could resolve.
TEST(EveryItem, NoShownTextIsCut) {
    const browser::FixedMeasurer measure;
    PanelOver& panel = DefaultPanel();
    int grown = 0;
    for (const char* region : {browser::kModerate, browser::kArctic}) {
        for (const std::string& guid : ItemsOf(region)) {
            SCOPED_TRACE(guid);
            ASSERT_TRUE(panel.Show(guid).complete);
            for (const Control* c : panel.Browser().Panel().VisibleControls()) {
                if (c->kind != ControlKind::Label) continue;
                if (c->width > c->layoutWidth || c->height > c->layoutHeight) ++grown;
                if (c->wordWrap) {
                    EXPECT_LE(measure.WrappedHeight(c->caption, c->width, c->font), c->height) << c->name;
                    continue;
                }
                const browser::TextSize size = measure.LabelSize(c->caption, c->font);
                EXPECT_LE(size.width, c->width) << c->name << ": " << c->caption;
                EXPECT_LE(size.height, c->height) << c->name << ": " << c->caption;
            }
            for (const Control* c : panel.Browser().Panel().VisibleControls()) {
                const std::string text = c->ShownText();
                for (const char* markup : {"<br", "<b>", "</b>", "<font", "[AssetData(1"})
                    EXPECT_EQ(text.find(markup), std::string::npos) << c->name << ": " << text;
            }
        }
    }
    // At 7 pixels a character the times, several captions and the morale texts had to grow.
    EXPECT_GT(grown, 30);
}

// Every entry of the expedition table shows somewhere: the words with their amount, the perks
// as they are.
TEST(EveryItem, EveryExpeditionEntryShows) {
    PanelOver& panel = DefaultPanel();
    std::set<std::string> rows;
    for (const char* region : {browser::kModerate, browser::kArctic}) {
        for (const std::string& guid : ItemsOf(region)) {
            panel.Show(guid);
            rows.insert(panel.C("ExpeditionAttributes").rows.begin(), panel.C("ExpeditionAttributes").rows.end());
        }
    }
    auto shows = [&](const std::string& entry, bool withAmount) {
        for (const std::string& row : rows) {
            if (!withAmount && row == entry) return true;
            if (withAmount && row.rfind(entry, 0) == 0 && row.size() > entry.size() &&
                row.find_first_not_of("-0123456789", entry.size()) == std::string::npos)
                return true;
        }
        return false;
    };
    for (const char* word : {"Jagdglück ", "Geschick ", "Navigation ", "Kampfkraft ", "Heilkunst ", "Redegabe ",
                             "Glaube ", "Gefechtskunde "})
        EXPECT_TRUE(shows(word, true)) << word;
    for (const char* perk : {"Merkmal : Anthropologe", "Merkmal : vielsprachig", "Merkmal : ehemaliger Pirat",
                             "Merkmal : Hypnotiseur", "Merkmal : Taucher", "Merkmal : Zoologe", "Merkmal : Archäologe"})
        EXPECT_TRUE(shows(perk, false)) << perk;
}

}  // namespace
}  // namespace orv::integration
