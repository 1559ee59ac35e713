/*
 * Tests the preparation steps that gather the text GUIDs the assets refer to and turn them into
 * text pools. CollectTextGuids reads the item, projectile, product and optional target pool XMLs
 * in the xml folder. It writes TextGUIDS.txt to the temp folder as CRLF lines of the form "GUID #
 * source", sorted as text. CreateGermanPool reads that list with the game's texts, writes
 * GermanPool.xml and copies every line it cannot fill into GermanTextErrors.txt;
 * CreateLanguagePools then builds further pools from the same list. The list must therefore exist
 * before any pool step runs, and the failure tests check that a throwing step leaves the previous
 * output in place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/error.h"
#include "game_data.h"
#include "prep/steps.h"
#include "prep_fixture.h"
#include "xml/document.h"

namespace orv::prep::test {
namespace {

using TextPool = PrepTest;

// The XML declaration with a CRLF ending; it opens the input asset lists and is also expected
// verbatim in the byte-exact GermanPool.xml, so it must match what the pool writer emits.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// Wraps ready-made asset fragments in an AssetList root after the declaration; for example
// {"<Asset/>"} gives the declaration plus "<AssetList><Asset/></AssetList>". An empty vector gives
// an empty list, used for pool files that must exist but add nothing.
std::string AssetList(const std::vector<std::string>& assets) {
    std::string xml = kDeclaration + "<AssetList>";
    for (const auto& a : assets) xml += a;
    return xml + "</AssetList>";
}

// Runs the whole chain on the standard game the fixture places; each step reads what the one
// before wrote, so the ASSERTs stop the test before a later step reads a missing file.
TEST_F(TextPool, CollectsEveryReferenceOfTheStandardGameSorted) {
    PlaceStandardGame();
    ASSERT_TRUE(ExtractMainDataFromAssetsXML(Ctx()));
    ASSERT_TRUE(CreateCrafterProfile(Ctx()));
    ASSERT_TRUE(CreateCraftableItemAssets(Ctx()));
    ASSERT_TRUE(CreateShortItemList(Ctx()));
    // Only the first four steps are asserted; the buff list and GUID collection are judged by the
    // files they leave behind.
    CreateBuffList(Ctx());
    CollectTextGuids(Ctx());
    // No "ItemsList/ShipAttacker" line: it only repeated the last good. The four texts the
    // detail panel looks up by GUID are listed although no asset refers to them, and so is the
    // building the target pool holds.
    EXPECT_EQ(CrLfLines(ReadText(folders_.temp / "TextGUIDS.txt")), (std::vector<std::string>{
                                                                        "1010219 # ProductList/GUID",
                                                                        "1010262 # ItemsList/TargetPoolMember",
                                                                        "1010571 # ItemsList/AddedFertility",
                                                                        "112365 # ItemsList/GUID",
                                                                        "112386 # ItemsList/GUID",
                                                                        "112518 # ItemsList/ProvidedNeed",
                                                                        "112518 # ProductList/GUID",
                                                                        "112548 # ItemsList/GUID",
                                                                        "112551 # ItemsList/GUID",
                                                                        "112553 # ItemsList/GUID",
                                                                        "112558 # ItemsList/GUID",
                                                                        "112579 # ItemsList/InfoDescription",
                                                                        "112901 # ItemsList/GUID",
                                                                        "112902 # ItemsList/InfoDescription",
                                                                        "112927 # ProjectileList/GUID",
                                                                        "113402 # ProjectileList/GUID",
                                                                        "113404 # ProjectileList/InfoDescription",
                                                                        "113412 # ItemsList/GUID",
                                                                        "120008 # ProductList/GUID",
                                                                        "193856 # ItemsList/EffectedTargets",
                                                                        "20326 # Panel/FixedText",
                                                                        "21586 # Panel/FixedText",
                                                                        "22097 # ItemsList/ActionDescription",
                                                                        "22398 # Panel/FixedText",
                                                                        "22399 # Panel/FixedText",
                                                                    }));
    // Reads the TextGUIDS.txt just written; each line without a game text goes to the error list
    // unchanged, source mark included, in the list's order.
    CreateGermanPool(Ctx());
    // The game has texts for two of the panel's GUIDs only; the others are listed as missing.
    EXPECT_EQ(
        CrLfLines(ReadText(folders_.temp / "GermanTextErrors.txt")),
        (std::vector<std::string>{"1010262 # ItemsList/TargetPoolMember", "112902 # ItemsList/InfoDescription",
                                  "120008 # ProductList/GUID", "20326 # Panel/FixedText", "22399 # Panel/FixedText"}));
    // Loading the pool back checks that it parses as XML, not only that it was written.
    const xml::Document pool = xml::Document::Load(folders_.xml / "GermanPool.xml");
    ASSERT_TRUE(pool.HasRoot());
    // A good that is also a provided need has two entries with the same text.
    EXPECT_EQ(pool.Root().Select("//Text[GUID=$g]/Text", {{"g", "112518"}}).size(), 2u);
    // 21586 and 22398 are two of the panel GUIDs the game has texts for; their words are taken
    // from the game texts.
    EXPECT_EQ(pool.Root().SelectSingle("//Text[GUID=$g]/Text", {{"g", "21586"}}).Text(), "Moralschaden");
    EXPECT_EQ(pool.Root().SelectSingle("//Text[GUID=$g]/Text", {{"g", "22398"}}).Text(), "Saatbeet");
}

// Sorting is by characters: "100659" comes before "1010017" because the third character '0' is
// less than '1', and "836" comes last although it is the smallest number.
TEST_F(TextPool, OrdersGuidsAsTextNotAsNumbers) {
    // Only item assets carry GUIDs here, so apart from the four Panel/FixedText lines every
    // expected line is an ItemsList/GUID.
    WriteText(folders_.xml / "NPCFullItemAssets.xml",
              AssetList({"<Asset><Values><Standard><GUID>1010017</GUID></Standard></Values></Asset>",
                         "<Asset><Values><Standard><GUID>836</GUID></Standard></Values></Asset>",
                         "<Asset><Values><Standard><GUID>100659</GUID></Standard></Values></Asset>",
                         "<Asset><Values><Standard><GUID>24320</GUID></Standard></Values></Asset>"}));
    // The projectile and product pools are written empty so that they add no lines.
    WriteText(folders_.xml / "ProjectilePool.xml", AssetList({}));
    WriteText(folders_.xml / "ProductPool.xml", AssetList({}));
    CollectTextGuids(Ctx());
    // The whole file is compared, so this also checks that every line, the last included, ends in
    // CRLF.
    EXPECT_EQ(ReadText(folders_.temp / "TextGUIDS.txt"),
              "100659 # ItemsList/GUID\r\n1010017 # ItemsList/GUID\r\n"
              "20326 # Panel/FixedText\r\n21586 # Panel/FixedText\r\n"
              "22398 # Panel/FixedText\r\n22399 # Panel/FixedText\r\n"
              "24320 # ItemsList/GUID\r\n836 # ItemsList/GUID\r\n");
}

// Texts refer to texts as "[AssetData(GUID) Text]". The referenced ones join the list, and so
// do the ones they refer to, three levels deep; a GUID already listed, a reference of another
// form and a fourth level do not. Texts that refer to each other end the search.
TEST_F(TextPool, FollowsTextReferencesThreeLevelsDeep) {
    // Items 1 and 2 start the search; PlaceTexts supplies the game texts their references are read
    // from.
    WriteText(folders_.xml / "NPCFullItemAssets.xml",
              AssetList({"<Asset><Values><Standard><GUID>1</GUID></Standard></Values></Asset>",
                         "<Asset><Values><Standard><GUID>2</GUID></Standard></Values></Asset>"}));
    WriteText(folders_.xml / "ProjectilePool.xml", AssetList({}));
    WriteText(folders_.xml / "ProductPool.xml", AssetList({}));
    // Trace: 1 refers to 10, 99 and a [Context] form that is not a GUID and is skipped; 10, 11 and
    // 12 are levels one to three, so 13 is not reached. 2 refers to 20 and to 1, which is already
    // listed; 20 and 21 refer to each other, and the search stops when 20 comes up again.
    PlaceTexts(TextsXml({{"1", "Eins [AssetData(10) Text] [AssetData(99) Text] [AssetData([Context]) Text]"},
                         {"2", "Zwei: [AssetData(20) Text], [AssetData(1) Text]"},
                         {"10", "[AssetData(11) Text]"},
                         {"11", "[AssetData(12) Text]"},
                         {"12", "[AssetData(13) Text]"},
                         {"13", "zu tief"},
                         {"20", "Ping [AssetData(21) Text]"},
                         {"21", "Pong [AssetData(20) Text]"}}));
    CollectTextGuids(Ctx());
    // Found texts carry the Texts/AssetData mark and join the same text sort; 99 is listed
    // although no text exists for it.
    EXPECT_EQ(CrLfLines(ReadText(folders_.temp / "TextGUIDS.txt")),
              (std::vector<std::string>{"1 # ItemsList/GUID", "10 # Texts/AssetData", "11 # Texts/AssetData",
                                        "12 # Texts/AssetData", "2 # ItemsList/GUID", "20 # Texts/AssetData",
                                        "20326 # Panel/FixedText", "21 # Texts/AssetData", "21586 # Panel/FixedText",
                                        "22398 # Panel/FixedText", "22399 # Panel/FixedText", "99 # Texts/AssetData"}));
    CreateGermanPool(Ctx());
    // The referenced texts are written as the game holds them; an unknown GUID is a gap.
    const xml::Document pool = xml::Document::Load(folders_.xml / "GermanPool.xml");
    ASSERT_TRUE(pool.HasRoot());
    // The pool keeps a referenced text as the game holds it, with its own reference left
    // unresolved.
    EXPECT_EQ(pool.Root().SelectSingle("//Text[GUID=$g]/Text", {{"g", "20"}}).Text(), "Ping [AssetData(21) Text]");
    // 99 has no game text, so it is reported with the panel GUIDs that this placement also lacks.
    EXPECT_EQ(CrLfLines(ReadText(folders_.temp / "GermanTextErrors.txt")),
              (std::vector<std::string>{"20326 # Panel/FixedText", "21586 # Panel/FixedText", "22398 # Panel/FixedText",
                                        "22399 # Panel/FixedText", "99 # Texts/AssetData"}));
}

// The panel's further lines name goods, needs, workforces, sets, DLCs, action targets and the
// goods of reward pools; each such GUID is listed once, unless a line of its own has it already.
// A long number below any other effect is listed when the game has a text for it.
TEST_F(TextPool, CollectsTheTextsTheFurtherLinesName) {
    // Asset 1 carries one of each further line: set 50, DLC 51, input 60 replaced by 61, provided
    // need 62 with substitute 61, workforce 63, action target 64, reward pool 70 with probability
    // 25, and the weather numbers 12345, 54321 and 80. Asset 70 is itself an item whose reward
    // pool names 61 and 71.
    WriteText(folders_.xml / "NPCFullItemAssets.xml",
              AssetList({"<Asset><Values><Standard><GUID>1</GUID></Standard>"
                         "<Item><ItemSet>50</ItemSet></Item><Locked><DLCDependency>51</DLCDependency></Locked>"
                         "<FactoryUpgrade><ReplaceInputs><Item><OldInput>60</OldInput><NewInput>61</NewInput></Item>"
                         "</ReplaceInputs></FactoryUpgrade><ResidenceUpgrade><NeedProvideNeedUpgrade><Item>"
                         "<ProvidedNeed>62</ProvidedNeed><SubstituteNeed>61</SubstituteNeed></Item>"
                         "</NeedProvideNeedUpgrade></ResidenceUpgrade><BuildingUpgrade><ReplacingWorkforce>63"
                         "</ReplacingWorkforce></BuildingUpgrade><ItemAction><ActionTarget>64</ActionTarget>"
                         "</ItemAction><PassiveTradeGoodGenUpgrade><GenProbability>25</GenProbability><GenPool>70"
                         "</GenPool></PassiveTradeGoodGenUpgrade><WeatherUpgrade><Shelter>12345</Shelter><Other>"
                         "54321</Other><Amount>80</Amount></WeatherUpgrade></Values></Asset>",
                         "<Asset><Values><Standard><GUID>70</GUID></Standard><RewardPool><ItemsPool><Item>"
                         "<ItemLink>61</ItemLink></Item><Item><ItemLink>71</ItemLink></Item></ItemsPool></RewardPool>"
                         "</Values></Asset>"}));
    WriteText(folders_.xml / "ProjectilePool.xml", AssetList({}));
    // 60 is a product with its own ProductList/GUID line, so naming it as the old input adds no
    // EffectLine for it.
    WriteText(folders_.xml / "ProductPool.xml",
              AssetList({"<Asset><Values><Standard><GUID>60</GUID></Standard></Values></Asset>"}));
    // Only 12345 and 80 get game texts; 54321 has none and is not listed, and 80 is not listed
    // either although it has one.
    PlaceTexts(TextsXml({{"12345", "Unterstand"}, {"80", "achtzig"}}));
    // 61 is named three times but listed once; 70 keeps only its ItemsList/GUID line, and the
    // probability 25 is not listed.
    CollectTextGuids(Ctx());
    EXPECT_EQ(
        CrLfLines(ReadText(folders_.temp / "TextGUIDS.txt")),
        (std::vector<std::string>{"1 # ItemsList/GUID", "12345 # ItemsList/EffectLine", "20326 # Panel/FixedText",
                                  "21586 # Panel/FixedText", "22398 # Panel/FixedText", "22399 # Panel/FixedText",
                                  "50 # ItemsList/EffectLine", "51 # ItemsList/EffectLine", "60 # ProductList/GUID",
                                  "61 # ItemsList/EffectLine", "62 # ItemsList/EffectLine", "63 # ItemsList/EffectLine",
                                  "64 # ItemsList/EffectLine", "70 # ItemsList/GUID", "71 # ItemsList/EffectLine"}));
}

// The buildings and groups the target pools hold are listed once, unless a line of their own has
// them; without the pools' file none are.
TEST_F(TextPool, CollectsTheNamesOfWhatTheTargetPoolsHold) {
    // Item 1 names target pool 500; with no TargetPool.xml, 500 appears only as its own
    // EffectedTargets line.
    WriteText(folders_.xml / "NPCFullItemAssets.xml",
              AssetList({"<Asset><Values><Standard><GUID>1</GUID></Standard><ItemEffect><EffectTargets><Item>"
                         "<GUID>500</GUID></Item></EffectTargets></ItemEffect></Values></Asset>"}));
    WriteText(folders_.xml / "ProjectilePool.xml", AssetList({}));
    WriteText(folders_.xml / "ProductPool.xml", AssetList({}));
    CollectTextGuids(Ctx());
    const std::vector<std::string> without = CrLfLines(ReadText(folders_.temp / "TextGUIDS.txt"));
    EXPECT_EQ(std::count(without.begin(), without.end(), "500 # ItemsList/EffectedTargets"), 1);
    // Pool 500 holds 100 twice and pool 501; pool 501 holds item 1 and 102. Expected: 100 once,
    // 501 and 102 as members, and item 1 not at all, since it has a line of its own.
    WriteText(folders_.xml / "TargetPool.xml",
              AssetList({"<Asset><Values><Standard><GUID>500</GUID></Standard><ItemEffectTargetPool>"
                         "<EffectTargetGUIDs><Item><GUID>100</GUID></Item><Item><GUID>501</GUID></Item>"
                         "<Item><GUID>100</GUID></Item></EffectTargetGUIDs></ItemEffectTargetPool></Values></Asset>",
                         "<Asset><Values><Standard><GUID>501</GUID></Standard><ItemEffectTargetPool>"
                         "<EffectTargetGUIDs><Item><GUID>1</GUID></Item><Item><GUID>102</GUID></Item>"
                         "</EffectTargetGUIDs></ItemEffectTargetPool></Values></Asset>"}));
    // The second run rewrites the list with the pools' file present.
    CollectTextGuids(Ctx());
    std::vector<std::string> with = CrLfLines(ReadText(folders_.temp / "TextGUIDS.txt"));
    // std::erase removes every equal line, so what is left is exactly what the pools' file added.
    for (const std::string& line : without) std::erase(with, line);
    EXPECT_EQ(with, (std::vector<std::string>{"100 # ItemsList/TargetPoolMember", "102 # ItemsList/TargetPoolMember",
                                              "501 # ItemsList/TargetPoolMember"}));
}

TEST_F(TextPool, EffectTargetWithoutGuidBreaksTheStep) {
    WriteText(folders_.xml / "NPCFullItemAssets.xml",
              AssetList({"<Asset><Values><Standard><GUID>1</GUID></Standard><ItemEffect><EffectTargets>"
                         "<Item><Other>2</Other></Item></EffectTargets></ItemEffect></Values></Asset>"}));
    WriteText(folders_.xml / "ProjectilePool.xml", AssetList({}));
    WriteText(folders_.xml / "ProductPool.xml", AssetList({}));
    // A previous list is written first so that the check after the catch can prove the failing
    // step left it unchanged.
    WriteText(folders_.temp / "TextGUIDS.txt", "previous\r\n");
    try {
        CollectTextGuids(Ctx());
        // Reached only when no exception is thrown, which fails the test.
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        // The report names the item whose target lacks its GUID.
        EXPECT_EQ(e.Report(),
                  "EXmlErrorDas Element \"Values/ItemEffect/EffectTargets/Item/GUID\" fehlt im Asset mit "
                  "der GUID \"1\".");
    }
    // The error must come before the list is written, since the old content survives.
    EXPECT_EQ(ReadText(folders_.temp / "TextGUIDS.txt"), "previous\r\n");
}

TEST_F(TextPool, GermanPoolIsWrittenByteForByte) {
    // The texts include &, < and > to check escaping; 113404, 113408, 113410 and 1549 have game
    // texts that the pool replaces with its own German descriptions.
    PlaceTexts(TextsXml({{"100659", "Fisch & Chips <gut>"},
                         {"112518", "Schrott"},
                         {"113404", "Kurz"},
                         {"113408", "Mittel"},
                         {"113410", "Weit"},
                         {"1549", "Warner"}}));
    // The hand-written list holds 112518 twice, 404 with no game text and a line with no " # "
    // mark.
    WriteText(folders_.temp / "TextGUIDS.txt",
              "100659 # ItemsList/GUID\r\n112518 # ItemsList/ProvidedNeed\r\n112518 # ProductList/GUID\r\n"
              "113404 # ProjectileList/InfoDescription\r\n113408 # ProjectileList/InfoDescription\r\n"
              "113410 # ProjectileList/InfoDescription\r\n1549 # ProjectileList/InfoDescription\r\n"
              "404 # ItemsList/GUID\r\nno mark here\r\n");
    CreateGermanPool(Ctx());
    // Builds one pool entry exactly as written: two tabs before the outer Text, three before its
    // children, every line ending in CRLF.
    auto entry = [](const std::string& guid, const std::string& text) {
        return "\t\t<Text>\r\n\t\t\t<GUID>" + guid + "</GUID>\r\n\t\t\t<Text>" + text + "</Text>\r\n\t\t</Text>\r\n";
    };
    // The file starts with the UTF-8 byte order mark and the declaration; the entries keep the
    // list's order and its duplicate, and the special characters are escaped.
    EXPECT_EQ(
        ReadText(folders_.xml / "GermanPool.xml"),
        "\xEF\xBB\xBF" + kDeclaration + "<TextExport>\r\n\t<Texts>\r\n" +
            entry("100659", "Fisch &amp; Chips &lt;gut&gt;") + entry("112518", "Schrott") + entry("112518", "Schrott") +
            entry("113404", "Echolot mit geringer Reichweite") + entry("113408", "Echolot mit mittlerer Reichweite") +
            entry("113410", "Echolot mit grosser Reichweite") +
            entry("1549", "Radarwarnger\xC3\xA4t f\xC3\xBCr magnetische Waffen") + "\t</Texts>\r\n</TextExport>\r\n");
    // Lines that produce no entry are copied verbatim, the one without a mark included.
    EXPECT_EQ(ReadText(folders_.temp / "GermanTextErrors.txt"), "404 # ItemsList/GUID\r\nno mark here\r\n");
    // Reading back undoes the escaping, so the text round-trips; LoadError is printed if parsing
    // fails.
    const xml::Document pool = xml::Document::Load(folders_.xml / "GermanPool.xml");
    ASSERT_TRUE(pool.HasRoot()) << pool.LoadError();
    EXPECT_EQ(pool.Root().SelectSingle("//Text[GUID=$g]/Text", {{"g", "100659"}}).Text(), "Fisch & Chips <gut>");
}

TEST_F(TextPool, FixedTextsNeedAGameTextAndTheErrorListMayBeEmpty) {
    PlaceTexts(TextsXml({{"1", "Eins"}}));
    // The one GUID has a text, yet the error file is still created, empty rather than missing.
    WriteText(folders_.temp / "TextGUIDS.txt", "1 # ItemsList/GUID\r\n");
    CreateGermanPool(Ctx());
    EXPECT_TRUE(fs::exists(folders_.temp / "GermanTextErrors.txt"));
    EXPECT_EQ(ReadText(folders_.temp / "GermanTextErrors.txt"), "");

    // 113404 has no game text here, so it is reported even though the pool replaces its wording
    // when it exists.
    WriteText(folders_.temp / "TextGUIDS.txt", "113404 # ProjectileList/InfoDescription\r\n");
    CreateGermanPool(Ctx());
    EXPECT_EQ(ReadText(folders_.temp / "GermanTextErrors.txt"), "113404 # ProjectileList/InfoDescription\r\n");
    // No entry at all is written for it, not even with the replacement text.
    EXPECT_EQ(ReadText(folders_.xml / "GermanPool.xml").find("113404"), std::string::npos);
}

// Every further language the game ships gets a pool of the same texts: the German list without
// the German texts' references, and the references its own texts make. The radar descriptions
// keep the game's words there, a text the language lacks is left out, and LANGUAGES.txt names
// the pools written; a file that does not load, or a language we do not know, gives none.
TEST_F(TextPool, EachFurtherLanguageGetsAPoolOfTheSameTexts) {
    // 10 is in the list only as a reference the German texts made; 2 has no English text.
    WriteText(folders_.temp / "TextGUIDS.txt",
              "1 # ItemsList/GUID\r\n10 # Texts/AssetData\r\n113404 # ProjectileList/InfoDescription\r\n"
              "2 # ItemsList/GUID\r\n");
    // The English text of 1 refers to 30, which the German texts do not.
    WriteText(
        folders_.org / "texts_english.xml",
        TextsXml({{"1", "One [AssetData(30) Text]"}, {"10", "ten"}, {"30", "thirty"}, {"113404", "Short range"}}));
    // The French file is cut off and does not load; the other one is a language the step does not
    // know.
    WriteText(folders_.org / "texts_french.xml", "<TextExport><Texts>");
    WriteText(folders_.org / "texts_klingon.xml", TextsXml({{"1", "wa'"}}));
    CreateLanguagePools(Ctx());

    const xml::Document pool = xml::Document::Load(folders_.xml / "EnglishPool.xml");
    ASSERT_TRUE(pool.HasRoot()) << pool.LoadError();
    std::vector<std::string> guids;
    for (const xml::Node& guid : pool.Root().Select("//Text/GUID")) guids.push_back(guid.Text());
    // 10 is dropped, 2 is left out for lack of a text, and 30 is added from the English reference;
    // the order is the usual text sort.
    EXPECT_EQ(guids, (std::vector<std::string>{"1", "113404", "30"}));
    // The English pool keeps the game's own words for the radar description, not the German
    // replacement.
    EXPECT_EQ(pool.Root().SelectSingle("//Text[GUID=$g]/Text", {{"g", "113404"}}).Text(), "Short range");
    // The German pool is named first, then each further pool written.
    EXPECT_EQ(ReadText(folders_.xml / "LANGUAGES.txt"), "de\r\nen\r\n");
    // A file that does not load gives no pool file at all.
    EXPECT_FALSE(fs::exists(folders_.xml / "FrenchPool.xml"));

    // Without the English file the next run rewrites LANGUAGES.txt with the German pool alone.
    fs::remove(folders_.org / "texts_english.xml");
    CreateLanguagePools(Ctx());
    EXPECT_EQ(ReadText(folders_.xml / "LANGUAGES.txt"), "de\r\n");
}

TEST_F(TextPool, MissingGameTextsKeepThePreviousPool) {
    // A previous pool is placed to show that the failing step does not touch it.
    WriteText(folders_.xml / "GermanPool.xml", "previous pool");
    WriteText(folders_.temp / "TextGUIDS.txt", "1 # ItemsList/GUID\r\n");
    // No game texts are placed, so the step throws.
    EXPECT_THROW(CreateGermanPool(Ctx()), Error);
    EXPECT_EQ(ReadText(folders_.xml / "GermanPool.xml"), "previous pool");
}

}  // namespace
}  // namespace orv::prep::test
