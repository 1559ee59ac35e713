/*
 * Turns ordered JSON values into the command line's fixed text layout, and builds the values for a
 * panel and for an item comparison. Scalar writes every leaf through the library's own dump, so
 * escaping is never done here. JsonOneLine recurses over objects and arrays and joins their parts
 * with ", ". JsonListing and JsonMembersByLine reuse it for each member or element, but put line
 * breaks between records. PanelJson and ComparisonJson only gather values; the caller picks the
 * layout.
 */
#include "json_output.h"

namespace orv::cli {

namespace {

// No indent gives the compact form, false keeps UTF-8 unescaped, and the replace handler writes
// U+FFFD for a broken sequence where the default handler would throw.
std::string Scalar(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The key goes through Scalar too, so its quotes and escapes come from the library.
std::string Member(const std::string& key, const Json& value) { return Scalar(key) + ": " + JsonOneLine(value); }

// The members (or elements) written by `write`, joined by `separator`.
template <class Write>
std::string Joined(const Json& value, const char* separator, Write write) {
    // Callers receive the iterator rather than the value, so an object's lambda can read key(). An
    // empty container gives "", and [1, 2] with ", " gives "1, 2".
    std::string out;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it != value.begin()) out += separator;
        out += write(it);
    }
    return out;
}

}  // namespace

std::string JsonOneLine(const Json& value) {
    // For example {"a":1,"b":[2,"x"]} becomes {"a": 1, "b": [2, "x"]}; nested containers recurse
    // before their enclosing member is joined.
    if (value.is_object()) return "{" + Joined(value, ", ", [](auto it) { return Member(it.key(), it.value()); }) + "}";
    if (value.is_array()) return "[" + Joined(value, ", ", [](auto it) { return JsonOneLine(*it); }) + "]";
    return Scalar(value);
}

std::string JsonListing(const Json& object) {
    std::string out = "{";
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it != object.begin()) out += ", ";
        // Only the first element is tested, so an array counts as a list of records when it starts
        // with an object. An empty array, or one of scalars, stays on the member's own line, e.g.
        // "generic": [].
        if (!it.value().is_array() || it.value().empty() || !it.value().front().is_object()) {
            out += Member(it.key(), it.value());
            continue;
        }
        // Each record starts on a new line indented by two spaces, and the closing bracket gets a
        // line of its own.
        out +=
            Scalar(it.key()) + ": [\n  " + Joined(it.value(), ",\n  ", [](auto e) { return JsonOneLine(*e); }) + "\n]";
    }
    return out + "}";
}

std::string JsonMembersByLine(const Json& object) {
    // The space after each line break lines the members up under the first one, just past the
    // opening brace.
    return "{" + Joined(object, ",\n ", [](auto it) { return Member(it.key(), it.value()); }) + "}";
}

Json PanelJson(std::string_view guid, const browser::PanelModel& panel) {
    using browser::ControlKind;
    Json controls = Json::array();
    for (const browser::Control* c : panel.VisibleControls()) {
        const bool picture = c->kind == ControlKind::Picture;
        // Only pictures from the collection carry a picture name; pictures from any other source
        // get null, and every picture gets an empty caption.
        const bool fromCollection = picture && c->pictureSource == browser::PictureSource::Collection;
        controls.push_back({{"name", c->name},
                            {"parent", c->parent},
                            {"caption", picture ? std::string() : c->ShownText()},
                            {"picture", fromCollection ? Json(c->picture) : Json(nullptr)},
                            {"left", c->left},
                            {"top", c->top},
                            {"width", c->width},
                            {"height", c->height}});
    }
    return {{"guid", guid}, {"controls", std::move(controls)}};
}

Json ComparisonJson(const browser::ItemComparison& comparison) {
    using Kind = browser::ComparisonRowKind;
    Json items = Json::array();
    for (const browser::ComparedItem& item : comparison.items)
        items.push_back({{"guid", item.guid}, {"name", item.name}, {"rarity", item.rarity}, {"place", item.place}});
    Json rows = Json::array();
    for (const browser::ComparisonRow& row : comparison.rows) {
        // Any kind other than Effect, Cost or CostSum is written as "price".
        const char* kind = row.kind == Kind::Effect    ? "effect"
                           : row.kind == Kind::Cost    ? "cost"
                           : row.kind == Kind::CostSum ? "costSum"
                                                       : "price";
        rows.push_back({{"caption", row.caption}, {"kind", kind}, {"values", row.values}, {"best", row.best}});
    }
    return {{"items", std::move(items)}, {"rows", std::move(rows)}};
}

}  // namespace orv::cli
