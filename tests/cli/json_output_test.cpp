// The JSON layout of orvelin-cli: nlohmann-json writes the values, the layout stays the one
// that scripts and diffs of earlier outputs read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json_output.h"

namespace orv::cli {
namespace {

TEST(JsonOutput, TextsAreEscapedAndUtf8StaysAsItIs) {
    struct Case {
        std::string text;
        const char* json;
    };
    const std::vector<Case> cases{
        {"Hier ausgerüstet :", "\"Hier ausgerüstet :\""},
        {"a\"b\\c/d", "\"a\\\"b\\\\c/d\""},
        {"Zeile\nZeile\r\t\b\f", "\"Zeile\\nZeile\\r\\t\\b\\f\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {"\x7f", "\"\x7f\""},
        {"\xE2\x80\x9E"
         "Hafen\xE2\x80\x9C",
         "\"\xE2\x80\x9E"
         "Hafen\xE2\x80\x9C\""},
        {"kaputt \xC3", "\"kaputt \xEF\xBF\xBD\""},  // broken UTF-8 gives U+FFFD, never invalid JSON
    };
    // Each text is wrapped in a Json string value first, so the expectations include the
    // surrounding quotes.
    for (const Case& c : cases) EXPECT_EQ(JsonOneLine(Json(c.text)), c.json) << c.text;
}

TEST(JsonOutput, OneLineValues) {
    // The members are not in alphabetical order, so the expected text also proves that they come
    // out in the order they were written.
    const Json value = {{"guid", "1"},           {"lines", {"a", "b"}},     {"price", 13125}, {"error", nullptr},
                        {"none", Json::array()}, {"empty", Json::object()}, {"yes", true}};
    // Members and elements are separated by ", " and keys are followed by ": ". Null, an empty
    // array and an empty object are written as null, [] and {}.
    EXPECT_EQ(JsonOneLine(value),
              "{\"guid\": \"1\", \"lines\": [\"a\", \"b\"], \"price\": 13125, \"error\": null, "
              "\"none\": [], \"empty\": {}, \"yes\": true}");
}

// Each element of an array member goes on its own line, indented by two spaces, and the closing
// "]" starts a line of its own. Nested arrays inside an element stay inline.
TEST(JsonOutput, ListingPutsEachRecordOnALine) {
    const Json records = Json::array({Json{{"a", 1}}, Json{{"a", 2}, {"b", {3}}}});
    EXPECT_EQ(JsonListing({{"items", records}}), "{\"items\": [\n  {\"a\": 1},\n  {\"a\": 2, \"b\": [3]}\n]}");
    // Plain members before the array stay on the first line with the opening brace.
    EXPECT_EQ(JsonListing({{"guid", "7"}, {"controls", records}}),
              "{\"guid\": \"7\", \"controls\": [\n  {\"a\": 1},\n  {\"a\": 2, \"b\": [3]}\n]}");
    // An empty array is not broken over lines.
    EXPECT_EQ(JsonListing({{"items", Json::array()}}), "{\"items\": []}");
}

// A line break and one space follow each top-level member's comma. Values inside a member, arrays
// included, stay on one line.
TEST(JsonOutput, MembersByLine) {
    const Json filters = {{"rarity", {Json{{"word", "Selten"}, {"count", 33}}}}, {"region", Json::array()}};
    EXPECT_EQ(JsonMembersByLine(filters), "{\"rarity\": [{\"word\": \"Selten\", \"count\": 33}],\n \"region\": []}");
}

// Gives every control the same 10 by 20 size, so only the name, kind and place tell the controls
// apart.
browser::Control Visible(const char* name, browser::ControlKind kind, int left, int top) {
    browser::Control c;
    c.name = name;
    c.kind = kind;
    c.visible = true;
    c.left = left, c.top = top, c.width = 10, c.height = 20;
    return c;
}

// Visible controls only, by top and left, with the box's children; a picture names its entry
// only when it comes from the image collection.
TEST(JsonOutput, PanelListsVisibleControlsSortedByPlace) {
    using browser::ControlKind;
    browser::Control image = Visible("ItemImage", ControlKind::Picture, 14, 14);
    image.pictureSource = browser::PictureSource::Collection;
    image.picture = "icon_diving_bell_3";
    // The output shows an empty caption for this picture, so the caption set here must not leak
    // into the listing.
    image.caption = "never shown";
    browser::Control name = Visible("ItemName", ControlKind::Label, 156, 24);
    name.caption = "Geballastete Taucherglocke";
    browser::Control delimiter = Visible("Delimiter0", ControlKind::Picture, 142, 66);
    // A picture from the layout is written with "picture": null, unlike the collection image
    // above.
    delimiter.pictureSource = browser::PictureSource::Layout;
    browser::Control box = Visible("ProductListBox", ControlKind::ScrollBox, 156, 300);
    browser::Control cost = Visible("ProductLAB_0", ControlKind::Label, 68, 45);
    // A control with a parent is listed with that parent's name; controls without one are listed
    // under "ItemPanel".
    cost.parent = browser::kProductListBox;
    // The backslash in the caption must be doubled in the JSON.
    cost.caption = "Holz\\Eiche";
    browser::Control hidden = Visible("Productivity", ControlKind::Label, 0, 0);
    hidden.visible = false;
    // The controls are given out of order, and the hidden one is among them. The expected listing
    // follows their tops 14, 24, 45, 66 and 300; no two tops are equal.
    const browser::PanelModel panel({cost, hidden, box, delimiter, name, image});

    EXPECT_EQ(JsonListing(PanelJson("112548", panel)),
              "{\"guid\": \"112548\", \"controls\": [\n"
              "  {\"name\": \"ItemImage\", \"parent\": \"ItemPanel\", \"caption\": \"\", \"picture\": "
              "\"icon_diving_bell_3\", \"left\": 14, \"top\": 14, \"width\": 10, \"height\": 20},\n"
              "  {\"name\": \"ItemName\", \"parent\": \"ItemPanel\", \"caption\": \"Geballastete Taucherglocke\", "
              "\"picture\": null, \"left\": 156, \"top\": 24, \"width\": 10, \"height\": 20},\n"
              "  {\"name\": \"ProductLAB_0\", \"parent\": \"ProductListBox\", \"caption\": \"Holz\\\\Eiche\", "
              "\"picture\": null, \"left\": 68, \"top\": 45, \"width\": 10, \"height\": 20},\n"
              "  {\"name\": \"Delimiter0\", \"parent\": \"ItemPanel\", \"caption\": \"\", \"picture\": null, "
              "\"left\": 142, \"top\": 66, \"width\": 10, \"height\": 20},\n"
              "  {\"name\": \"ProductListBox\", \"parent\": \"ItemPanel\", \"caption\": \"\", \"picture\": null, "
              "\"left\": 156, \"top\": 300, \"width\": 10, \"height\": 20}\n"
              "]}");
    // A panel whose only control is hidden still gives the "controls" member, as an empty array.
    EXPECT_EQ(JsonListing(PanelJson("1", browser::PanelModel({hidden}))), "{\"guid\": \"1\", \"controls\": []}");
}

// The comparison: each item and each row a record on its own line; every kind's word, empty
// values as "", the best as indices.
TEST(JsonOutput, ComparisonListsItemsThenRows) {
    using K = browser::ComparisonRowKind;
    browser::ItemComparison table;
    // The icon names given here do not appear in the expected items, so the item records leave the
    // icon out.
    table.items = {{"1", "icon_a", "Anker", "Selten", "Hafen"}, {"2", "icon_b", "Boje \"B\"", "Episch", "Hafen"}};
    // Of the two captions in each row, only the second is written. An empty value stays "", and
    // best holds column indices, empty when no column is marked.
    table.rows = {{K::Effect, "Produktivität", "Produktivität", {"+10%", ""}, {}},
                  {K::Cost, "cost Holz", "Kosten: Holz", {"5", "7"}, {}},
                  {K::CostSum, "cost sum", "Kosten gesamt", {"5", "7"}, {0}},
                  {K::Price, "Sellprice", "Verkaufspreis", {"100", "100"}, {}}};
    EXPECT_EQ(JsonListing(ComparisonJson(table)),
              "{\"items\": [\n"
              "  {\"guid\": \"1\", \"name\": \"Anker\", \"rarity\": \"Selten\", \"place\": \"Hafen\"},\n"
              "  {\"guid\": \"2\", \"name\": \"Boje \\\"B\\\"\", \"rarity\": \"Episch\", \"place\": \"Hafen\"}\n"
              "], \"rows\": [\n"
              "  {\"caption\": \"Produktivität\", \"kind\": \"effect\", \"values\": [\"+10%\", \"\"], \"best\": []},\n"
              "  {\"caption\": \"Kosten: Holz\", \"kind\": \"cost\", \"values\": [\"5\", \"7\"], \"best\": []},\n"
              "  {\"caption\": \"Kosten gesamt\", \"kind\": \"costSum\", \"values\": [\"5\", \"7\"], \"best\": [0]},\n"
              "  {\"caption\": \"Verkaufspreis\", \"kind\": \"price\", \"values\": [\"100\", \"100\"], \"best\": []}\n"
              "]}");
}

}  // namespace
}  // namespace orv::cli
