// Filters over inner paths and the natural order of archive names.
#include <gtest/gtest.h>

#include "rda/filter.h"

namespace orv::rda {
namespace {

struct FilterCase {
    const char* path;
    const char* filter;
    bool matches;
};

constexpr const char* kAssets = "*data\\config\\export\\main\\asset\\assets.xml";
constexpr const char* kTexts = "*data\\config\\gui\\texts_german.xml";
constexpr const char* k3d = "*data\\ui\\2kimages\\main\\3dicons\\*_0.*";
constexpr const char* k2d = "*data\\ui\\2kimages\\main\\icons\\*_0.*";

const FilterCase kFilterCases[] = {
    {"data/config/export/main/asset/assets.xml", kAssets, true},
    {"DATA\\Config\\Export\\Main\\Asset\\Assets.XML", kAssets, true},
    {"mods/x/data/config/export/main/asset/assets.xml", kAssets, true},  // "*" spans folders
    {"data/config/export/main/asset/assets.xml.bak", kAssets, false},
    {"data/config/export/main/asset/assets_dlc.xml", kAssets, false},
    {"data/config/gui/texts_german.xml", kTexts, true},
    {"data/config/gui/texts_english.xml", kTexts, false},
    {"data/ui/2kimages/main/3dicons/icon_a_0.dds", k3d, true},
    {"data/ui/2kimages/main/3dicons/icon_a_1.dds", k3d, false},
    // "_0." must appear literally: "_0_b.png" has no dot after the "0".
    {"data/ui/2kimages/main/3dicons/icon_a_0_b.png", k3d, false},
    {"data/ui/2kimages/main/3dicons/icon_a_0_b_0.png", k3d, true},
    {"data/ui/2kimages/main/3dicons/icon_a_0.dds.bak", k3d, true},
    {"data/ui/2kimages/main/3dicons/sub/deep/icon_0.dds", k3d, true},
    {"data/ui/2kimages/main/3dicons/_0.dds", k3d, true},
    {"data/ui/2kimages/main/3dicons/icon_10.dds", k3d, false},
    {"data/ui/2kimages/main/icons/icon_a_0.dds", k3d, false},
    {"data/ui/2kimages/main/icons/icon_a_0.dds", k2d, true},
    {"data/ui/2kimages/main/icons_extra/icon_a_0.dds", k2d, false},
    {"data/ui/2kimages/main/3dicons/icon_a_0.dds", k2d, false},
    {"a", "*", true},
    {"", "*", true},
    {"", "", true},
    {"a", "", false},
    {"abc", "a*c", true},
    {"abc", "a*b", false},
    {"aXbXc", "*x*x*", true},
    {"a/b", "a\\b", true},
};

TEST(MatchesFilterTest, Table) {
    for (const FilterCase& c : kFilterCases)
        EXPECT_EQ(MatchesFilter(c.path, c.filter), c.matches) << c.path << " ~ " << c.filter;
}

TEST(InnerPathKeyTest, FoldsCaseAndSeparators) { EXPECT_EQ(InnerPathKey("Data\\UI/Icon_0.DDS"), "data/ui/icon_0.dds"); }

TEST(NaturalSortTest, NumbersCompareByValue) {
    std::vector<std::string> names{"data10.rda",  "data2.rda",  "Data1.rda",  "data0.rda", "data27.rda",
                                   "data100.rda", "data02.rda", "en_us0.rda", "data.rda"};
    SortNatural(names);
    EXPECT_EQ(names, (std::vector<std::string>{"data.rda", "data0.rda", "Data1.rda", "data02.rda", "data2.rda",
                                               "data10.rda", "data27.rda", "data100.rda", "en_us0.rda"}));
}

TEST(NaturalSortTest, IsAStrictOrder) {
    EXPECT_FALSE(NaturalLess("data2.rda", "data2.rda"));
    EXPECT_NE(NaturalLess("data2.rda", "data02.rda"), NaturalLess("data02.rda", "data2.rda"));
    EXPECT_NE(NaturalLess("a", "A"), NaturalLess("A", "a"));
    EXPECT_TRUE(NaturalLess("data9", "data10"));
    EXPECT_FALSE(NaturalLess("data10", "data9"));
}

}  // namespace
}  // namespace orv::rda
