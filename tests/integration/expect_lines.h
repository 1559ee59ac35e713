#pragma once
// Checks on the lines a panel shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv::integration {

// Each fragment occurs in a line below the line of the fragment before it (or in the same line
// when it stands further right there).
inline ::testing::AssertionResult InOrder(const std::vector<std::string>& lines,
                                          const std::vector<std::string>& fragments) {
    std::size_t line = 0, from = 0;
    for (const std::string& fragment : fragments) {
        bool found = false;
        for (; line < lines.size(); ++line, from = 0) {
            const std::size_t at = lines[line].find(fragment, from);
            if (at == std::string::npos) continue;
            from = at + fragment.size();
            found = true;
            break;
        }
        if (!found) {
            std::string shown;
            for (const std::string& l : lines) shown += "\n  " + l;
            return ::testing::AssertionFailure() << "\"" << fragment << "\" missing or out of order in:" << shown;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace orv::integration
