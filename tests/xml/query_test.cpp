#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "xml/document.h"
#include "xml/query_cache.h"

namespace orv::xml {
namespace {

// The deep asset comes first, so document order and "shallowest first" give different answers.
constexpr std::string_view kData = R"(<Root>
  <Group>
    <Group>
      <Asset><Template>Product</Template><Values><Standard><GUID>2</GUID></Standard>
        <CraftableItem><CraftingCosts><Item><Product>5</Product></Item></CraftingCosts></CraftableItem></Values></Asset>
    </Group>
    <Asset><Template>Product</Template><Values><Standard><GUID>1</GUID></Standard></Values></Asset>
    <Asset><Template>Guildhouse</Template><Values><Standard><GUID>3</GUID></Standard></Values></Asset>
  </Group>
  <Item GUID="7" Location="Moderate">first</Item>
  <Item GUID="8" Location="Arctic">second</Item>
  <Item GUID="9" Location="Arctic">third</Item>
  <TextExport><Texts>
    <Text><GUID>1</GUID><Text>Eins</Text></Text>
    <Text><GUID>2</GUID><Text>Zwei</Text></Text>
  </Texts></TextExport>
</Root>)";

struct QueryCase {
    const char* query;
    const char* var;  // "" for none
    const char* value;
    const char* all;  // texts of Select, joined by "|"; the first is SelectSingle's
};

const QueryCase kCases[] = {
    {"Group/Asset/Values/Standard/GUID", "", "", "1|3"},
    {"//Asset/Values/Standard/GUID", "", "", "2|1|3"},
    {"//Asset[Template=$t]/Values/Standard/GUID", "t", "Product", "2|1"},
    {"//Asset[Template=$t]", "t", "product", ""},
    {"//Asset[Values/Standard/GUID=$guid]/Template", "guid", "3", "Guildhouse"},
    {"//Asset/Values/Standard[GUID=$guid]", "guid", "1", "1"},
    {"//Text[GUID=$guid]/Text", "guid", "2", "Zwei"},
    {"Item[@Location=$loc]", "loc", "Arctic", "second|third"},
    {"Item[@GUID=$guid]", "guid", "7", "first"},
    {"//Asset[Values/CraftableItem/CraftingCosts]/Values/Standard/GUID", "", "", "2"},
    {"Item[@Location='Arctic'] | Item[@Location='Moderate']", "", "", "first|second|third"},
    {"//Item[Product]/Product", "", "", "5"},
    {"Nothing/Here", "", "", ""},
};

std::string Texts(const NodeList& nodes) {
    std::string joined;
    for (const Node& n : nodes) joined += (joined.empty() ? "" : "|") + n.Text();
    return joined;
}

Node Single(const Node& context, const QueryCase& c) {
    return *c.var ? context.SelectSingle(c.query, {{c.var, c.value}}) : context.SelectSingle(c.query);
}

NodeList All(const Node& context, const QueryCase& c) {
    return *c.var ? context.Select(c.query, {{c.var, c.value}}) : context.Select(c.query);
}

TEST(Query, FormsSelectInDocumentOrder) {
    const Document d = Document::Parse(kData);
    const Node root = d.Root();
    for (int round = 0; round < 2; ++round) {  // the second round runs the cached queries
        for (const auto& c : kCases) {
            SCOPED_TRACE(std::string(c.query) + " " + c.value);
            EXPECT_EQ(Texts(All(root, c)), c.all);
            const std::string all = c.all;
            const Node first = Single(root, c);
            EXPECT_EQ(first.IsNull() ? "" : first.Text(), all.substr(0, all.find('|')));
        }
    }
}

// A path of plain names is answered by walking the children: the first match in document order
// still wins where an earlier branch of the path leads nowhere.
TEST(Query, APlainPathFindsWhatTheXPathEngineFinds) {
    const Document d = Document::Parse("<R><A><B/></A><A><B><C>1</C></B><B><C>2</C></B></A><A_2><B><C>3</C></B></A_2>"
                                       "<A><B><C><D>4</D></C></B></A></R>");
    const Node root = d.Root();
    for (const char* query : {"A/B/C", "A/B/C/D", "A_2/B/C", "A/B/X", "A", "X", "A/B/C | A_2/B/C", "A//C",
                              "A/B/C/D/E/F/G/H/I/J/K/L/M"}) {
        SCOPED_TRACE(query);
        const NodeList all = root.Select(query);
        const Node first = root.SelectSingle(query);
        ASSERT_EQ(first.IsNull(), all.empty());
        EXPECT_EQ(root.Has(query), !all.empty());
        if (!all.empty()) {
            EXPECT_EQ(first.Name(), all.front().Name());
            EXPECT_EQ(first.Text(), all.front().Text());
        }
    }
    EXPECT_EQ(root.SelectSingle("A/B/C").Text(), "1");
}

TEST(Query, RelativeToANodeAndUpToItsParent) {
    const Document d = Document::Parse(kData);
    const Node standard = d.Root().SelectSingle("//Asset/Values/Standard[GUID=$g]", {{"g", "3"}});
    const Node asset = standard.Parent().Parent();
    EXPECT_EQ(asset.Name(), "Asset");
    EXPECT_EQ(asset.SelectSingle("Template").Text(), "Guildhouse");
    EXPECT_TRUE(asset.Has("Values/Standard"));
    EXPECT_FALSE(asset.Has("Values/CraftableItem"));
}

TEST(Query, ValuesNeverChangeWhatAQuerySelects) {
    const Document d = Document::Parse(kData);
    for (const char* value : {"77\"] | //*[GUID=\"", "1' or '1'='1", "1\" or \"1\"=\"1", "$guid", ""}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(d.Root().SelectSingle("//Asset[Values/Standard/GUID=$guid]", {{"guid", value}}).IsNull());
        EXPECT_TRUE(d.Root().Select("//Text[GUID=$guid]/Text", {{"guid", value}}).empty());
    }
}

TEST(Query, NothingFoundGivesANullNodeThatSaysWhy) {
    const Document d = Document::Parse(kData, "assets.xml");
    const Node none = d.Root().SelectSingle("//Asset[Values/Standard/GUID=$guid]", {{"guid", "404"}});
    ASSERT_TRUE(none.IsNull());
    EXPECT_EQ(none.Name(), "");
    try {
        (void)none.Text();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Kind(), kXmlError);
        EXPECT_NE(std::string(e.what()).find("404"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("assets.xml"), std::string::npos) << e.what();
    }
}

TEST(Query, BadQueriesAreXmlErrors) {
    const Document d = Document::Parse(kData);
    for (const char* query : {"//Asset[", "//Asset[GUID=$undeclared]", "count(//Asset)", "//Item/@GUID"}) {
        SCOPED_TRACE(query);
        try {
            (void)d.Root().Select(query);
            FAIL() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.Kind(), kXmlError);
        }
        EXPECT_THROW((void)d.Root().SelectSingle(query), Error);
    }
}

