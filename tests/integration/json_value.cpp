#include "json_value.h"

#include <stdexcept>

namespace orv::integration {

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    JsonValue Document() {
        JsonValue v = Value();
        Space();
        if (i_ != s_.size()) Fail("text after the value");
        return v;
    }

    [[noreturn]] void Fail(const std::string& why) const {
        throw std::runtime_error(why + " at byte " + std::to_string(i_));
    }

private:
    void Space() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
    }
    bool Take(char ch) {
        Space();
        if (i_ < s_.size() && s_[i_] == ch) {
            ++i_;
            return true;
        }
        return false;
    }
    void Expect(char ch) {
        if (!Take(ch)) Fail(std::string("expected '") + ch + "'");
    }
    void Word(std::string_view word) {
        if (s_.substr(i_, word.size()) != word) Fail("unknown word");
        i_ += word.size();
    }

    JsonValue Value() {
        Space();
        if (i_ >= s_.size()) Fail("value missing");
        JsonValue v;
        switch (s_[i_]) {
        case '{': return Object();
        case '[': return Array();
        case '"': v.type = JsonValue::Type::String; v.text = String(); return v;
        case 't': Word("true"); v.type = JsonValue::Type::Bool; v.boolean = true; return v;
        case 'f': Word("false"); v.type = JsonValue::Type::Bool; return v;
        case 'n': Word("null"); return v;
        default: return Number();
        }
    }

    JsonValue Object() {
        JsonValue v;
        v.type = JsonValue::Type::Object;
        Expect('{');
        if (Take('}')) return v;
        do {
            Space();
            if (i_ >= s_.size() || s_[i_] != '"') Fail("member name expected");
            std::string name = String();
            Expect(':');
            v.members.emplace_back(std::move(name), Value());
        } while (Take(','));
        Expect('}');
        return v;
    }

    JsonValue Array() {
        JsonValue v;
        v.type = JsonValue::Type::Array;
        Expect('[');
        if (Take(']')) return v;
        do {
            v.items.push_back(Value());
        } while (Take(','));
        Expect(']');
        return v;
    }

    bool Digit() const { return i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9'; }
    void Digits() {
        if (!Digit()) Fail("digit expected");
        while (Digit()) ++i_;
    }

    JsonValue Number() {
        const std::size_t start = i_;
        if (s_[i_] == '-') ++i_;
        if (i_ < s_.size() && s_[i_] == '0') {
            ++i_;
        } else {
            Digits();
        }
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            Digits();
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            Digits();
        }
        JsonValue v;
        v.type = JsonValue::Type::Number;
        v.text = std::string(s_.substr(start, i_ - start));
        return v;
    }

    unsigned Hex4() {
        unsigned code = 0;
        for (int k = 0; k < 4; ++k, ++i_) {
            if (i_ >= s_.size()) Fail("short \\u escape");
            const char ch = s_[i_];
            code <<= 4;
            if (ch >= '0' && ch <= '9') code |= static_cast<unsigned>(ch - '0');
            else if (ch >= 'a' && ch <= 'f') code |= static_cast<unsigned>(ch - 'a' + 10);
            else if (ch >= 'A' && ch <= 'F') code |= static_cast<unsigned>(ch - 'A' + 10);
            else Fail("bad \\u escape");
        }
        return code;
    }

    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // One UTF-8 sequence starting at i_, copied to `out`; overlong forms and surrogates fail.
    void Utf8(std::string& out) {
        const auto lead = static_cast<unsigned char>(s_[i_]);
        int extra = 0;
        unsigned min = 0;
        if (lead >= 0xC2 && lead <= 0xDF) extra = 1, min = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF) extra = 2, min = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4) extra = 3, min = 0x10000;
        else Fail("bad UTF-8 lead byte");
        unsigned code = lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if (i_ + k >= s_.size() || (static_cast<unsigned char>(s_[i_ + k]) & 0xC0) != 0x80) Fail("bad UTF-8");
            code = (code << 6) | (static_cast<unsigned char>(s_[i_ + k]) & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) Fail("bad UTF-8 code point");
        out.append(s_.substr(i_, static_cast<std::size_t>(extra) + 1));
        i_ += static_cast<std::size_t>(extra) + 1;
    }

    std::string String() {
        ++i_;  // the opening quote
        std::string out;
        while (true) {
            if (i_ >= s_.size()) Fail("unterminated string");
            const auto ch = static_cast<unsigned char>(s_[i_]);
            if (ch == '"') {
                ++i_;
                return out;
            }
            if (ch < 0x20) Fail("control character in a string");
            if (ch >= 0x80) {
                Utf8(out);
                continue;
            }
            ++i_;
            if (ch != '\\') {
                out += static_cast<char>(ch);
                continue;
            }
            if (i_ >= s_.size()) Fail("unterminated escape");
            const char e = s_[i_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned code = Hex4();
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (s_.substr(i_, 2) != "\\u") Fail("lone surrogate");
                    i_ += 2;
                    const unsigned low = Hex4();
                    if (low < 0xDC00 || low > 0xDFFF) Fail("bad surrogate pair");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    Fail("lone surrogate");
                }
                AppendUtf8(out, code);
                break;
            }
            default: Fail("unknown escape");
            }
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

}  // namespace

const JsonValue& JsonValue::operator[](std::string_view name) const {
    for (const auto& [key, value] : members)
        if (key == name) return value;
    throw std::out_of_range("no member " + std::string(name));
}

bool JsonValue::HasMember(std::string_view name) const {
    for (const auto& member : members)
        if (member.first == name) return true;
    return false;
}

int JsonValue::Int() const {
    if (type != Type::Number) throw std::out_of_range("not a number");
    return std::stoi(text);
}

JsonResult ParseJson(std::string_view text) {
    try {
        return {Parser(text).Document(), {}};
    } catch (const std::runtime_error& e) {
        return {std::nullopt, e.what()};
    }
}

}  // namespace orv::integration
