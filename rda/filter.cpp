#include "rda/filter.h"

#include <algorithm>

namespace orv::rda {

namespace {

char Fold(char c) {
    if (c == '\\') return '/';
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Compares the digit runs starting at a[i] and b[j] by value and advances both indexes past
// them. Returns <0, 0 or >0.
int CompareNumbers(std::string_view a, size_t& i, std::string_view b, size_t& j) {
    while (i < a.size() && a[i] == '0') ++i;
    while (j < b.size() && b[j] == '0') ++j;
    const size_t si = i, sj = j;
    while (i < a.size() && IsDigit(a[i])) ++i;
    while (j < b.size() && IsDigit(b[j])) ++j;
    if (i - si != j - sj) return i - si < j - sj ? -1 : 1;
    return a.substr(si, i - si).compare(b.substr(sj, j - sj));
}

}  // namespace

bool MatchesFilter(std::string_view path, std::string_view filter) {
    constexpr size_t kNone = std::string_view::npos;
    size_t p = 0, f = 0, starF = kNone, starP = 0;
    while (p < path.size()) {
        if (f < filter.size() && filter[f] == '*') {
            starF = f++;
            starP = p;
        } else if (f < filter.size() && Fold(filter[f]) == Fold(path[p])) {
            ++f;
            ++p;
        } else if (starF != kNone) {  // let the last star swallow one more character
            f = starF + 1;
            p = ++starP;
        } else {
            return false;
        }
    }
    while (f < filter.size() && filter[f] == '*') ++f;
    return f == filter.size();
}

std::string InnerPathKey(std::string_view path) {
    std::string key(path);
    for (char& c : key) c = Fold(c);
    return key;
}

bool NaturalLess(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            if (const int c = CompareNumbers(a, i, b, j); c != 0) return c < 0;
            continue;
        }
        const char x = Fold(a[i++]), y = Fold(b[j++]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    if (i < a.size() || j < b.size()) return j < b.size();
    return a < b;  // equal apart from case or leading zeros: keep the order strict
}

void SortNatural(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
}

}  // namespace orv::rda
