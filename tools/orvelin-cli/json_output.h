#pragma once
// The JSON that orvelin-cli writes. nlohmann-json holds the values and writes every scalar (the
// escaping of texts included); the layout is the command line's own and stays put, because
// scripts and diffs read it: a list of records one record per line, everything inside a
// record on that line, with ", " and ": " between.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "browser/item_comparison.h"
#include "browser/panel_model.h"

namespace orv::cli {

// Members keep the order they were added in.
using Json = nlohmann::ordered_json;

// {"a": 1, "b": [2, "x"]}. Texts stay UTF-8; a broken UTF-8 sequence is written as U+FFFD.
std::string JsonOneLine(const Json& value);
// An object whose arrays of objects are listed one element per line, every other member on
// the line where it stands: {"guid": "1", "controls": [\n  {…},\n  {…}\n], "generic": []}
// (an empty array stays "[]").
std::string JsonListing(const Json& object);
// An object with one member per line: {"a": […],\n "b": […]}.
std::string JsonMembersByLine(const Json& object);

// {"guid": …, "controls": [ … ]}: one object per visible control of the panel and of the
// crafting costs box, ordered by top, then left, then name.
Json PanelJson(std::string_view guid, const browser::PanelModel& panel);

// {"items": [{"guid", "name", "rarity", "place"}, …], "rows": [{"caption", "kind", "values",
// "best"}, …]}: "kind" is "effect", "cost", "costSum" or "price", "values" one text per item
// ("" where it lacks the row), "best" the indices of the best values.
Json ComparisonJson(const browser::ItemComparison& comparison);

}  // namespace orv::cli
