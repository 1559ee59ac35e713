#pragma once
// The list order of the work files (ICONLIST.TXT, BUFFIDLIST.TXT, TextGUIDS.txt): sorted the
// way a German user's system sorts text, letter case ignored, each entry once.
#include <string>
#include <string_view>
#include <vector>

namespace orv::prep {

// Compares two UTF-8 texts linguistically, ignoring letter case: < 0, 0 or > 0.
int LinguisticCompare(std::string_view a, std::string_view b);

// Sorts ascending by LinguisticCompare and drops every entry that compares equal to one
// already kept (the first of them in the given order stays).
void SortUnique(std::vector<std::string>& list);

}  // namespace orv::prep
