// The short item list is written by the preparation and read by the browser through one type:
// what is written reads back the same, whatever the values hold, and reading goes by name.
#include <gtest/gtest.h>

#include "base/files.h"
#include "dataset/short_item.h"

namespace orv::dataset {
namespace {

// Runs the items through the writer and then the parser, so a test can compare what comes back
// with what went in; the round trip only holds while ShortItemListLines and ReadShortItems agree
// on element and attribute names.
std::vector<ShortItem> ReadBack(const std::vector<ShortItem>& items) {
    const xml::Document doc = xml::Document::Parse(JoinCrLf(ShortItemListLines(items)));
    return ReadShortItems(doc.Root());
}

TEST(ShortItemList, WritesTheKnownLayout) {
    // The positions map, in the expected text, to GUID, Name, Icon, Allocation, Location and Buff,
    // and each product to Typ, Amount and ICON; the empty sixth value still writes Buff="".
    const ShortItem item{"112548",
                         "Geballastete Taucherglocke",
                         "icon_diving_bell_3",
                         "Bergungsschiff",
                         "Moderate",
                         "",
                         {{"Schrott", "10", "icon_scrap"}, {"Nothing", "Nothing", "Nothing"}}};
    EXPECT_EQ(JoinCrLf(ShortItemListLines({item})),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Itemlist>\r\n"
              "\t<Item GUID=\"112548\" Name=\"Geballastete Taucherglocke\" Icon=\"icon_diving_bell_3\" "
              "Allocation=\"Bergungsschiff\" Location=\"Moderate\" Buff=\"\">\r\n"
              "\t\t<Product Typ=\"Schrott\" Amount=\"10\" ICON=\"icon_scrap\"/>\r\n"
              "\t\t<Product Typ=\"Nothing\" Amount=\"Nothing\" ICON=\"Nothing\"/>\r\n"
              "\t</Item>\r\n</Itemlist>\r\n");
    // An empty list still writes the declaration and an Itemlist element with an opening and a
    // closing tag, not a self-closing one.
    EXPECT_EQ(JoinCrLf(ShortItemListLines({})),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Itemlist>\r\n</Itemlist>\r\n");
}

TEST(ShortItemList, ReadsBackWhatWasWritten) {
    // The values hold ampersands, double quotes, angle brackets and an apostrophe, which the
    // writer must escape and the reader turn back; the second item has empty fields and no
    // product, and the third repeats GUID "1", so the reader must keep duplicates in their order
    // instead of merging them.
    const std::vector<ShortItem> items{
        {"1", "Fisch & \"Chips\" <gro\xC3\x9F>", "b<c&d>", "Handelskammer", "Arctic", "112901", {{"A&B", "5", "i'x"}}},
        {"2", "„Zyklon”", "", "", "Moderate", "", {}},
        {"1", "second with the same GUID", "x", "Rathaus", "Moderate", "", {{"a", "1", "b"}, {"c", "2", "d"}}},
    };
    EXPECT_EQ(ReadBack(items), items);
}

TEST(ShortItemList, ReadsAttributesByNameInAnyOrder) {
    // The attributes come in another order, Allocation and Amount are missing, and an unknown
    // child (Other) and an unknown sibling (Note) appear.
    const xml::Document doc = xml::Document::Parse(
        "<Itemlist><Item Buff=\"7\" Location=\"Arctic\" GUID=\"3\" Name=\"N\">"
        "<Product ICON=\"i\" Typ=\"t\"/><Other/></Item><Note GUID=\"9\"/></Itemlist>");
    const std::vector<ShortItem> items = ReadShortItems(doc.Root());
    ASSERT_EQ(items.size(), 1u);
    // Missing attributes read as empty strings, Other is not taken for a product, and Note is not
    // taken for an item although it has a GUID.
    EXPECT_EQ(items[0], (ShortItem{"3", "N", "", "", "Arctic", "7", {{"t", "", "i"}}}));
    // A document with nothing in it reads as no items rather than as an error.
    EXPECT_TRUE(ReadShortItems(xml::Document().Root()).empty());
}

// A list name holds no quotation mark alone: every double mark goes, German, English or plain.
TEST(ShortItemList, NamesKeepNoQuotationMark) {
    const struct {
        const char* name;
        const char* listed;
    } kCases[] = {
        {"\xE2\x80\x9ESpoondrift\xE2\x80\x9C - Taucherglocke", "Spoondrift - Taucherglocke"},  // „…“
        {"Nordlicht-Laterne \xE2\x80\x9C"
         "Aurora\xE2\x80\x9D",
         "Nordlicht-Laterne Aurora"},                                                                      // “…”
        {"Der \"Nicht-auf-sp\xC3\xA4ter\"-EspressoNateur", "Der Nicht-auf-sp\xC3\xA4ter-EspressoNateur"},  // "…"
        {"Laterne \xE2\x80\x9D"
         "Aurora",
         "Laterne Aurora"},  // one alone
        {"Hebeh\xC3\xBCne V1", "Hebeb\xC3\xBChne V1"},
        {"Kiste \xE2\x80\x9A"
         "klein\xE2\x80\x98",
         "Kiste \xE2\x80\x9A"
         "klein\xE2\x80\x98"},  // single marks stay
    };
    // The raw name goes into the failure message, so a broken case shows which input it was.
    for (const auto& c : kCases) EXPECT_EQ(ListName(c.name), c.listed) << c.name;
}

}  // namespace
}  // namespace orv::dataset
