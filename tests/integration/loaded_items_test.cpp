// The one pass over the listed panels that a load makes gives exactly what the separate
// builds of the facts and of the comparable lines give, on the default data (both regions,
// every kind of line its items show).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/item_facts.h"
#include "browser/item_lines.h"
#include "browser/loaded_items.h"
#include "prepared_data.h"

namespace orv::integration {
namespace {

TEST(LoadedItems, OnePassGivesTheFactsAndTheLines) {
    const browser::Documents& docs = DefaultPanel().Browser().Docs();
    const browser::LoadedItems loaded = browser::ReadLoadedItems(docs, DefaultPanel().Images());

    const std::vector<browser::ItemFacts> facts = browser::BuildItemFacts(docs, DefaultPanel().Images());
    ASSERT_EQ(loaded.facts.size(), facts.size());
    for (std::size_t i = 0; i < facts.size(); ++i) {
        const browser::ItemFacts& a = loaded.facts[i];
        const browser::ItemFacts& b = facts[i];
        EXPECT_EQ(a.guid + " " + a.region + " " + a.icon, b.guid + " " + b.region + " " + b.icon) << i;
        EXPECT_EQ(a.text, b.text) << a.guid;
        EXPECT_EQ(a.effects, b.effects) << a.guid;
        EXPECT_EQ(a.price, b.price) << a.guid;
    }

    const std::vector<browser::ItemLines> lines = browser::BuildItemLines(docs);
    ASSERT_EQ(loaded.lines.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(loaded.lines[i].guid, lines[i].guid) << i;
        EXPECT_EQ(loaded.lines[i].name, lines[i].name) << lines[i].guid;
        EXPECT_EQ(loaded.lines[i].lines, lines[i].lines) << lines[i].guid;
    }
}

}  // namespace
}  // namespace orv::integration
