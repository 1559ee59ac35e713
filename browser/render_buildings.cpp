// The worded lines of buildings and residents.
#include <string>
#include <vector>

#include "base/program_text.h"
#include "base/utf.h"
#include "browser/detail/line_shapes.h"
#include "browser/detail/renderers.h"
#include "browser/detail/text_rules.h"

namespace orv::browser {

namespace {

// Get throws std::out_of_range for a name the panel lacks, so a misspelt name here stops the
// render.
void HideAll(RenderContext& c, std::initializer_list<const char*> names) {
    for (const char* name : names) c.panel.Hide(name);
}

// A benefit value counts only when it sorts at or after "0": an empty value, and one written
// with a sign in front, gives no block.
bool IsAbsent(const std::string& text) { return text < "0"; }

constexpr const char* kBenefitItems = "Values/PopulationUpgrade/InputBenefitModifier/Item";
constexpr const char* kConsumptionItems = "Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item";
constexpr const char* kConsumptionAmount = "Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item/AmountInPercent";

}  // namespace

// Without EffectTargets the line is hidden; otherwise the target names fill the sentence.
void ShowEffectTargets(RenderContext& c) {
    if (!c.Item().Has("Values/ItemEffect/EffectTargets")) {
        c.panel.Hide("EffectedTargets");
        return;
    }
    const std::string targets = c.NamesAt(c.Item(), "Values/ItemEffect/EffectTargets/Item");
    DrawTextLine(c, "EffectedTargets", FillIn(Tr("Panel", "Beeinflußt %1"), {targets}), 0, 6);
}

void ShowAdditionalOutput(RenderContext& c) {
    // All three controls of the block are hidden when the item gives no additional output.
    if (!c.Item().Has("Values/FactoryUpgrade/AdditionalOutput")) {
        HideAll(c, {"AdditionalProductsImage", "AdditionalProductsLabel", "AdditionalProducts"});
        return;
    }
    const std::string list = c.NamesAt(c.Item(), "Values/FactoryUpgrade/AdditionalOutput/Item/Product");
    DrawHeadedText(c, {"AdditionalProductsImage", "AdditionalProductsLabel", "AdditionalProducts", {}},
                   FillIn(Tr("Panel", "Produziert gelegentlich extra %1"), {list}), {24, 4, true});
}

void ShowInputBenefits(RenderContext& c) {
    // Every benefit control is hidden first, so blocks of a previously shown item cannot remain;
    // each block below shows only itself.
    HideAll(c, {"BenefitSupplyText", "BenefitMoneyImage", "BenefitMoneyLabel", "BenefitMoneyVal", "BenefitMoneyText",
                "BenefitHappinessImage", "BenefitHappinessLabel", "BenefitHappinessVal", "BenefitHappinessText"});
    const AssetReader item = c.Item();
    const std::size_t n = item.All(kBenefitItems).size();
    // No benefit items leave all of them hidden.
    if (n == 0) return;
    const std::string items(kBenefitItems);
    const std::string money = item.Text(items + "/AdditionalMoney");
    const std::string happiness = item.Text(items + "/AdditionalHappiness");
    // Every item is expected to name its product; the names stand for money and happiness alike.
    const std::string names = item.Has(items + "/Product") ? c.NameList(item.Texts(items + "/Product")) : "";
    // The supply sentence gets the names only when some item has AdditionalSupply; otherwise the
    // empty string counts as absent.
    const std::string supplyNames = item.Has(items + "/AdditionalSupply") ? names : "";
    // The sentences have no comma before the names: joining the names alone joins them alike.
    std::string list = DropLastCodePoints(names, 2);
    // Only with more than one benefit item does UndJoin rework the list.
    if (n > 1) list = UndJoin(list, 80);
    if (!IsAbsent(supplyNames)) {
        DrawTextLine(c, "BenefitSupplyText",
                     FillIn(Tr("Panel", "Wohnhäuser erhalten zusätzliche Einwohner durch %1"), {list}), 22, 6);
    }
    // A value that already starts with "+" or "-" sorts before "0", so it gives no block, as an
    // empty value does.
    if (!IsAbsent(money)) {
        // The sign is added here, since the value is read without one.
        c["BenefitMoneyVal"].caption = c.Shown("+" + money);
        c.panel.Show("BenefitMoneyVal");
        // Money and happiness share the same name list in their sentences.
        DrawHeadedText(c, {"BenefitMoneyImage", "BenefitMoneyLabel", "BenefitMoneyText", "BenefitMoneyVal"},
                       FillIn(Tr("Panel", "Einwohner erbringen zusätzliches Einkommen aus %1"), {list}), {22, 6, true});
    }
    if (!IsAbsent(happiness)) {
        c["BenefitHappinessVal"].caption = c.Shown("+" + happiness);
        c.panel.Show("BenefitHappinessVal");
        DrawHeadedText(
            c, {"BenefitHappinessImage", "BenefitHappinessLabel", "BenefitHappinessText", "BenefitHappinessVal"},
            FillIn(Tr("Panel", "Einwohner gewinnen zusätzliche Zufriedenheit durch %1"), {list}), {22, 6, true});
    }
}

void ShowGoodConsumption(RenderContext& c) {
    // Hidden first, so an item without consumption items shows none of these controls.
    HideAll(c, {"GoodConsumptionImage", "GoodConsumptionLabel", "GoodConsumption", "GoodConsumptionText"});
    const xml::NodeList items = c.Item().All(kConsumptionItems);
    // An upgrade without items has no amount to tell.
    if (items.empty()) return;
    std::vector<std::string> needs;
    std::string amount;
    // Each ProvidedNeed is collected, but `amount` keeps only the last AmountInPercent found, so
    // with several items the last one's percent is shown.
    for (const xml::Node& item : items) {
        if (const xml::Node need = item.SelectSingle("ProvidedNeed")) needs.push_back(need.Text());
        if (const xml::Node percent = item.SelectSingle("AmountInPercent")) amount = percent.Text();
    }
    std::string list = DropLastCodePoints(c.NameList(needs), 2);
    // Only with more than one item does UndJoin rework the list.
    if (items.size() > 1) list = UndJoin(list, 40);
    const std::int64_t a = ParseWholeNumber(amount, kConsumptionAmount);
    // A magnitude of 100 or more counts as supplied: 100 or -100 give the "supplied with" sentence
    // and the bonus caption with the amount control hidden; 50 gives "consume 50% less" with the
    // malus caption and "50%" shown.
    const bool supplied = a > 99 || a < -99;
    const std::string text = supplied ? FillIn(Tr("Panel", "Einwohner sind versorgt mit %1"), {list})
                                      : FillIn(Tr("Panel", "Einwohner verbrauchen %1% weniger %2"), {amount, list});
    SetOwnCaption(c["GoodConsumptionLabel"],
                  PanelCaption(supplied ? TrNoop("Panel", "Bedürfniss Bonus") : TrNoop("Panel", "Bedürfniss Malus")));
    c["GoodConsumption"].caption = c.Shown(amount + "%");
    c["GoodConsumption"].visible = !supplied;
    DrawHeadedText(c, {"GoodConsumptionImage", "GoodConsumptionLabel", "GoodConsumptionText", "GoodConsumption"}, text,
                   {26, 6, true});
}

void ShowElectricity(RenderContext& c) {
    // Without ProvideIndustrialization both controls are hidden and the line position is left as
    // it was.
    if (!c.Item().Has("Values/IndustrializableUpgrade/ProvideIndustrialization")) {
        HideAll(c, {"Electric", "ElectricImage"});
        return;
    }
    SetCaption(c, "Electric", Tr("Panel", "liefert Elekrizität"));
    Control& image = c["ElectricImage"];
    Control& label = c["Electric"];
    image.visible = label.visible = true;
    image.top = label.top = c.lineTop;
    // The line advances by a fixed 26 pixels whatever the label's height.
    c.lineTop += 26;
    image.left = c.lineLeft;
    // The label sits 10 pixels right of the image's width.
    label.left = c.lineLeft + image.width + 10;
}

}  // namespace orv::browser
