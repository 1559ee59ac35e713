/*
 * Builds a side-by-side table of two or three items and renders it as Markdown. CompareItems
 * checks the GUID choice and takes each item's effects from the query's facts. It takes the
 * crafting costs and sale price from a freshly drawn panel, and gathers everything into rows
 * matched by kind and key. Once all items are in, each effect, sum and price row gets its best
 * items through Best with a score suited to that row; cost rows get none.
 */
#include "browser/item_comparison.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>

#include "base/error.h"
#include "base/program_text.h"
#include "base/text.h"
#include "browser/browser.h"
#include "browser/effect_values.h"
#include "browser/item_lines.h"
#include "browser/listed_panels.h"

namespace orv::browser {

namespace {

// Panel controls whose name starts with this prefix hold crafting-cost lines.
constexpr std::string_view kCostAmount = "ProductAmountLAB_";
constexpr std::string_view kSumKey = "cost sum";
constexpr std::string_view kPriceKey = "Sellprice";

// What the item's panel shows beyond its facts: the crafting costs as lines (key, good, amount)
// and the sale price ("" without one).
struct PanelCosts {
    std::vector<ItemLine> costs;
    std::string price;
};

// The panel drawn as the facts were.
PanelCosts CostsOfPanel(const Documents& docs, const std::string& guid) {
    // The panel is drawn against a default FixedImageSource, where every image name exists at 128
    // × 128. The drawn panel belongs to drawer, so the lines and the price are moved or copied
    // into out before drawer is destroyed.
    const FixedImageSource images;
    PanelDrawer drawer(docs, images);
    const PanelModel& panel = drawer.Draw(guid);
    PanelCosts out;
    for (ItemLine& line : LinesOfPanel(panel))
        if (std::string_view(line.control).starts_with(kCostAmount)) out.costs.push_back(std::move(line));
    const Control& price = panel.Get("Sellprice");
    // A hidden price control yields "", the same as an item without a price.
    if (price.visible) out.price = Trim(price.caption);
    return out;
}

ComparisonRow EmptyRow(ComparisonRowKind kind, std::string key, std::string caption, std::size_t items) {
    return {kind, std::move(key), std::move(caption), std::vector<std::string>(items), {}};
}

// The row of `key`, made at the end of `rows` when no row has it yet.
ComparisonRow& RowOf(std::vector<ComparisonRow>& rows, ComparisonRowKind kind, const std::string& key,
                     const std::string& caption, std::size_t items) {
    // The search is linear. The first item that has a key fixes the row's caption and its place
    // among the rows.
    for (ComparisonRow& row : rows)
        if (row.kind == kind && row.key == key) return row;
    rows.push_back(EmptyRow(kind, key, caption, items));
    return rows.back();
}

// The items whose value scores highest: none where fewer than two values score, or where all
// that score score the same.
std::vector<std::size_t> Best(const std::vector<std::string>& values,
                              const std::function<std::optional<double>(const std::string&)>& score) {
    // Example for an effect row: values "+10%", "" and "+25%" score 10, none and 25, giving {2}.
    // Values "5" and "5" score the same and give none. Equal highest scores are all returned.
    std::vector<std::optional<double>> scores;
    for (const std::string& value : values) scores.push_back(value.empty() ? std::nullopt : score(value));
    std::optional<double> low, high;
    std::size_t scored = 0;
    for (const std::optional<double>& s : scores) {
        if (!s) continue;
        ++scored;
        low = low ? std::min(*low, *s) : *s;
        high = high ? std::max(*high, *s) : *s;
    }
    std::vector<std::size_t> best;
    if (scored < 2 || *low == *high) return best;
    for (std::size_t i = 0; i < scores.size(); ++i)
        if (scores[i] == high) best.push_back(i);
    return best;
}

// The amounts added up, written as the price is; "" for an item without costs, which has no
// sum to weigh. An amount that is no number leaves the sum unknown.
std::string CostSum(const std::vector<ItemLine>& costs) {
    // Example: amounts "250" and "1000" add up to 1250, which is rounded to a whole number before
    // formatting.
    if (costs.empty()) return {};
    double sum = 0;
    for (const ItemLine& line : costs) {
        const std::optional<double> amount = ShownNumber(line.value);
        if (!amount) return {};
        sum += *amount;
    }
    return FormatThousands(std::llround(sum));
}

std::string EscapedCell(std::string_view text) { return ReplaceAll(ReplaceAll(text, "|", "\\|"), "\n", "<br>"); }

std::string MarkdownLine(const std::vector<std::string>& cells) {
    std::string line = "|";
    for (const std::string& cell : cells) line += " " + cell + " |";
    return line + "\n";
}

}  // namespace

std::string ChoiceProblem(const std::vector<std::string>& guids) {
    // The count is checked before duplicates, so five GUIDs with repeats report the count. A
    // repeat is reported by the first GUID that already appears earlier in the list.
    if (guids.size() < kFewestCompared || guids.size() > kMostCompared)
        return FillIn(Tr("Comparison", "Verglichen werden zwei oder drei Items, nicht %1."),
                      {std::to_string(guids.size())});
    for (auto it = guids.begin(); it != guids.end(); ++it)
        if (std::find(guids.begin(), it, *it) != it)
            return FillIn(Tr("Comparison", "Das Item %1 ist zweimal genannt."), {*it});
    return {};
}

ItemComparison CompareItems(const Documents& docs, const ItemQuery& query, const std::vector<std::string>& guids) {
    // All GUIDs are checked before any panel is drawn, so a bad choice fails before any work is
    // done.
    if (const std::string problem = ChoiceProblem(guids); !problem.empty()) Fail(kComparisonError, problem);
    for (const std::string& guid : guids)
        if (!query.Find(guid)) Fail(kComparisonError, UnknownItemMessage(guid));
    const std::size_t n = guids.size();
    ItemComparison table;
    std::vector<ComparisonRow> effects, costs;
    ComparisonRow sum =
        EmptyRow(ComparisonRowKind::CostSum, std::string(kSumKey), Tr("Comparison", "Kosten gesamt"), n);
    ComparisonRow price = EmptyRow(ComparisonRowKind::Price, std::string(kPriceKey), Tr("Panel", "Verkaufspreis"), n);
    for (std::size_t i = 0; i < n; ++i) {
        const ItemFacts& f = *query.Find(guids[i]);
        table.items.push_back({f.guid, f.icon, f.name, f.shownRarity, f.shownPlace});
        for (std::size_t e = 0; e < f.effects.size(); ++e) {
            const std::string& value = f.effectValues[e];
            // An effect without a value gets the check-mark cell. ShownNumber reads no number from
            // it, so that cell never counts as best.
            RowOf(effects, ComparisonRowKind::Effect, f.effects[e], f.shownEffects[e], n).values[i] =
                value.empty() ? kEffectWithoutValue : value;
        }
        const PanelCosts panel = CostsOfPanel(docs, guids[i]);
        for (const ItemLine& line : panel.costs)
            RowOf(costs, ComparisonRowKind::Cost, line.key, FillIn(Tr("Comparison", "Kosten: %1"), {line.caption}), n)
                .values[i] = line.value;
        sum.values[i] = CostSum(panel.costs);
        price.values[i] = panel.price;
    }
    for (ComparisonRow& row : effects)
        row.best = Best(row.values, [&row](const std::string& v) { return EffectGain(row.key, v); });
    // The sum scores as its negated amount, so the cheapest item wins. The price keeps its sign,
    // so the highest price wins.
    sum.best = Best(sum.values, [](const std::string& v) {
        const std::optional<double> amount = ShownNumber(v);
        return amount ? std::optional<double>(-*amount) : std::nullopt;
    });
    price.best = Best(price.values, [](const std::string& v) { return ShownNumber(v); });
    // The rows end up as effects, then cost goods, then the sum and price rows. The sum and price
    // rows are always present, even when every cell is empty.
    table.rows = std::move(effects);
    table.rows.insert(table.rows.end(), costs.begin(), costs.end());
    table.rows.push_back(std::move(sum));
    table.rows.push_back(std::move(price));
    return table;
}

std::string ComparisonMarkdown(const ItemComparison& comparison) {
    // The header's first cell stays empty above the caption column. Every line has one cell more
    // than there are items.
    std::vector<std::string> header{""}, rule{"---"};
    for (const ComparedItem& item : comparison.items) {
        header.push_back(EscapedCell(item.name));
        rule.push_back("---");
    }
    std::string md = MarkdownLine(header) + MarkdownLine(rule);
    for (const ComparisonRow& row : comparison.rows) {
        std::vector<std::string> cells{EscapedCell(row.caption)};
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            const bool best = std::find(row.best.begin(), row.best.end(), i) != row.best.end();
            const std::string cell = EscapedCell(row.values[i]);
            // Escaping happens before bolding, so a best value becomes "**text**" with any "|" in
            // it already escaped.
            cells.push_back(best ? "**" + cell + "**" : cell);
        }
        md += MarkdownLine(cells);
    }
    return md;
}

}  // namespace orv::browser
