/*
 * Checks the blocks that close an item's detail panel: the expedition attribute list, the
 * description with or without its bold head, the crafting costs box and the sell price. Each test
 * loads a generated short list, asset list and German text pool through the PanelTest fixture and
 * selects one item. It then reads controls by name and checks captions, visibility and positions.
 * ShowWithCosts lets a test set both the item's cost rows and its Values, so the cost box and the
 * sell price below it can be checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace orv::browser {
namespace {

class BrowserClosingBlocks : public test::PanelTest {
protected:
    // Builds a one-item list whose cost rows are the given products, each row being name, amount
    // and icon picture. It loads it with a single asset carrying the given Values and returns the
    // selection's result, so a caller can check whether the refresh completed and read its
    // message.
    RefreshResult ShowWithCosts(const std::vector<std::vector<std::string>>& products, std::string_view values = "") {
        test::ShortItem item;
        item.products = products;
        Load(test::ShortList({item}), test::AssetList({test::Asset(test::kItem, values)}),
             test::GermanPool(test::DefaultTexts()));
        return Select(test::kItem);
    }
};

// Wraps the given Item elements in the two nested elements the expedition block reads its rows
// from.
std::string Expedition(const std::string& items) {
    return "<ExpeditionAttribute><ExpeditionAttributes>" + items + "</ExpeditionAttributes></ExpeditionAttribute>";
}

TEST_F(BrowserClosingBlocks, OneExpeditionAttribute) {
    Show(Expedition("<Item><Attribute>Navigation</Attribute><Amount>10</Amount></Item>"));
    const Control& list = C("ExpeditionAttributes");
    // One attribute gives one row, written as the attribute's name and its amount.
    EXPECT_EQ(list.rows, std::vector<std::string>{"Navigation 10"});
    EXPECT_TRUE(list.visible);
    EXPECT_EQ(C("Delimiter3").left, 141);
    EXPECT_EQ(C("Delimiter3").top, 128);
    EXPECT_EQ(C("ExpeditionAttributesLabel").top, 134);
    EXPECT_EQ(C("ExpeditionAttributesLabel").caption, "Expeditions Bonus");
    // The list starts 24 below its label's top (134 + 24 = 158), and a single row makes it 20
    // high.
    EXPECT_EQ(list.top, 158);
    EXPECT_EQ(list.height, 20);
    EXPECT_EQ(NextTop(), 120 + 64);
}

TEST_F(BrowserClosingBlocks, ExpeditionWordsPerksAndUnknownAttributes) {
    Show(
        Expedition("<Item><Attribute>Hunting</Attribute><Amount>15</Amount></Item>"
                   "<Item><Attribute>PerkDiver</Attribute><Amount>0</Amount></Item>"
                   "<Item><Attribute>PerkZoologist</Attribute></Item>"
                   "<Item><Attribute>Luck</Attribute><Amount>5</Amount></Item>"
                   "<Item><Attribute>Might</Attribute><Amount>35</Amount></Item>"));
    // Only three of the five items make a row: Luck and PerkZoologist, which has no Amount,
    // produce none, while PerkDiver with amount 0 still shows as a perk.
    EXPECT_EQ(C("ExpeditionAttributes").rows,
              (std::vector<std::string>{"Jagdglück 15", "Merkmal : Taucher", "Gefechtskunde 35"}));
    // Each row adds 18 and the list 2 more, so three rows give 56; the single row above gives 20
    // by the same rule.
    EXPECT_EQ(C("ExpeditionAttributes").height, 18 * 3 + 2);
    // Showing empty Values after a filled block checks that the list, its label and its delimiter
    // are hidden again rather than left from the previous item.
    Show("");
    EXPECT_FALSE(Visible("ExpeditionAttributes"));
    EXPECT_FALSE(Visible("ExpeditionAttributesLabel"));
    EXPECT_FALSE(Visible("Delimiter3"));
}

TEST_F(BrowserClosingBlocks, DescriptionWithABoldHead) {
    Show("", {}, "<InfoDescription>4001</InfoDescription>");
    EXPECT_EQ(C("Delimiter2").top, 124);
    EXPECT_EQ(C("Delimiter2").left, 141);
    EXPECT_EQ(C("LateinLabel").caption, "Taucherglocke");
    EXPECT_TRUE(Visible("LateinLabel"));
    EXPECT_EQ(C("LateinLabel").top, 127);
    EXPECT_EQ(C("InfoDescription").caption, "Eine schwere Glocke für tiefe Gewässer.");
    // The description starts below the bold head, with 21 + 6 + 4 added to the head's top of 127.
    EXPECT_EQ(C("InfoDescription").top, 127 + 21 + 6 + 4);
    EXPECT_EQ(C("InfoDescription").width, 275);
    EXPECT_EQ(NextTop(), 127 + 27 + 17 + 6);
}

TEST_F(BrowserClosingBlocks, DescriptionWithoutBoldHead) {
    Show("", {}, "<InfoDescription>4000</InfoDescription>");
    EXPECT_FALSE(Visible("LateinLabel"));
    EXPECT_EQ(C("InfoDescription").caption, "Name\nDer Text einer Beschreibung.");
    // Without a bold head the name and the text share one caption over two lines, giving a height
    // of 34.
    EXPECT_EQ(C("InfoDescription").height, 34);
}

TEST_F(BrowserClosingBlocks, CraftingCostsBoxGrowsWithItsRows) {
    // Runs the same checks for two and for three cost rows, in the same fixture, so the second
    // pass also rebuilds over the first.
    for (std::size_t n : {2u, 3u}) {
        std::vector<std::vector<std::string>> products;
        for (std::size_t i = 0; i < n; ++i)
            products.push_back(
                {"Ware " + std::to_string(i), std::to_string(5 * (i + 1)), "icon_good_" + std::to_string(i)});
        ShowWithCosts(products);
        const Control& box = C(kProductListBox);
        EXPECT_TRUE(box.visible);
        EXPECT_EQ(box.left, 156);
        EXPECT_EQ(box.top, 120);
        // The box height is 45 plus 52 per row: 45 + 2 * 52 = 149 and 45 + 3 * 52 = 201. The empty
        // box checked at the end is 45.
        EXPECT_EQ(box.height, n == 2 ? 149 : 201);
        EXPECT_EQ(box.width, 337);
        EXPECT_EQ(C("ProductBoxLabel").caption, "Umwandlungskosten");
        EXPECT_EQ(C("ProductBoxLabel").parent, kProductListBox);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string index = std::to_string(i);
            // Row positions are relative to the box: row i starts at 45 + 52 * i, the same pitch
            // that grows the box.
            const int y = 45 + 52 * static_cast<int>(i);
            EXPECT_EQ(C("ProductPIC" + index).top, y);
            EXPECT_EQ(C("ProductPIC" + index).picture, "icon_good_" + index);
            EXPECT_EQ(C("ProductLAB_" + index).top, y);
            EXPECT_EQ(C("ProductLAB_" + index).left, 68);
            EXPECT_EQ(C("ProductLAB_" + index).caption, "Ware " + index);
            EXPECT_EQ(C("ProductAmountLAB_" + index).left, 183);
            EXPECT_EQ(C("ProductAmountLAB_" + index).caption, std::to_string(5 * (i + 1)));
        }
        // No picture exists for index n, so rows stop exactly at the number of costs.
        EXPECT_EQ(browser.Panel().Find("ProductPIC" + std::to_string(n)), nullptr);
    }
    // A rebuild for an item with fewer costs drops the rows of the previous one.
    ShowWithCosts({});
    EXPECT_EQ(C(kProductListBox).height, 45);
    EXPECT_EQ(browser.Panel().Find("ProductPIC0"), nullptr);
}

TEST_F(BrowserClosingBlocks, SellPrice) {
    for (const auto& [trade, shown] : std::vector<std::pair<std::string, std::string>>{
             {"80000", "20.000"}, {"10", "2"}, {"1002", "250"}, {"709500", "177.375"}}) {
        ShowWithCosts({{"Holz", "10", "icon_wood"}, {"Ziegel", "5", "icon_bricks"}},
                      "<Item><TradePrice>" + trade + "</TradePrice></Item>");
        EXPECT_EQ(C("Sellprice").caption, shown);
        EXPECT_EQ(C("SellPriceLabel").caption, "Verkaufspreis");
        // The label sits 10 below the two-row cost box, which starts at 120 and is 149 high.
        EXPECT_EQ(C("SellPriceLabel").top, 120 + 149 + 10);
        EXPECT_EQ(C("SellPriceLabel").left, 156);
        EXPECT_EQ(C("Sellprice").left, 266);
    }
}

TEST_F(BrowserClosingBlocks, NonIntegerTradePriceStopsWithOneMessage) {
    const RefreshResult result =
        ShowWithCosts({{"Holz", "10", "icon_wood"}}, "<Item><TradePrice>80.000</TradePrice></Item>");
    // A trade price that is no integer leaves the refresh incomplete, and the message names the
    // value's path.
    EXPECT_FALSE(result.complete);
    EXPECT_NE(result.message.find("Values/Item/TradePrice"), std::string::npos);
    EXPECT_TRUE(Visible(kProductListBox));  // drawn before the price
    EXPECT_FALSE(Visible("Sellprice"));
}

}  // namespace
}  // namespace orv::browser
