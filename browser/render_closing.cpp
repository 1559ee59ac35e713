// The closing blocks of the panel: expedition bonuses, description, crafting costs and price.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/program_text.h"
#include "base/text.h"
#include "base/utf.h"
#include "browser/detail/line_shapes.h"
#include "browser/detail/renderers.h"
#include "browser/detail/tables.h"
#include "browser/detail/text_rules.h"

namespace orv::browser {

namespace {

constexpr const char* kExpeditionItems = "Values/ExpeditionAttribute/ExpeditionAttributes/Item";
constexpr const char* kTradePrice = "Values/Item/TradePrice";
// The first row starts at 45, below the title placed at 10 with a height of 36.
constexpr int kCostRowTop = 45;
// A row's step is 52 at least: a 48-pixel picture and 4 pixels of gap.
constexpr int kCostRowStep = 52;

// The list entry of one expedition attribute, in German (its key) and as shown; nothing for an
// attribute outside the table.
std::optional<OwnCaption> ExpeditionEntry(std::string_view attribute, std::string_view amount) {
    // The first table entry for the attribute wins; with withAmount both key and shown text get a
    // space and the amount, so entry "X" with amount "5" gives "X 5".
    for (const ExpeditionWord& word : ExpeditionWords()) {
        if (word.attribute != attribute) continue;
        const std::string tail = word.withAmount ? " " + std::string(amount) : std::string();
        return OwnCaption{std::string(word.entry) + tail, Tr("Panel", word.entry) + tail};
    }
    return std::nullopt;
}

// The list's rows and their keys.
void FillExpeditionRows(const RenderContext& c, const xml::NodeList& items, Control& list) {
    for (const xml::Node& item : items) {
        const xml::Node amount = item.SelectSingle("Amount");
        const xml::Node attribute = item.SelectSingle("Attribute");
        // Items lacking Amount or Attribute are skipped, as are attributes outside the table, so
        // there can be fewer rows than items.
        if (!amount || !attribute) continue;
        if (const std::optional<OwnCaption> entry = ExpeditionEntry(attribute.Text(), amount.Text())) {
            // Key and row are pushed together, so rowKeys[i] always belongs to rows[i].
            list.rowKeys.push_back(c.Shown(entry->key));
            list.rows.push_back(c.Shown(entry->shown));
        }
    }
}

struct DescriptionParts {
    std::string head;  // the bold part, "" when there is none
    std::string body;
};

// A description may open with a bold name: "<b>Name</b>", a line break, then the text.
DescriptionParts SplitBoldHead(const std::string& text) {
    const std::size_t open = text.find("<b>");
    const std::size_t close = open == std::string::npos ? std::string::npos : text.find("</b>", open);
    // Without "<b>", or without "</b>" after it, the whole text is the body, uncut, and the head
    // stays empty.
    if (close == std::string::npos) return {{}, text};
    // 3 is the length of "<b>". For "<b>Ab</b>\r\nText", open is 0 and close is 5, giving head
    // "Ab"; rest is 9, then 11 after the CR LF, and the body is "Text".
    std::string head = text.substr(open + 3, close - open - 3);
    std::size_t rest = close + 4;
    // The character after the bold part (the line break, CR LF counted as one) goes too.
    if (text.compare(rest, 2, "\r\n") == 0) {
        rest += 2;
    } else if (rest < text.size()) {
        rest += CodePointSub(text.substr(rest), 0, 1).size();
    }
    // Text before "<b>" is dropped and the body is cut to 256 code points.
    return {std::move(head), CodePointSub(text.substr(rest), 0, 256)};
}

Control CostControl(std::string name, ControlKind kind, int left, int top, int width, int height) {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.parent = kProductListBox;
    // Every cost control is created visible, inside ProductListBox, in the cost box font.
    c.visible = true;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.font = FontRole::CostBox;
    return c;
}

Control CostLabel(std::string name, int left, int top, int width, std::string caption, HAlign align, bool wrap) {
    // Labels are 48 high, like the picture, and centred vertically against it.
    Control c = CostControl(std::move(name), ControlKind::Label, left, top, width, 48);
    c.caption = std::move(caption);
    c.align = align;
    c.verticalCenter = true;
    c.wordWrap = wrap;
    return c;
}

// One row of the crafting costs box at `y`; returns the row's step, longer by what a label
// grew to show its whole text.
int AddCostRow(RenderContext& c, std::size_t i, const dataset::CostProduct& product, int y) {
    const std::string index = std::to_string(i);
    Control picture = CostControl("ProductPIC" + index, ControlKind::Picture, 10, y, 48, 48);
    picture.stretch = true;
    const std::string& icon = product.icon;
    // Only an icon the image collection has gets a source; otherwise the picture keeps source None
    // and stays an empty 48 by 48 slot.
    if (c.images.Has(icon)) {
        picture.pictureSource = PictureSource::Collection;
        picture.picture = icon;
        picture.pictureWidth = picture.pictureHeight = 48;
    }
    c.panel.Create(std::move(picture));
    Control& name =
        c.panel.Create(CostLabel("ProductLAB_" + index, 68, y, 120, c.Shown(c.docs.GoodName(product.typ)), HAlign::Center, true));
    const int nameTaller = FitToText(c, name);
    Control& amount = c.panel.Create(
        CostLabel("ProductAmountLAB_" + index, 183, y, 30, c.Shown(product.amount), HAlign::Center, false));
    // If the name label grew by 16 pixels and the amount by none, the step is 68.
    return kCostRowStep + std::max(nameTaller, FitToText(c, amount));
}

}  // namespace

void ShowExpeditionAttributes(RenderContext& c) {
    Control& list = c["ExpeditionAttributes"];
    // Rows are cleared on each render, so a previous item's rows never carry over.
    list.rows.clear();
    list.rowKeys.clear();
    const xml::NodeList items = c.Item().All(kExpeditionItems);
    if (items.empty()) {
        c.panel.Hide("ExpeditionAttributesLabel");
        c.panel.Hide("ExpeditionAttributes");
        c.panel.Hide("Delimiter3");
        return;
    }
    FillExpeditionRows(c, items, list);
    const int k = static_cast<int>(list.rows.size());
    Control& delimiter = c["Delimiter3"];
    delimiter.visible = true;
    delimiter.top = c.lineTop + 8;
    delimiter.left = c.lineLeft - 15;
    Control& label = c["ExpeditionAttributesLabel"];
    label.visible = true;
    label.top = c.lineTop + 14;
    label.left = c.lineLeft;
    FitToText(c, label);
    c.lineTop = label.top + label.height + 4;
    list.visible = true;
    // Rows are 18 pixels high; an empty list keeps the height it was laid out with.
    list.height = k > 1 ? 18 * k + 2 : 20;
    list.top = c.lineTop;
    list.left = c.lineLeft;
    c.lineTop = list.top + list.height + 6;
}

void ShowDescription(RenderContext& c) {
    // Without a description nothing is placed and the line position is unchanged.
    if (!c.Item().Has("Values/Standard/InfoDescription")) return;
    const DescriptionParts parts = SplitBoldHead(c.TextLookup(c.Item().Text("Values/Standard/InfoDescription")));
    Control& delimiter = c["Delimiter2"];
    delimiter.visible = true;
    delimiter.top = c.lineTop + 4;
    delimiter.left = c.lineLeft - 15;
    // The delimiter is drawn 4 pixels below the line, and the line moves past it by its height
    // plus those 4.
    c.lineTop += delimiter.height + 4;
    if (!parts.head.empty()) {
        Control& head = c["LateinLabel"];
        head.caption = c.Shown(parts.head);
        head.visible = true;
        head.top = c.lineTop;
        head.left = c.lineLeft;
        FitToText(c, head);
        c.lineTop += head.height + 6;
    }
    Control& text = c["InfoDescription"];
    text.caption = c.Shown(parts.body);
    text.visible = true;
    text.top = c.lineTop + 4;
    FitWrapped(c, text, 275);
    c.lineTop += text.height + 6;
    text.left = c.lineLeft;
}

void ShowCraftingCosts(RenderContext& c) {
    const dataset::ShortItem* item = c.docs.FindShortItem(c.selection.guid);
    // The short item is copied into the selection, or cleared when none exists, so it outlives
    // this render.
    c.selection.shortItem = item ? std::optional(*item) : std::nullopt;
    const std::vector<dataset::CostProduct> products = item ? item->products : std::vector<dataset::CostProduct>();
    // The previous item's rows are removed before any are created and before the box is taken by
    // reference.
    c.panel.DestroyChildren(kProductListBox);
    {
        Control& box = c[kProductListBox];
        box.visible = true;
        box.top = c.lineTop;
        box.left = c.lineLeft;
    }
    Control title = CostControl("ProductBoxLabel", ControlKind::Label, 10, 10, 175, 36);
    title.caption = Tr("Panel", "Umwandlungskosten");
    title.verticalCenter = true;
    // The title is fitted through the reference that Create returns, before any row's Create can
    // move it.
    FitToText(c, c.panel.Create(std::move(title)));
    // The box is as high as its rows, so that it never needs to scroll.
    int y = kCostRowTop;
    for (std::size_t i = 0; i < products.size(); ++i) y += AddCostRow(c, i, products[i], y);
    Control& box = c[kProductListBox];  // taken again: creating controls moves them in memory
    // Two rows that did not grow give 45 + 52 + 52 = 149.
    box.height = y;
    c.lineTop += box.height + 10;
    c.lineLeft = box.left;
}

void ShowSellPrice(RenderContext& c) {
    if (!c.Item().Has(kTradePrice)) return;
    // Integer division truncates: a trade price of 1000 or 1003 gives 250.
    const std::int64_t price = ParseWholeNumber(c.Item().Text(kTradePrice), kTradePrice) / 4;
    Control& label = c["SellPriceLabel"];
    Control& value = c["Sellprice"];
    value.caption = orv::FormatThousands(price);
    label.visible = value.visible = true;
    label.left = c.lineLeft;
    label.top = c.lineTop;
    int taller = FitToText(c, label);
    // The value is placed 10 pixels right of the label's fitted width.
    value.left = c.lineLeft + label.width + 10;
    value.top = c.lineTop;
    taller = std::max(taller, FitToText(c, value));
    // The next line starts 24 pixels lower, plus the greater growth of the two labels.
    c.lineTop = value.top + 24 + taller;
}

}  // namespace orv::browser
