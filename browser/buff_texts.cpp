// The buff's worded lines: extra products, diving-bell chances, fixed explanations, a
// treasure map, a seed bed, charges and consumption.
#include <algorithm>
#include <string>
#include <vector>

#include "base/program_text.h"
#include "base/utf.h"
#include "browser/detail/buff_lines.h"
#include "browser/detail/line_shapes.h"
#include "browser/detail/tables.h"
#include "browser/detail/text_rules.h"
#include "browser/item_action_state.h"

namespace orv::browser {

namespace {

constexpr const char* kConsumptionItems = "Values/ResidenceUpgrade/GoodConsumptionUpgrade/Item";

// Text GUIDs of the fixed explanations.
constexpr const char* kMoraleDamageText = "21586";
constexpr const char* kHappinessIgnoresMoraleText = "20326";
constexpr const char* kSeedBedCaption = "22398";
constexpr const char* kSeedBedText = "22399";

// Builds the control names from one base: "Seed" gives SeedImage, SeedLabel and Seed, with the
// fourth, the value control, left empty.
HeadedTextControls Headed(const std::string& base) { return {base + "Image", base + "Label", base, {}}; }

void HideAll(RenderContext& c, std::initializer_list<const char*> names) {
    for (const char* name : names) c.panel.Hide(name);
}

// Both flags share one fixed sentence and differ only in their action mark and controls. Nothing
// is drawn unless the action state marks the line present.
void DrawFlag(RenderContext& c, BuffLine mark, const char* base) {
    if (!c.action.Present(mark)) return;
    DrawHeadedText(c, Headed(base),
                   Tr("Panel", "Verhindert, dass Schiffe angegriffen werden können oder selbst angreifen."),
                   {24, 4, true});
}

// The morale lines keep their text label at its laid-out size.
void DrawMoraleLine(RenderContext& c, BuffLine mark, const char* base, const char* textGuid) {
    if (!c.action.Present(mark)) return;
    DrawHeadedText(c, Headed(base), c.TextLookup(textGuid), {20, 4, false});
}

// A label of the treasure map: at LineTop, 275 wide, 26 pixels to the next, and as much
// further as its text needs more than one line.
void DrawTreasureText(RenderContext& c, const char* name, const std::string& text) {
    // The label's top is set before FitWrapped and its left after it. Then lineTop moves down 26
    // plus any height beyond one line: a wrapped height of 32 with a one-line height of 16
    // advances it by 42.
    Control& label = c[name];
    label.caption = c.Shown(text);
    label.visible = true;
    label.top = c.lineTop;
    FitWrapped(c, label, 275);
    label.left = c.lineLeft;
    // Measuring an empty text at the same width and font gives the height of a single line, the
    // baseline for the extra height.
    const int oneLine = c.measure.WrappedHeight("", 275, label.font);
    c.lineTop = label.top + 26 + std::max(0, label.height - oneLine);
}

}  // namespace

void DrawBuffExtraProducts(RenderContext& c) {
    if (!c.action.Present(BuffLine::AdditionalProducts)) {
        // This also removes the item's own extra-products line.
        HideAll(c, {"AdditionalProductsImage", "AdditionalProductsLabel", "AdditionalProducts"});
        return;
    }
    // Collects the names of every product listed under the buff's additional output into one text,
    // which goes in at %1.
    const std::string list = c.NamesAt(c.Buff(), "Values/FactoryUpgrade/AdditionalOutput/Item/Product");
    DrawHeadedText(c, {"AdditionalProductsImage", "AdditionalProductsLabel", "AdditionalProducts", {}},
                   FillIn(Tr("Panel", "Produziert gelegentlich extra %1"), {list}), {24, 4, true});
}

void DrawBuffRarityChances(RenderContext& c) {
    if (!c.action.Present(BuffLine::BuffRarityWeight)) return;
    const std::string base = "Values/DivingBellUpgrade/RarityWeightUpgrade";
    const AssetReader buff = c.Buff();
    // Each tier counts only if its element is present. The three flags pick the sentence, and with
    // none of them present nothing is drawn.
    const bool rare = buff.Has(base + "/Rare"), epic = buff.Has(base + "/Epic");
    const bool legendary = buff.Has(base + "/Legendary");
    // A weight without any tier has nothing to say (and nothing of an earlier item is kept).
    if (!rare && !epic && !legendary) return;
    DrawHeadedText(c, Headed("BuffRarityWeight"), RarityChanceSentence(rare, epic, legendary), {24, 4, true});
}

void DrawBuffFindChances(RenderContext& c) {
    if (!c.action.Present(BuffLine::BuffAllocationTyp)) return;
    const xml::NodeList kinds = c.Buff().All("Values/DivingBellUpgrade/AllocationWeightUpgrade/*");
    if (kinds.empty()) return;
    // When several kinds are listed, only the last one chooses the icon and the word.
    const FindKind& kind = FindKindFor(kinds.back().Name());
    SetCollectionPicture(c, "BuffAllocationTypImage", kind.icon, 24, 24);
    Control& image = c["BuffAllocationTypImage"];
    Control& label = c["BuffAllocationTyp"];
    image.visible = label.visible = true;
    image.top = c.lineTop;
    image.left = c.lineLeft;
    label.caption = FillIn(Tr("Panel", "Erhöhte Chancen, %1 zu finden"), {Tr("Panel", kind.word)});
    FitWrapped(c, label, 250);
    label.top = c.lineTop;
    // Placed after a standard 24-pixel icon, although this icon's control is wider.
    label.left = c.lineLeft + 34;
    // Advances by the label's fitted height plus 4, whatever the image's height is.
    c.lineTop = label.top + label.height + 4;
}

void DrawWhiteFlag(RenderContext& c) { DrawFlag(c, BuffLine::WhiteFlag, "WhiteFlag"); }
void DrawPirateFlag(RenderContext& c) { DrawFlag(c, BuffLine::PirateFlag, "PirateFlag"); }

void DrawMoraleDamage(RenderContext& c) { DrawMoraleLine(c, BuffLine::MoralDamage, "MoralDamage", kMoraleDamageText); }

void DrawHappinessIgnoresMorale(RenderContext& c) {
    DrawMoraleLine(c, BuffLine::HappinessIgnoresMorale, "HappinessIgnoresMorale", kHappinessIgnoresMoraleText);
}

void DrawTreasureMap(RenderContext& c) {
    if (!c.action.Present(BuffLine::TreasureRegionLabel)) return;
    DrawTreasureText(c, "TreasureLabel", Tr("Panel", "Eine Schatzkarte"));
    DrawTreasureText(c, "TreasureTypeLabel", c.TextLookup(c.Buff().Text("Values/Standard/InfoDescription")));
    Control& image = c["TreasureRegionImage"];
    Control& label = c["TreasureRegionLabel"];
    label.caption = c.Shown(c.TextLookup(c.Buff().Text("Values/Buff/PossibleFluffTexts/Item/FluffText")));
    image.visible = label.visible = true;
    image.top = label.top = c.lineTop;
    image.left = c.lineLeft;
    // The region label starts 10 pixels to the right of the image's width.
    label.left = c.lineLeft + image.width + 10;
    // The next line starts 26 below this one, plus whatever FitToText returns for the region
    // label.
    c.lineTop = image.top + 26 + FitToText(c, label);
}

void DrawActiveHealing(RenderContext& c) {
    if (!c.action.Present(BuffLine::SelfHealPaused)) return;
    DrawHeadedText(c, Headed("SelfHealPaused"),
                   Tr("Panel", "Ihre Gebäude und Schiffe reparieren sich selbst, sogar während des Kampfes"),
                   {20, 4, true});
}

void DrawSeedBed(RenderContext& c) {
    if (!c.action.buffIsSeedBed) return;
    // The caption label is filled from its own text GUID before the headed line is drawn with the
    // explanation text.
    c["SeedLabel"].caption = c.Shown(c.TextLookup(kSeedBedCaption));
    DrawHeadedText(c, Headed("Seed"), c.TextLookup(kSeedBedText), {20, 4, true});
}

void DrawCharges(RenderContext& c) {
    if (c.action.buffCharges.empty()) return;
    Control& label = c["ChargesText"];
    label.caption = c.Shown(FillIn(Tr("Panel", "%1 Elemente/Einheiten verfügbar"), {c.action.buffCharges}));
    label.visible = true;
    // The charges label sits 6 pixels below the current line; the next line then starts 26 plus
    // FitToText's result further down.
    label.top = c.lineTop + 6;
    label.left = c.lineLeft;
    c.lineTop += 26 + FitToText(c, label);
    // Clearing the charges means a second call within the same refresh draws nothing until
    // buffCharges is set again.
    c.action.buffCharges.clear();
}

void DrawBuffConsumption(RenderContext& c) {
    if (!c.action.Present(BuffLine::BuffGoodConsumption)) return;
    const xml::NodeList items = c.Buff().All(kConsumptionItems);
    // Without items there is no amount; nothing of an earlier item is shown instead.
    if (items.empty()) return;
    std::vector<std::string> needs;
    // Needs come only from items that have a ProvidedNeed. The amount comes from the last item
    // alone, and it is empty when that item has no AmountInPercent.
    for (const xml::Node& item : items)
        if (const xml::Node need = item.SelectSingle("ProvidedNeed")) needs.push_back(need.Text());
    const xml::Node percent = items.back().SelectSingle("AmountInPercent");
    const std::string amount = percent ? percent.Text() : std::string();
    std::string list = DropLastCodePoints(c.NameList(needs), 2);
    if (items.size() >= 2) list = UndJoin(list, 20);
    // The full element path is passed along with the amount text to ParseWholeNumber.
    const std::int64_t a = ParseWholeNumber(amount, std::string(kConsumptionItems) + "/AmountInPercent");
    // Beyond ±99 the residents count as supplied: an amount of 100 gives the "versorgt" sentence
    // and the bonus caption. An amount of 50 gives the "weniger" sentence and the malus caption.
    const bool supplied = a > 99 || a < -99;
    const std::string text = supplied ? FillIn(Tr("Panel", "Einwohner sind versorgt mit %1"), {list})
                                      : FillIn(Tr("Panel", "Einwohner verbrauchen %1% weniger %2"), {amount, list});
    SetOwnCaption(c["BuffGoodConsumptionLabel"],
                  PanelCaption(supplied ? TrNoop("Panel", "Bedürfniss Bonus") : TrNoop("Panel", "Bedürfniss Malus")));
    // The value control is filled either way but shown only when the residents are not supplied.
    c["BuffGoodConsumption"].caption = c.Shown(CodePointSub(amount, 1) + "%");
    c["BuffGoodConsumption"].visible = !supplied;
    DrawHeadedText(
        c, {"BuffGoodConsumptionImage", "BuffGoodConsumptionLabel", "BuffGoodConsumptionText", "BuffGoodConsumption"},
        text, {26, 6, true});
}

}  // namespace orv::browser
