// The further lines: every effect of the item and of its buff that the fixed lines do not show,
// the fields of the item's action, and the item's facts. Their controls are made when a line
// first needs them, named after the element they show, and hidden with all others at every
// refresh; so a line keeps its name from item to item and from one data set to the next.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/program_text.h"
#include "base/text.h"
#include "browser/detail/effect_rows.h"
#include "browser/detail/line_shapes.h"
#include "browser/detail/panel_layout.h"
#include "browser/detail/renderers.h"
#include "browser/detail/text_rules.h"
#include "browser/effect_table.h"

namespace orv::browser {

namespace {

constexpr int kValueStep = 26;
// A row of a list below a caption: two goods' icons, then the text.
constexpr int kPairIconGap = 4;
constexpr int kPairTextGap = 10;
constexpr int kMaxDepth = 8;

// Whose effects a walk draws: the item's or its buff's.
struct Source {
    EffectOwner owner;
    xml::Node asset;
};

Control& Ensure(RenderContext& c, Control made) {
    if (c.panel.Find(made.name) != nullptr) return c.panel.Get(made.name);
    return c.panel.Create(std::move(made));
}

// The head of a line: its icon and its caption.
void EnsureHead(RenderContext& c, const std::string& stem, const OwnCaption& caption, std::string_view drawing) {
    Ensure(c, LineIcon(stem + "Image", std::string(drawing)));
    SetOwnCaption(Ensure(c, LineCaption(stem + "Label")), caption);
}

// A row's caption; for a row that stands for every child of its block, followed by the child's.
OwnCaption RowCaption(const EffectRow& row, std::string_view child = {}) {
    if (child.empty()) return PanelCaption(row.caption);
    return {std::string(row.caption) + ": " + GenericCaption(child),
            Tr("Panel", row.caption) + ": " + ShownGenericCaption(child)};
}

OwnCaption GenericLineCaption(std::string_view element) {
    return {GenericCaption(element), ShownGenericCaption(element)};
}

std::string NameOf(const RenderContext& c, const std::string& guid) {
    const std::optional<std::string> text = c.docs.FindText(guid);
    return text ? c.Shown(*text) : guid;
}

// "A", "A und B", "A, B und C".
std::string JoinNames(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    std::string head;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) head += (i > 0 ? ", " : "") + names[i];
    if (names.size() == 1) return names.back();
    return FillIn(Tr("Panel", "%1 und %2"), {head, names.back()});
}

bool IsDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// A text that the data means as a number: an optional sign, digits, at most one decimal point.
bool IsNumber(std::string_view s) {
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    const std::size_t point = s.find('.');
    if (point == std::string_view::npos) return IsDigits(s);
    return IsDigits(s.substr(0, point)) && IsDigits(s.substr(point + 1));
}

bool IsZero(std::string_view s) { return IsNumber(s) && s.find_first_of("123456789") == std::string_view::npos; }

std::string ChildText(const xml::Node& element, std::string_view child) {
    const xml::Node n = element.SelectSingle(child);
    return n ? n.Text() : std::string();
}

bool IsLeaf(const xml::Node& element) { return element.Children().empty(); }

// A number the value lines read: the element's `Value` or its own text, and whether it is a
// percentage. Nothing for an element that holds no number.
struct Number {
    std::string text;
    bool percent;
};
std::optional<Number> NumberOf(const xml::Node& element) {
    if (const xml::Node value = element.SelectSingle("Value")) {
        return Number{value.Text(), ChildText(element, "Percental") == "1"};
    }
    if (!IsLeaf(element)) return std::nullopt;
    const std::string name = element.Name();
    return Number{element.Text(), name.ends_with("Percent")};
}

// The value a row shows, or nothing when the element changes nothing (no number, or zero).
// A value that the form cannot read stays as the data writes it: a further line never stops
// the panel.
std::optional<std::string> RowValue(RowForm form, const xml::Node& element) {
    const std::optional<Number> n = NumberOf(element);
    if (!n || n->text.empty() || IsZero(n->text)) return std::nullopt;
    if (!IsNumber(n->text)) return n->text;
    // The game writes decimals with a point; the panel the program's language's way.
    const std::string local = LocalDecimal(n->text);
    try {
        switch (form) {
        case RowForm::Number: return SignRule(local + (n->percent ? "%" : ""));
        case RowForm::Percent: return SignRule(local + "%");
        case RowForm::Incident: return IncidentRule(n->text);
        case RowForm::Plain: return local;
        case RowForm::MinusPercent: return MinusPercentText(local);
        case RowForm::TradePrice: return TradePriceText(n->text);
        }
    } catch (const std::exception&) {
        return local;
    }
    return local;
}

// The element's own GUID, or every GUID below it in document order: a number below it counts
// as a GUID when it has a text (a duration or an amount beside the GUIDs has none).
std::vector<std::string> GuidsBelow(const RenderContext& c, const xml::Node& element) {
    if (IsLeaf(element))
        return IsDigits(element.Text()) ? std::vector<std::string>{element.Text()} : std::vector<std::string>{};
    std::vector<std::string> guids;
    for (const xml::Node& leaf : element.Select(".//*[not(*)]"))
        if (IsDigits(leaf.Text()) && c.docs.FindText(leaf.Text())) guids.push_back(leaf.Text());
    return guids;
}

void DrawValueRow(RenderContext& c, const std::string& stem, const OwnCaption& caption, std::string_view drawing,
                  const std::string& value) {
    EnsureHead(c, stem, caption, drawing);
    Ensure(c, LineValue(stem));
    DrawValueLine(c, ValueLineControls::Of(stem), value, kValueStep);
}

// Icon and caption alone on a row; LineTop moves down by `step` (and by the caption's growth).
void DrawHead(RenderContext& c, const std::string& stem, const OwnCaption& caption, std::string_view drawing,
              int step) {
    EnsureHead(c, stem, caption, drawing);
    Control& image = c[stem + "Image"];
    Control& label = c[stem + "Label"];
    image.visible = label.visible = true;
    image.top = label.top = c.lineTop;
    image.left = c.lineLeft;
    label.left = c.lineLeft + image.width + 10;
    c.lineTop += step + FitToText(c, label);
}

void DrawTextRow(RenderContext& c, const std::string& stem, const OwnCaption& caption, std::string_view drawing,
                 const std::string& text, const std::optional<std::string>& value = std::nullopt) {
    EnsureHead(c, stem, caption, drawing);
    Ensure(c, LineText(stem + "Text"));
    HeadedTextControls controls{stem + "Image", stem + "Label", stem + "Text", std::nullopt};
    if (value) {
        Control& v = Ensure(c, LineValue(stem));
        v.caption = *value;
        v.visible = true;
        controls.value = stem;
    }
    DrawHeadedText(c, controls, text, {24, 4, true});
}

// A good's icon at the start of a list row, when the collection has it; the row's text moves up
// to the icons that show. Returns the width the icon takes.
int PlaceRowIcon(RenderContext& c, const std::string& name, const std::string& guid, int left) {
    Control& icon = Ensure(c, LineIcon(name, {}));
    const std::string entry = c.docs.ProductIcon(guid);
    icon.visible = !entry.empty() && c.images.Has(entry);
    if (!icon.visible) return 0;
    SetCollectionPicture(c, name, entry, kLineIconSize, kLineIconSize);
    icon.top = c.lineTop;
    icon.left = left;
    return kLineIconSize + kPairIconGap;
}

// One row per list entry under the head: the goods' icons, then "first → second".
void DrawPairRows(RenderContext& c, const EffectRow& row, const std::string& stem, const xml::Node& element) {
    DrawHead(c, stem, RowCaption(row), row.drawing, 24);
    int i = 0;
    for (const xml::Node& entry : element.Children()) {
        const std::string from = ChildText(entry, row.first), to = ChildText(entry, row.second);
        if (from.empty() && to.empty()) continue;
        const std::string n = std::to_string(i++);
        int icons = PlaceRowIcon(c, stem + "From" + n, from, c.lineLeft);
        icons += PlaceRowIcon(c, stem + "To" + n, to, c.lineLeft + icons);
        const int textLeft = icons > 0 ? icons - kPairIconGap + kPairTextGap : 0;
        Control& text = Ensure(c, LineText(stem + "Pair" + n));
        text.caption = NameOf(c, from) + " \xE2\x86\x92 " + NameOf(c, to);  // →
        FitWrapped(c, text, kTextWidth - textLeft);
        text.visible = true;
        text.top = c.lineTop + (icons > 0 ? 2 : 0);
        text.left = c.lineLeft + textLeft;
        c.lineTop += std::max(icons > 0 ? kLineIconSize : 0, text.height + 2) + 2;
    }
    c.lineTop += 2;
}

// The goods a reward pool may give, pools inside it resolved (as deep as the game nests them).
void PoolGoods(const RenderContext& c, const std::string& pool, int depth, std::vector<std::string>& out) {
    const xml::Node asset = depth < 4 ? c.docs.FindAsset(pool) : xml::Node();
    if (!asset) {
        out.push_back(NameOf(c, pool));
        return;
    }
    for (const xml::Node& link : asset.Select("Values/RewardPool/ItemsPool/Item/ItemLink")) {
        const std::string guid = link.Text();
        const xml::Node inner = c.docs.FindAsset(guid);
        if (inner && inner.Has("Values/RewardPool")) {
            PoolGoods(c, guid, depth + 1, out);
        } else {
            const std::string name = NameOf(c, guid);
            if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
        }
    }
}

void DrawTradeGoods(RenderContext& c, const EffectRow& row, const std::string& stem, const xml::Node& block) {
    const std::string chance = ChildText(block, "GenProbability");
    const std::string pool = ChildText(block, "GenPool");
    if (pool.empty() && (chance.empty() || IsZero(chance))) return;
    std::vector<std::string> goods;
    if (!pool.empty()) PoolGoods(c, pool, 0, goods);
    const std::optional<std::string> value =
        chance.empty() ? std::nullopt : std::optional<std::string>(LocalDecimal(chance) + "%");
    DrawTextRow(c, stem, RowCaption(row), row.drawing,
                goods.empty() ? std::string() : FillIn(Tr("Panel", "Chance auf %1"), {JoinNames(goods)}), value);
}

// A text for a GUID, a number or a keyword as the generic line shows it.
std::string GenericValue(const RenderContext& c, const std::string& t) {
    if (IsDigits(t) && c.docs.FindText(t)) return NameOf(c, t);
    return IsNumber(t) ? LocalDecimal(t) : t;
}

// Every text below `node`, each named by the elements that lead to it from the effect's element
// ("Warship Factor: 0,5"); list entries and `Value` wrappers add no word. The game nests a few
// levels at most; deeper data is not followed.
void LeafTexts(const RenderContext& c, const xml::Node& node, const std::string& words, int depth,
               std::vector<std::string>& parts) {
    if (depth > kMaxDepth) return;
    for (const xml::Node& child : node.Children()) {
        const std::string name = child.Name();
        const bool silent = name == "Item" || name == "Value";
        const std::string w = silent          ? words
                              : words.empty() ? ShownGenericCaption(name)
                                              : words + " " + ShownGenericCaption(name);
        if (!IsLeaf(child)) {
            LeafTexts(c, child, w, depth + 1, parts);
        } else if (const std::string t = child.Text(); !t.empty()) {
            parts.push_back(w.empty() ? GenericValue(c, t) : w + ": " + GenericValue(c, t));
        }
    }
}

// The generic line: a number on a value line, a name or anything else below the caption.
void DrawGeneric(RenderContext& c, const std::string& stem, const OwnCaption& caption, const xml::Node& element) {
    if (IsLeaf(element)) {
        const std::string t = element.Text();
        if (t.empty()) return;
        if (IsDigits(t) && c.docs.FindText(t)) return DrawTextRow(c, stem, caption, kGenericDrawing, NameOf(c, t));
        // A long number is a GUID without a German text: shown as it is, without a sign.
        if (IsDigits(t) && t.size() >= 5) return DrawTextRow(c, stem, caption, kGenericDrawing, t);
        if (const auto value = RowValue(RowForm::Number, element))
            return DrawValueRow(c, stem, caption, kGenericDrawing, *value);
        if (!IsNumber(t)) DrawTextRow(c, stem, caption, kGenericDrawing, t);
        return;
    }
    if (element.Has("Value")) {
        if (const auto value = RowValue(RowForm::Number, element))
            DrawValueRow(c, stem, caption, kGenericDrawing, *value);
        return;
    }
    // A structure: each text below it, named by the elements that lead to it.
    std::vector<std::string> parts;
    LeafTexts(c, element, {}, 0, parts);
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
    if (!text.empty()) DrawTextRow(c, stem, caption, kGenericDrawing, text);
}

std::vector<xml::Node> NamedSiblings(const xml::Node& block, const std::string& element) {
    std::vector<xml::Node> same;
    for (const xml::Node& child : block.Children())
        if (child.Name() == element) same.push_back(child);
    return same;
}

// One further row for `element` of `block` (all its siblings of the same name at once).
void DrawRow(RenderContext& c, const EffectRow& row, const std::string& stem, const xml::Node& block,
             const xml::Node& element) {
    const std::string name = element.Name();
    switch (row.shape) {
    case RowShape::Value:
        if (row.element == "*") {
            const OwnCaption caption = RowCaption(row, name);
            if (NumberOf(element)) {
                if (const auto value = RowValue(row.form, element)) DrawValueRow(c, stem, caption, row.drawing, *value);
            } else {
                DrawGeneric(c, stem, caption, element);
            }
        } else if (const auto value = RowValue(row.form, element)) {
            DrawValueRow(c, stem, RowCaption(row), row.drawing, *value);
        }
        return;
    case RowShape::Flag: {
        const std::optional<Number> n = NumberOf(element);
        if (n && !n->text.empty() && !IsZero(n->text)) DrawHead(c, stem, RowCaption(row), row.drawing, kValueStep);
        return;
    }
    case RowShape::Names: {
        std::vector<std::string> names;
        for (const xml::Node& same : NamedSiblings(block, name))
            for (const std::string& guid : GuidsBelow(c, same)) names.push_back(NameOf(c, guid));
        if (!names.empty()) DrawTextRow(c, stem, RowCaption(row), row.drawing, JoinNames(names));
        return;
    }
    case RowShape::Word: {
        const std::string keyword = element.Text();
        if (keyword.empty()) return;
        DrawTextRow(c, stem, RowCaption(row), row.drawing, row.word ? row.word(keyword) : keyword);
        return;
    }
    case RowShape::Pairs:
        if (!element.Children().empty()) DrawPairRows(c, row, stem, element);
        return;
    case RowShape::TradeGoods: DrawTradeGoods(c, row, stem, block); return;
    }
}

std::string GuidOf(const xml::Node& asset) {
    const xml::Node guid = asset.SelectSingle("Values/Standard/GUID");
    return guid ? guid.Text() : std::string();
}

// Draws one element (once for all its siblings of the same name, and once for a block that one
// row shows whole).
void DrawEffect(RenderContext& c, const Source& s, const xml::Node& block, const xml::Node& element,
                std::vector<std::string>& done) {
    const std::string blockName = block.Name(), name = element.Name();
    const EffectRow* row = FurtherRowOf(s.owner, blockName, name);
    const std::string key = blockName + "/" + (row && row->element.empty() ? "" : name);
    if (std::find(done.begin(), done.end(), key) != done.end()) return;
    done.push_back(key);
    const std::string stem = FurtherLineStem(s.owner, blockName, name);
    switch (CoverageOf(s.owner, blockName, name)) {
    case Coverage::FixedLine:
    case Coverage::NotAnEffect: return;
    case Coverage::FurtherLine: DrawRow(c, *row, stem, block, element); return;
    case Coverage::Generic:
        c.generic.push_back(GuidOf(s.asset) + ": Values/" + key);
        DrawGeneric(c, stem, GenericLineCaption(name), element);
        return;
    }
}

// Every child of every block whose name ends in "Upgrade", in the asset's order.
void DrawUpgradeEffects(RenderContext& c, const Source& s) {
    if (!s.asset) return;
    std::vector<std::string> done;
    for (const xml::Node& block : s.asset.Select("Values/*")) {
        if (!IsUpgradeBlock(block.Name())) continue;
        for (const xml::Node& element : block.Children()) DrawEffect(c, s, block, element, done);
    }
}

}  // namespace

void ShowFurtherEffects(RenderContext& c) { DrawUpgradeEffects(c, {EffectOwner::Item, c.selection.asset}); }

void ShowFurtherActionEffects(RenderContext& c) {
    if (!c.action.hasItemAction) return;
    const Source item{EffectOwner::Item, c.selection.asset};
    std::vector<std::string> done;
    if (const xml::Node action = c.selection.asset.SelectSingle("Values/ItemAction"))
        for (const xml::Node& field : action.Children()) DrawEffect(c, item, action, field, done);
    DrawUpgradeEffects(c, {EffectOwner::Buff, c.buff});
}

void ShowItemFacts(RenderContext& c) {
    const xml::Node& item = c.selection.asset;
    if (!item) return;
    for (const EffectRow& row : ItemFactRows()) {
        const std::string path = "Values/" + std::string(row.block);
        const xml::Node block = item.SelectSingle(path);
        const xml::Node element = block ? block.SelectSingle(std::string(row.element)) : xml::Node();
        if (element) DrawRow(c, row, FurtherLineStem(EffectOwner::Item, row.block, row.element), block, element);
    }
}

}  // namespace orv::browser
