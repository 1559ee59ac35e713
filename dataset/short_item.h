#pragma once
// The short item list NPCShortItemAssets.xml: per craftable item the ready-made facts the
// browser shows (name, icon, place of use, region, crafting costs). The preparation writes it
// and the browser reads it, both through ShortItem, so that the two can never disagree on an
// attribute; the browser reads attributes by their names.
//
// The file, written line by line (UTF-8 without BOM, CR LF after every line, TAB indents):
//   <?xml version="1.0" encoding="UTF-8"?>
//   <Itemlist>
//   \t<Item GUID="…" Name="…" Icon="…" Allocation="…" Location="…" Buff="…">
//   \t\t<Product Typ="…" Amount="…" ICON="…"/>          one per crafting cost
//   \t</Item>
//   </Itemlist>
// Attribute values are XML-escaped.
#include <string>
#include <string_view>
#include <vector>

#include "xml/document.h"

namespace orv::dataset {

// One crafting cost: the good's German name, the amount and the good's icon ("Nothing" where
// the game gives none).
struct CostProduct {
    std::string typ;
    std::string amount;
    std::string icon;
    bool operator==(const CostProduct&) const = default;
};

struct ShortItem {
    std::string guid;
    std::string name;        // German, without typographic opening quotes
    std::string icon;        // icon name without folders and extension
    std::string allocation;  // the place of use, as the header shows it ("Handelskammer")
    std::string location;    // the region: "Moderate" or "Arctic"
    std::string buff;        // the granted buff's GUID; "" for none
    std::vector<CostProduct> products;
    bool operator==(const ShortItem&) const = default;
};

// An item's German name as the list writes it: without double quotation marks (the German
// „…“, the English “…” and plain "…" alike, so that no name keeps one mark of a pair alone),
// and with the lifting platform that the game misspells in some names spelt right.
std::string ListName(std::string name);

// The icon's name as the short list and the icon folder know it: the file name of a game path
// without folders ("/" or "\") and without the extension that starts at its last ".".
std::string IconName(std::string_view iconFilename);

// The file's lines, without line ends (see above).
std::vector<std::string> ShortItemListLines(const std::vector<ShortItem>& items);

// The items of a loaded short item list (its root `Itemlist`), in file order; attributes that
// an element lacks read as "". A null root gives no items.
std::vector<ShortItem> ReadShortItems(const xml::Node& root);

}  // namespace orv::dataset
