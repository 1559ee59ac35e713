#pragma once
// A small strict JSON reader for checking what the command line writes: RFC 8259 grammar,
// no trailing commas, no comments, escapes and UTF-8 checked, nothing after the value.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv::integration {

struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    std::string text;  // the string's content (unescaped), or the number as written
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;  // in the order written

    // The member of that name; throws std::out_of_range when absent (or not an object).
    const JsonValue& operator[](std::string_view name) const;
    bool HasMember(std::string_view name) const;
    int Int() const;  // a Number as an integer
};

struct JsonResult {
    std::optional<JsonValue> value;
    std::string error;  // where and why parsing stopped, "" when it did not
};

JsonResult ParseJson(std::string_view text);

}  // namespace orv::integration
