// Which languages a data set holds: LANGUAGES.txt names them, and only a language whose pool is
// there counts; German always does.
#include <gtest/gtest.h>

#include "dataset/languages.h"
#include "dataset/names.h"
#include "tests/support/scratch_folder.h"

namespace orv::dataset {
namespace {

// Reduces the returned Language pointers to their codes, so the results can be compared with plain
// string lists.
std::vector<std::string> Codes(const std::vector<const Language*>& languages) {
    std::vector<std::string> codes;
    for (const Language* l : languages) codes.emplace_back(l->code);
    return codes;
}

TEST(Languages, ASetHoldsTheLanguagesItsFileNamesAndHasPoolsFor) {
    // Without the file, only German is held. German is held even without any pool, a named
    // language whose pool is missing is dropped, and an unknown code is dropped. The held codes
    // come out as de, en, fr whatever order the file gives.
    const struct {
        const char* what;
        const char* file;  // nullptr: none
        std::vector<const char*> pools;
        std::vector<std::string> held;
    } cases[] = {
        {"an older build's set", nullptr, {"EnglishPool.xml"}, {"de"}},
        {"German alone", "de\r\n", {}, {"de"}},
        {"English and French", "de\r\nfr\r\nen\r\n", {"EnglishPool.xml", "FrenchPool.xml"}, {"de", "en", "fr"}},
        {"a named pool missing", "de\r\nen\r\nfr\r\n", {"FrenchPool.xml"}, {"de", "fr"}},
        {"an unknown code", "de\r\nxx\r\n", {}, {"de"}},
    };
    for (const auto& c : cases) {
        // A new scratch folder for each case keeps files from one case out of the next.
        test::ScratchFolder dir{"orvelin-languages"};
        if (c.file) dir.Write(kLanguagesFile, c.file);
        // A pool only needs to exist here; its content is a bare root element.
        for (const char* pool : c.pools) dir.Write(pool, "<TextExport/>");
        EXPECT_EQ(Codes(HeldLanguages(dir.Path())), c.held) << c.what;
    }
}

TEST(Languages, CodesAndGameWordsAreFoundWhateverTheirCase) {
    // Codes are matched without regard to case ("EN", "pt-br"), and so are game words ("English").
    // An unknown code or word gives nullptr.
    ASSERT_NE(FindLanguage("EN"), nullptr);
    EXPECT_EQ(FindLanguage("EN")->poolFile, "EnglishPool.xml");
    EXPECT_EQ(FindLanguage("pt-br")->gameWord, "brazilian");
    EXPECT_EQ(FindLanguage("xx"), nullptr);
    EXPECT_EQ(LanguageOfGameWord("English")->code, "en");
    EXPECT_EQ(LanguageOfGameWord("klingon"), nullptr);

    test::ScratchFolder dir{"orvelin-languages"};
    const Language* further[] = {FindLanguage("en"), FindLanguage("zh-TW")};
    // Only English and zh-TW are passed, yet the file begins with "de", so WriteLanguages always
    // writes German first. Lines end in CRLF.
    WriteLanguages(dir.Path(), further);
    EXPECT_EQ(dir.Read(kLanguagesFile), "de\r\nen\r\nzh-TW\r\n");
}

}  // namespace
}  // namespace orv::dataset
