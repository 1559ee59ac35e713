// The program's own texts in English: the catalogue is complete, and the programs carry it.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <string>

#include "base/program_text.h"
#include "translation/program_language.h"

namespace orv::translation {
namespace {

// The placeholders %1 … %9 a text holds.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.insert(text.substr(i, 2));
    return found;
}

TEST(Catalogue, EveryTextHasAFinishedEnglishTranslationWithItsPlaceholders) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(ORVELIN_CATALOGUE)) << ORVELIN_CATALOGUE;
    std::size_t texts = 0;
    for (const pugi::xpath_node& node : doc.select_nodes("/TS/context/message")) {
        const pugi::xml_node message = node.node();
        const std::string context = message.parent().child_value("name");
        const std::string source = message.child_value("source");
        const pugi::xml_node translation = message.child("translation");
        const std::string english = translation.text().get();
        SCOPED_TRACE(context + ": " + source);
        ++texts;
        EXPECT_TRUE(translation.attribute("type").empty()) << "marked " << translation.attribute("type").value();
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(Placeholders(english), Placeholders(source));
    }
    EXPECT_GT(texts, 100U) << "the catalogue holds the program's texts";
}

class ProgramLanguage : public ::testing::Test {
protected:
    void TearDown() override { UseProgramLanguage("de"); }
};

TEST_F(ProgramLanguage, EachLanguageGetsItsTextsAndNumbers) {
    const struct {
        const char* code;
        const char* textLanguage;
        const char* caption;
        const char* thousands;
    } cases[] = {
        {"de", "de", "Produktivität", "20.000"},
        {"en", "en", "Productivity", "20,000"},
        {"EN", "en", "Productivity", "20,000"},
        {"fr", "en", "Productivity", "20\u00a0000"},  // the game's French, our English, French numbers
        {"it", "en", "Productivity", "20.000"},
        {"ja", "en", "Productivity", "20,000"},
        {"xx", "de", "Produktivität", "20.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(UseProgramLanguage(c.code), c.textLanguage);
        EXPECT_EQ(Tr("Panel", "Produktivität"), c.caption);
        EXPECT_EQ(FormatThousands(20000), c.thousands);
    }
}

TEST_F(ProgramLanguage, ATextOutsideTheCatalogueStaysGerman) {
    UseProgramLanguage("en");
    EXPECT_EQ(Tr("Panel", "Kein Text des Programms"), "Kein Text des Programms");
}

}  // namespace
}  // namespace orv::translation