// A compiled query carries its variables' values: threads that run the same query with other
// values at the same time each get their own answers, and a worker's queries end with it.
TEST(Query, ThreadsRunTheSameQueryWithTheirOwnValues) {
    const Document d = Document::Parse(kData);
    const auto guidsOf = [&](std::vector<std::string> guids, bool ownCache) {
        std::optional<ThreadQueryCache> cache;
        if (ownCache) cache.emplace();
        std::string found;
        for (int round = 0; round < 300; ++round)
            for (const std::string& guid : guids)
                found += d.Root().SelectSingle("//Asset[Values/Standard/GUID=$g]/Template", {{"g", guid}}).Text()[0];
        return found;
    };
    auto worker = std::async(std::launch::async, guidsOf, std::vector<std::string>{"3", "1"}, true);
    auto plain = std::async(std::launch::async, guidsOf, std::vector<std::string>{"1", "3"}, false);
    const std::string mine = guidsOf({"2", "3"}, false);
    std::string gp, pg;  // Guildhouse and Product
    for (int round = 0; round < 300; ++round) gp += "GP", pg += "PG";
    EXPECT_EQ(worker.get(), gp);
    EXPECT_EQ(plain.get(), pg);
    EXPECT_EQ(mine, pg);
}

}  // namespace
}  // namespace orv::xml
