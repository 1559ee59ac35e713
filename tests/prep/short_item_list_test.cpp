/*
 * Tests the step that writes NPCShortItemAssets.xml and the work lists BUFFIDLIST.TXT and
 * ICONLIST.TXT from the item store and pools. The fixture first runs the earlier steps in the
 * run's order, since CreateShortItemList reads their output. The tests pin the exact bytes of the
 * list and the order of the work lists. They check PlaceOfUse's mapping from an item to its place
 * of use and that the previous files stay when an item lacks its German text. They also check the
 * failure text for a missing element and that names with markup characters still load.
 */
#include <gtest/gtest.h>

#include "game_data.h"
#include "prep/steps.h"
#include "prep_fixture.h"
#include "xml/document.h"

namespace orv::prep::test {
namespace {

class ShortItemList : public PrepTest {
protected:
    // The standard game up to the item store and the pools, as the run leaves them.
    void PrepareStandardGame() {
        // Each step reads what the one before wrote, so the order matters; an ASSERT here leaves
        // only this helper, and the test goes on with the failure recorded.
        PlaceStandardGame();
        ASSERT_TRUE(ExtractMainDataFromAssetsXML(Ctx()));
        ASSERT_TRUE(CreateCrafterProfile(Ctx()));
        ASSERT_TRUE(CreateCraftableItemAssets(Ctx()));
    }
};

TEST_F(ShortItemList, IsWrittenByteForByte) {
    PrepareStandardGame();
    ASSERT_TRUE(CreateShortItemList(Ctx()));
    // CR LF line ends, tab indents and &amp; for &; items are not in GUID order, an item without
    // costs keeps open and close tags with no Product lines, a missing good or amount is written
    // as Nothing, and an item without buff gets Buff="".
    EXPECT_EQ(ReadText(folders_.xml / "NPCShortItemAssets.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<Itemlist>\r\n"
              "\t<Item GUID=\"112548\" Name=\"Geballastete Taucherglocke\" Icon=\"icon_diving_bell_3\" "
              "Allocation=\"Bergungsschiff\" Location=\"Moderate\" Buff=\"\">\r\n"
              "\t\t<Product Typ=\"Schrott\" Amount=\"10\" ICON=\"icon_scrap\"/>\r\n"
              "\t\t<Product Typ=\"Stahl &amp; Tr\xC3\xA4ger\" Amount=\"5\" ICON=\"icon_steel_beams\"/>\r\n"
              "\t</Item>\r\n"
              "\t<Item GUID=\"112365\" Name=\"Hebeb\xC3\xBChne V1\" Icon=\"icon_forklift_truck_1\" "
              "Allocation=\"Handelskammer\" Location=\"Moderate\" Buff=\"\">\r\n"
              "\t\t<Product Typ=\"Schrott\" Amount=\"10\" ICON=\"icon_scrap\"/>\r\n"
              "\t\t<Product Typ=\"Nothing\" Amount=\"15\" ICON=\"icon_wood\"/>\r\n"
              "\t\t<Product Typ=\"Nothing\" Amount=\"Nothing\" ICON=\"Nothing\"/>\r\n"
              "\t</Item>\r\n"
              "\t<Item GUID=\"112386\" Name=\"Zyklon der Sturm\" Icon=\"icon_rotating_rifle_1\" "
              "Allocation=\"Hafenmeisterei\" Location=\"Moderate\" Buff=\"\">\r\n"
              "\t\t<Product Typ=\"Schrott\" Amount=\"10\" ICON=\"icon_scrap\"/>\r\n"
              "\t</Item>\r\n"
              "\t<Item GUID=\"112558\" Name=\"Glas W\xC3\xBCrmer\" Icon=\"item_fishbait_bocal\" "
              "Allocation=\"Hafenmeisterei\" Location=\"Arctic\" Buff=\"112901\">\r\n"
              "\t\t<Product Typ=\"Stahl &amp; Tr\xC3\xA4ger\" Amount=\"10\" ICON=\"icon_steel_beams\"/>\r\n"
              "\t</Item>\r\n"
              "\t<Item GUID=\"112551\" Name=\"Echolot\" Icon=\"item_sonar_01\" "
              "Allocation=\"Bergungsschiff\" Location=\"Arctic\" Buff=\"113412\">\r\n"
              "\t</Item>\r\n"
              "\t<Item GUID=\"112553\" Name=\"N.8.D.A.R\" Icon=\"item_sonar_03\" "
              "Allocation=\"Bergungsschiff\" Location=\"Arctic\" Buff=\"113412\">\r\n"
              "\t\t<Product Typ=\"Schrott\" Amount=\"20\" ICON=\"icon_scrap\"/>\r\n"
              "\t</Item>\r\n"
              "</Itemlist>\r\n");
    // What the browser reads of it: a well-formed document with the names as given.
    const xml::Document doc = xml::Document::Load(folders_.xml / "NPCShortItemAssets.xml");
    ASSERT_TRUE(doc.HasRoot());
    // $g is bound to 112548; attribute 0 of that item's first Product is Typ.
    EXPECT_EQ(doc.Root().SelectSingle("Item[@GUID=$g]/Product", {{"g", "112548"}}).AttributeValue(0), "Schrott");
}

TEST_F(ShortItemList, WritesTheWorkListsSortedAndUnique) {
    PrepareStandardGame();
    ASSERT_TRUE(CreateShortItemList(Ctx()));
    // Both lists are split at CR LF and ordered without regard to case, so "Icon_fire_brigade_2d"
    // sits among the lowercase icon_ names and "Nothing" comes last.
    EXPECT_EQ(CrLfLines(ReadText(folders_.temp / "BUFFIDLIST.TXT")), (std::vector<std::string>{"112901", "113412"}));
    EXPECT_EQ(CrLfLines(ReadText(folders_.temp / "ICONLIST.TXT")), (std::vector<std::string>{"icon_airship",
                                                                                             "icon_diving_bell_3",
                                                                                             "icon_dlc_passage_128",
                                                                                             "icon_dlc_sunken_treasure",
                                                                                             "Icon_fire_brigade_2d",
                                                                                             "icon_forklift_truck_1",
                                                                                             "icon_guildhouse",
                                                                                             "icon_harbour_kontor",
                                                                                             "icon_hospital_2d",
                                                                                             "icon_museum_2d",
                                                                                             "icon_options",
                                                                                             "icon_police_2d",
                                                                                             "icon_rotating_rifle_1",
                                                                                             "icon_scrap",
                                                                                             "icon_ship_battle_cruiser",
                                                                                             "icon_ship_diving_vessel",
                                                                                             "icon_shipgroup",
                                                                                             "icon_steel_beams",
                                                                                             "icon_townhall",
                                                                                             "icon_wood",
                                                                                             "icon_zoo_2d",
                                                                                             "item_fishbait_bocal",
                                                                                             "item_sonar_01",
                                                                                             "item_sonar_03",
                                                                                             "Nothing"}));
}

// One PlaceOfUse case: a label for failure output, the item's fields, and the expected place name.
struct PlaceCase {
    const char* name;
    ItemFields item;
    const char* expected;
};

TEST(PlaceOfUse, FollowsTheTemplateAllocationAndWordTable) {
    // One run over the items in this order: a derived item keeps the value before it.
    const PlaceCase kCases[] = {
        {"vehicle with allocation", {.guid = "1", .kind = "VehicleItem", .allocation = "Warship"}, "Kriegsschiff"},
        {"vehicle without", {.guid = "2", .kind = "VehicleItem"}, "Schiffe"},
        {"derived keeps previous", {.guid = "3", .base = "2"}, "Schiffe"},
        {"special action", {.guid = "4", .kind = "ItemSpecialAction", .allocation = "HarbourOffice"}, "Hafenmeisterei"},
        {"derived with allocation", {.guid = "5", .base = "4", .allocation = "AirShip"}, "Luftschiff"},
        {"guildhouse ignores allocation",
         {.guid = "6", .kind = "GuildhouseItem", .allocation = "Zoo"},
         "Handelskammer"},
        {"townhall", {.guid = "7", .kind = "TownhallItem"}, "Rathaus"},
        {"harbour office item", {.guid = "8", .kind = "HarbourOfficeItem"}, "Hafenmeisterei"},
        {"active item", {.guid = "9", .kind = "ActiveItem", .allocation = "DivingVessel"}, "Bergungsschiff"},
        {"item with ui, guildhouse", {.guid = "10", .kind = "ItemWithUI", .allocation = "GuildHouse"}, "Handelskammer"},
        {"active item without", {.guid = "11", .kind = "ActiveItem"}, "ActiveItem"},
        {"other allocation passes", {.guid = "12", .kind = "VehicleItem", .allocation = "SailShip"}, "SailShip"},
        {"culture item", {.guid = "13", .kind = "CultureItem", .allocation = "Ship"}, "CultureItem"},
    };
    // One instance for all cases: an item with only a base, no kind, takes over the previous
    // result (case 3 gives Schiffe from case 2), so the case order matters.
    PlaceOfUse place;
    for (const PlaceCase& c : kCases) {
        const xml::Document doc = xml::Document::Parse(ItemAsset(c.item));
        // GuildhouseItem gives Handelskammer whatever its allocation; ActiveItem without
        // allocation and CultureItem fall back to the template name; an allocation without a table
        // entry, like SailShip, passes through unchanged.
        EXPECT_EQ(place.Next(doc.Root()), c.expected) << c.name;
    }
}

TEST_F(ShortItemList, ItemWithoutGermanTextKeepsThePreviousFiles) {
    PrepareStandardGame();
    // The texts now name only 112518, so item 112548 has no German name.
    PlaceTexts(TextsXml({{"112518", "Schrott"}}));
    WriteText(folders_.xml / "NPCShortItemAssets.xml", "previous list");
    // A fresh context, so the step reads the texts just placed.
    NewContext();
    EXPECT_FALSE(CreateShortItemList(Ctx()));
    // One failure naming the item; the list keeps its previous text and neither work list is
    // written, so nothing is half replaced.
    ASSERT_EQ(recorder_.stepFailures.size(), 1u);
    EXPECT_NE(recorder_.stepFailures[0].find("112548"), std::string::npos);
    EXPECT_EQ(ReadText(folders_.xml / "NPCShortItemAssets.xml"), "previous list");
    EXPECT_FALSE(fs::exists(folders_.temp / "ICONLIST.TXT"));
    EXPECT_FALSE(fs::exists(folders_.temp / "BUFFIDLIST.TXT"));
}

// The report of an item the list cannot be written for says which item it is.
TEST_F(ShortItemList, AnItemWithoutIconOrRegionIsReportedWithItsGuid) {
    const std::string icon = "<IconFilename>a/b.png</IconFilename>", region = "<Location>Moderate</Location>";
    // Two rounds: one asset lacks the icon, the other the region; the icon's element path is given
    // in full, the region's only as Location.
    for (const auto& [values, missing] : std::vector<std::pair<std::string, std::string>>{
             {region, "Values/Standard/IconFilename"}, {icon, "Location"}}) {
        const bool withIcon = values == icon;
        // When present, Location sits directly under Asset, outside Values; GUID 4711 must appear
        // in the failure text.
        WriteText(folders_.xml / "NPCFullItemAssets.xml",
                  "<AssetList><Asset><Template>GuildhouseItem</Template><Values><Standard><GUID>4711</GUID>" +
                      (withIcon ? icon : "") + "</Standard><CraftableItem><CraftingCosts/></CraftableItem></Values>" +
                      (withIcon ? "" : region) + "</Asset></AssetList>");
        WriteText(folders_.xml / "ProductPool.xml", "<AssetList/>");
        PlaceTexts(TextsXml({{"4711", "Ding"}}));
        // Failures and context are reset each round, so the second round is checked on its own.
        recorder_.stepFailures.clear();
        NewContext();
        EXPECT_FALSE(CreateShortItemList(Ctx()));
        ASSERT_EQ(recorder_.stepFailures.size(), 1u);
        // The exact text: the EXmlError prefix joined directly to the sentence with element path
        // and GUID.
        EXPECT_EQ(recorder_.stepFailures[0],
                  "EXmlErrorDas Element \"" + missing + "\" fehlt im Asset mit der GUID \"4711\".");
    }
}

TEST_F(ShortItemList, EscapesValuesSoThatTheListStaysReadable) {
    PlaceAssets(AssetsXml({
        ProfileAsset("77", "<Template>P</Template>", {"1"}, {}),
        ProfileAsset("117422", "<BaseAssetGUID>77</BaseAssetGUID>", {}, {}),
        ItemAsset({.guid = "1", .icon = "a/b&lt;c&amp;d&gt;.png", .costs = {{"5", "1"}}}),
        ProductAsset("5", ""),
    }));
    // Names with &, quotes and angle brackets; the step must escape them so the written file still
    // loads.
    PlaceTexts(TextsXml({{"1", "Fisch & \"Chips\" <gro\xC3\x9F>"}, {"5", "A&\"B\""}}));
    ASSERT_TRUE(ExtractMainDataFromAssetsXML(Ctx()));
    ASSERT_TRUE(CreateCrafterProfile(Ctx()));
    ASSERT_TRUE(CreateCraftableItemAssets(Ctx()));
    ASSERT_TRUE(CreateShortItemList(Ctx()));
    const xml::Document doc = xml::Document::Load(folders_.xml / "NPCShortItemAssets.xml");
    ASSERT_TRUE(doc.HasRoot()) << doc.LoadError();
    const xml::Node item = doc.Root().SelectSingle("Item");
    // An item's name loses its quotation marks; a good's name keeps them.
    EXPECT_EQ(item.AttributeValue(1), "Fisch & Chips <gro\xC3\x9F>");
    // The icon attribute is the file name without folder and extension, with escapes undone:
    // a/b&lt;c&amp;d&gt;.png gives b<c&d>.
    EXPECT_EQ(item.AttributeValue(2), "b<c&d>");
    EXPECT_EQ(item.SelectSingle("Product").AttributeValue(0), "A&\"B\"");
}

}  // namespace
}  // namespace orv::prep::test
