/*
 * Writes and reads the short item list. ShortItemListLines turns each ShortItem into an Item line,
 * one Product line per cost and a closing Item line, all between the XML declaration and the
 * Itemlist tags. ReadShortItems walks the root's Item children and takes each attribute by name
 * through ValueOf, so attribute order in the file does not matter. ListName and IconName shape
 * names and icons before they are stored.
 */
#include "dataset/short_item.h"

#include <string_view>

#include "base/text.h"

namespace orv::dataset {

namespace {

constexpr const char* kItemElement = "Item";
constexpr const char* kProductElement = "Product";

// Only the value is escaped; every name passed here is a fixed attribute name.
std::string Attribute(std::string_view name, std::string_view value) {
    return std::string(name) + "=\"" + XmlEscape(value) + "\"";
}

// All six attributes are always written, in this order; an empty field becomes an empty attribute,
// such as Buff="" for no buff.
std::string ItemLine(const ShortItem& item) {
    return "\t<Item " + Attribute("GUID", item.guid) + " " + Attribute("Name", item.name) + " " +
           Attribute("Icon", item.icon) + " " + Attribute("Allocation", item.allocation) + " " +
           Attribute("Location", item.location) + " " + Attribute("Buff", item.buff) + ">";
}

// Self-closing, so no closing Product line follows.
std::string ProductLine(const CostProduct& product) {
    return "\t\t<Product " + Attribute("Typ", product.typ) + " " + Attribute("Amount", product.amount) + " " +
           Attribute("ICON", product.icon) + "/>";
}

// The value of the attribute `name`; "" when the element has none.
std::string ValueOf(const xml::Node& element, std::string_view name) {
    // Linear scan; when a name repeats, the first match wins.
    for (std::size_t i = 0; i < element.AttributeCount(); ++i)
        if (element.AttributeName(i) == name) return element.AttributeValue(i);
    return {};
}

CostProduct ReadProduct(const xml::Node& element) {
    return {ValueOf(element, "Typ"), ValueOf(element, "Amount"), ValueOf(element, "ICON")};
}

// Children other than Product are ignored.
ShortItem ReadItem(const xml::Node& element) {
    ShortItem item{ValueOf(element, "GUID"),
                   ValueOf(element, "Name"),
                   ValueOf(element, "Icon"),
                   ValueOf(element, "Allocation"),
                   ValueOf(element, "Location"),
                   ValueOf(element, "Buff"),
                   {}};
    for (const xml::Node& child : element.Children())
        if (child.Name() == kProductElement) item.products.push_back(ReadProduct(child));
    return item;
}

}  // namespace

std::string ListName(std::string name) {
    // Each mark is removed in turn.
    for (const char* mark : {"\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x9E", "\""})  // “ ” „ "
        name = ReplaceAll(name, mark, "");
    return ReplaceAllIgnoreCase(name, "Hebeh\xC3\xBCne", "Hebeb\xC3\xBChne");
}

std::string IconName(std::string_view iconFilename) {
    // Folders are cut before the dot is sought: "a\\b.c\\icon.v2.png" gives "icon.v2", and a name
    // without a dot stays whole.
    const size_t slash = iconFilename.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? iconFilename : iconFilename.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

std::vector<std::string> ShortItemListLines(const std::vector<ShortItem>& items) {
    std::vector<std::string> lines{R"(<?xml version="1.0" encoding="UTF-8"?>)", "<Itemlist>"};
    for (const ShortItem& item : items) {
        lines.push_back(ItemLine(item));
        for (const CostProduct& product : item.products) lines.push_back(ProductLine(product));
        lines.push_back("\t</Item>");
    }
    lines.push_back("</Itemlist>");
    return lines;
}

std::vector<ShortItem> ReadShortItems(const xml::Node& root) {
    std::vector<ShortItem> items;
    // A null root gives an empty list.
    if (!root) return items;
    for (const xml::Node& element : root.Children())
        if (element.Name() == kItemElement) items.push_back(ReadItem(element));
    return items;
}

}  // namespace orv::dataset
