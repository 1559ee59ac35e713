// The JSON checker itself: it must refuse what a JSON reader refuses, or the export checks
// would pass on broken output.
#include <gtest/gtest.h>

#include "json_value.h"

namespace orv::integration {
namespace {

TEST(JsonChecker, AcceptsValidText) {
    for (const char* text : {"{}", "[]", " {\"a\": [1, -2.5e3, true, false, null, \"x\\n\\u00e4\\ud83d\\ude00\"]} ",
                             "\"Gr\xC3\xBC\xC3\x9F" "e\"", "0"})
        EXPECT_TRUE(ParseJson(text).value) << text << ": " << ParseJson(text).error;
    const JsonResult r = ParseJson("{\"n\": \"\\u00e4\", \"k\": [1]}");
    ASSERT_TRUE(r.value);
    EXPECT_EQ((*r.value)["n"].text, "\xC3\xA4");
    EXPECT_EQ((*r.value)["k"].items.at(0).Int(), 1);
}

TEST(JsonChecker, RefusesInvalidText) {
    for (const char* text : {"", "{", "[1,]", "{\"a\":1,}", "{a:1}", "[01]", "[1.]", "['x']", "\"tab\there\"",
                             "\"\\x\"", "\"\\ud800\"", "[1] [2]", "nul", "{\"a\" 1}", "\"\xC3\"", "\"\xC0\xAF\"",
                             "[1 2]", "+1"})
        EXPECT_FALSE(ParseJson(text).value) << text;
}

}  // namespace
}  // namespace orv::integration
