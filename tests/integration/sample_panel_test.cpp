// The detail panel over the default data, for the items whose lines are documented one by one.
#include <gtest/gtest.h>

#include "expect_lines.h"
#include "prepared_data.h"

namespace orv::integration {
namespace {

// The fixture binds to the panel that DefaultPanel returns by reference. Each test shows an item
// by its GUID, then reads that panel's controls.
class SamplePanel : public ::testing::Test {
protected:
    PanelOver& panel = DefaultPanel();

    // A failed ASSERT_TRUE returns only from this helper, not from the test; the test's later
    // checks still run.
    void Show(const char* guid) {
        const browser::RefreshResult result = panel.Show(guid);
        ASSERT_TRUE(result.complete) << result.message;
    }
    // Looks a control up by its name in the panel.
    const browser::Control& C(const char* name) const { return panel.C(name); }
};

// Loading the default data produced no messages.
TEST_F(SamplePanel, DataLoadsWithoutComplaint) { EXPECT_TRUE(panel.loadMessages.empty()); }

// Item 112548 exercises the whole panel: header, rarity sentence, expedition attribute, conversion
// costs and sale price.
TEST_F(SamplePanel, BallastedDivingBellShowsHeaderRarityExpeditionCostsAndPrice) {
    Show("112548");
    EXPECT_TRUE(InOrder(panel.Lines(), {"Selten", "Hier ausgerüstet : Bergungsschiff", "Taucherglocke für Raritäten",
                                        "Erhöhte Chance, Items der Stufe Selten zu finden.", "Expeditions Bonus",
                                        "Navigation 10", "Umwandlungskosten", "10", "5", "Verkaufspreis 20.000"}));
    EXPECT_EQ(C("Rarity").caption, "Selten");
    EXPECT_EQ(C("Allocation").caption, "Bergungsschiff");
    EXPECT_EQ(C("AllocationImage").picture, "icon_ship_diving_vessel");
    EXPECT_EQ(C("ItemImage").picture, "icon_diving_bell_3");

    // The first line starts right below the header.
    EXPECT_EQ(C("RarityWeightImage").top, 120);
    EXPECT_EQ(C("RarityWeightImage").left, 156);
    EXPECT_EQ(C("RarityWeightLabel").top, 120);
    EXPECT_EQ(C("RarityWeightLabel").left, 190);
    EXPECT_EQ(C("RarityWeight").top, 144);
    EXPECT_EQ(C("RarityWeight").left, 156);

    EXPECT_EQ(C("ExpeditionAttributes").rows, std::vector<std::string>{"Navigation 10"});
    const browser::Control& box = C(browser::kProductListBox);
    // The two cost pictures sit 52 pixels apart (97 − 45), and no third one is created.
    EXPECT_EQ(box.height, 149);
    EXPECT_EQ(box.left, 156);
    EXPECT_EQ(C("ProductPIC0").top, 45);
    EXPECT_EQ(C("ProductPIC1").top, 97);
    EXPECT_EQ(C("ProductAmountLAB_0").caption, "10");
    EXPECT_EQ(C("ProductAmountLAB_1").caption, "5");
    // Find gives nullptr for a control that was never created, which proves there are only two
    // cost rows.
    EXPECT_EQ(panel.Browser().Panel().Find("ProductPIC2"), nullptr);
    EXPECT_EQ(C("Sellprice").caption, "20.000");
    EXPECT_EQ(C("Sellprice").left, 266);
    // The price sits 10 pixels under the box's bottom edge, at box.top + 149 + 10.
    EXPECT_EQ(C("Sellprice").top, box.top + box.height + 10);
}

// For one tier the sentence uses "Stufe"; for two or three it uses "Stufen", with "und" before the
// last tier, as 112554 shows for all three.
TEST_F(SamplePanel, RarityTiersOfTheDivingBells) {
    const struct {
        const char* guid;
        const char* sentence;
    } kBells[] = {
        {"112548", "Erhöhte Chance, Items der Stufe Selten zu finden."},
        {"112549", "Erhöhte Chance, Items der Stufen Selten und Episch zu finden."},
        {"112550", "Erhöhte Chance, Items der Stufen Episch und Legendär zu finden."},
        {"112554", "Erhöhte Chance, Items der Stufen Selten, Episch und Legendär zu finden."},
        {"112555", "Erhöhte Chance, Items der Stufe Episch zu finden."},
        {"112556", "Erhöhte Chance, Items der Stufe Legendär zu finden."},
    };
    // Each Show replaces the previous bell's captions; streaming the GUID names the bell that
    // failed.
    for (const auto& bell : kBells) {
        Show(bell.guid);
        EXPECT_TRUE(panel.Visible("RarityWeight")) << bell.guid;
        EXPECT_EQ(C("RarityWeight").caption, bell.sentence) << bell.guid;
        EXPECT_EQ(C("RarityWeightLabel").caption, "Taucherglocke für Raritäten") << bell.guid;
    }
}

// With no action kind, only the echo variant of the headline image is visible, so both variants
// are checked.
TEST_F(SamplePanel, EchoSounderWithoutActionKindShowsTheEchoHeadline) {
    Show("112552");
    EXPECT_TRUE(panel.Visible("ActiondescriptionSingleStrHeadLineImageEcho"));
    EXPECT_FALSE(panel.Visible("ActiondescriptionSingleStrHeadLineImage"));
    EXPECT_TRUE(panel.Visible("ActiondescriptionSingleStrHeadLineLabel"));
    EXPECT_EQ(C("ActiondescriptionSingleStrHeadLineLabel").caption, "Echolot");
    EXPECT_EQ(C("ActionDescriptionSingleLabel").caption,
              "Wenn aktiviert : Echolot mit mittlerer Reichweite, das entferntere versunkene Schätze und Minen "
              "anzeigt.");
    EXPECT_TRUE(
        InOrder(panel.Lines(), {"Echolot", "Wenn aktiviert : Echolot mit mittlerer Reichweite", "Sichtweite 20%"}));
}

// Item 112559 shows the buff's own rarity and animal lines, then its duration.
TEST_F(SamplePanel, FishBaitBuffShowsRarityAndAnimalChancesThenItsTimes) {
    Show("112559");  // grants the fish-bait buff 112902
    EXPECT_EQ(C("BuffRarityWeight").caption, "Erhöhte Chance, Items der Stufen Selten und Episch zu finden.");
    EXPECT_EQ(C("BuffRarityWeightLabel").caption, "Taucherglocke für Raritäten");
    EXPECT_TRUE(panel.Visible("BuffRarityWeightImage"));
    EXPECT_TRUE(panel.Visible("BuffAllocationTypImage"));
    EXPECT_EQ(C("BuffAllocationTypImage").picture, "icon_zoo_2d");
    EXPECT_EQ(C("BuffAllocationTyp").caption, "Erhöhte Chancen, Tiere zu finden");
    // The same 34-pixel gap between image and text as the rarity label above.
    EXPECT_EQ(C("BuffAllocationTyp").left, C("BuffAllocationTypImage").left + 34);
    EXPECT_TRUE(InOrder(panel.Lines(),
                        {"Taucherglocke für Raritäten", "Stufen Selten und Episch", "Erhöhte Chancen, Tiere zu finden",
                         "Dauer 01:00:00", "Wird nach Gebrauch zerstört", "Expeditions Bonus"}));
}

// A negative value gives the "Malus" label, and the same percentage appears in the sentence.
TEST_F(SamplePanel, LoweredCoffeeConsumption) {
    Show("116184");
    EXPECT_EQ(C("GoodConsumptionText").caption, "Einwohner verbrauchen -30% weniger Kaffee");
    EXPECT_EQ(C("GoodConsumptionLabel").caption, "Bedürfniss Malus");
    EXPECT_EQ(C("GoodConsumption").caption, "-30%");
    EXPECT_TRUE(panel.Visible("GoodConsumption"));
    EXPECT_TRUE(InOrder(panel.Lines(), {"Bedürfniss Malus -30%", "Einwohner verbrauchen -30% weniger Kaffee"}));
}

// A bonus without a value hides the percentage control.
TEST_F(SamplePanel, NeedsFullySuppliedShowTheBonusWithoutValue) {
    Show("116182");
    EXPECT_EQ(C("GoodConsumptionLabel").caption, "Bedürfniss Bonus");
    EXPECT_FALSE(panel.Visible("GoodConsumption"));
    // rfind with position 0 can only match at the start, so a result of 0 means the caption begins
    // with this text. The rest of the sentence is not checked.
    EXPECT_EQ(C("GoodConsumptionText").caption.rfind("Einwohner sind versorgt mit ", 0), 0u);
}

// The game's "<br/>" in a description is a line break; the bold head is taken off first.
TEST_F(SamplePanel, LineBreakMarkupInADescriptionBreaksTheLine) {
    Show("112388");
    EXPECT_EQ(C("LateinLabel").caption, "Sanguis et ferrum");
    EXPECT_EQ(C("InfoDescription").caption,
              "Wenn es erwacht, verstummt der ganze Hafen.\nPiraten machen einen großen Bogen.");
    // Two paragraphs of 43 and 34 characters: two lines at 39 characters a line, and one.
    EXPECT_EQ(C("InfoDescription").height, 3 * browser::FixedMeasurer::kLineHeight);
    // The other spelling of the line break, and a colour tag that goes.
    Show("116185");
    EXPECT_EQ(C("InfoDescription").caption, "Kämmt die Gänse sanft.\nSie mögen es trotzdem nicht.");
}

// The name refers to a text that refers to another one; the short list keeps the reference,
// the panel and the list's tooltip show the texts.
TEST_F(SamplePanel, ANameWithATextReferenceShowsTheReferencedTexts) {
    // The same item as the second line-break case above.
    Show("116185");
    EXPECT_EQ(C("ItemName").caption, "Daunenkamm der Gänse-Züchter");
    // The short entry keeps the unresolved reference.
    EXPECT_EQ(panel.Browser().Docs().FindShortItem("116185")->name, "Daunenkamm der [AssetData(150201) Text]");
    bool listed = false;
    // listed ensures the item appears in the arctic list, so the tooltip check cannot pass by
    // never running.
    for (const browser::ItemTile& tile : panel.Browser().BuildItemList(browser::kArctic)) {
        if (tile.guid != "116185") continue;
        listed = true;
        EXPECT_EQ(tile.tooltip, "Daunenkamm der Gänse-Züchter");
    }
    EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace orv::integration
