#pragma once
// Small UTF-8 text helpers. Letter case is folded for ASCII letters only: the game's
// keywords, file names and GUIDs are ASCII. Only the search of ReplaceAllIgnoreCase also folds
// the German umlauts, for the corrections made in German item names.
#include <string>
#include <string_view>
#include <vector>

namespace orv {

std::string Trim(std::string_view s);  // drops blanks, TABs, CR and LF at both ends
std::string ToLowerAscii(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view haystack, std::string_view needle);
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);
std::string ReplaceAllIgnoreCase(std::string_view s, std::string_view from, std::string_view to);
// Splits at CR LF, LF or CR; a final line ending gives no empty last line.
std::vector<std::string> SplitLines(std::string_view s);
// The first line that is not empty, without its line end; empty when there is none.
std::string FirstLine(std::string_view s);
// Escapes &, <, > and the double quotation mark for XML attribute values (and text).
std::string XmlEscape(std::string_view s);
// Escapes &, < and > for XML element text, where a quotation mark may stand as it is.
std::string XmlEscapeText(std::string_view s);

}  // namespace orv
