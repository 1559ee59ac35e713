// The item action: whether the item has one, its texts and times, the buff it grants and
// which effects that buff carries; then the buff's lines and the action's time lines.
#include <algorithm>
#include <array>
#include <string>

#include "base/program_text.h"
#include "base/text.h"
#include "browser/detail/buff_lines.h"
#include "browser/detail/effect_lines.h"
#include "browser/detail/line_shapes.h"
#include "browser/detail/renderers.h"
#include "browser/detail/tables.h"
#include "browser/detail/text_rules.h"

namespace orv::browser {

namespace {

using L = BuffLine;

// Every rule here has an empty absentOnlyWithout, so once a buff is read each of these lines is
// Present or Absent, never Undetermined.
constexpr BuffMarkRule kBuffMarkRules[] = {
    {L::AdditionalProducts, "Values/FactoryUpgrade/AdditionalOutput", {}},
    {L::BuffRarityWeight, "Values/DivingBellUpgrade/RarityWeightUpgrade", {}},
    {L::BuffAllocationTyp, "Values/DivingBellUpgrade/AllocationWeightUpgrade", {}},
    {L::WhiteFlag, "Values/VehicleUpgrade/ActivateWhiteFlag", {}},
    {L::PirateFlag, "Values/VehicleUpgrade/ActivatePirateFlag", {}},
    {L::MoralDamage, "Values/AttackerUpgrade/MoraleDamage/Item/MinDamageFactor", {}},
    {L::HappinessIgnoresMorale, "Values/KontorUpgrade/HappinessIgnoresMorale", {}},
    {L::TreasureRegionLabel, "Values/Buff/PossibleFluffTexts/Item/FluffText", {}},
    {L::SelfHealPaused, "Values/AttackableUpgrade/SelfHealPausedTimeIfAttackedUpgrade", {}},
    {L::BuffGoodConsumption, "Values/ResidenceUpgrade/GoodConsumptionUpgrade", {}},
};

// These are hidden at the start of every ShowItemAction, before the item is examined, so none
// stays visible from the previous selection.
constexpr std::array<const char*, 8> kDivingBellBuffControls{"BuffRarityWeight",
                                                             "BuffRarityWeightLabel",
                                                             "BuffRarityWeightImage",
                                                             "BuffAllocationTyp",
                                                             "BuffAllocationTypImage",
                                                             "BuffDivingBellScrapAmount",
                                                             "BuffDivingBellScrapAmountLabel",
                                                             "BuffDivingBellScrapAmountImage"};

// These are the controls that DrawActionText and ShowActionTimes place, plus ChargesText.
// ShowItemAction hides all of them, even for an item without an action.
constexpr std::array<const char*, 13> kActionControls{"ActiondescriptionSingleStrHeadLineLabel",
                                                      "ActionDescriptionSingleLabel",
                                                      "ActiondescriptionSingleStrHeadLineImage",
                                                      "ActiondescriptionSingleStrHeadLineImageEcho",
                                                      "ActionDuration",
                                                      "ActionDurationLabel",
                                                      "ActionDurationImage",
                                                      "ActionCoolDown",
                                                      "ActionCoolDownLabel",
                                                      "ActionCoolDownImage",
                                                      "ActionDestroyed",
                                                      "ActionDestroyedImage",
                                                      "ChargesText"};

// Each path serves as the presence test, as the source of the milliseconds text and as the second
// argument to MillisecondsToTime.
constexpr const char* kActionDuration = "Values/ItemAction/ActionDuration";
constexpr const char* kActionCooldown = "Values/ItemAction/ActionCooldown";

// Three tests run in order and the first true one decides: the HasAction text equal to exactly
// "1", an ItemAction kind listed in ActionKinds(), or a SpecialAction element being present.
bool DecideHasItemAction(const AssetReader& item) {
    if (item.Text("Values/Item/HasAction") == "1") return true;
    const std::string kind = item.Text("Values/ItemAction/ItemAction");
    const auto kinds = ActionKinds();
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) return true;
    return item.Has("Values/SpecialAction");
}

void ReadActionValues(RenderContext& c) {
    ActionState& a = c.action;
    const AssetReader item = c.Item();
    // Every echo sounder entry is checked, and a later entry with the same GUID overwrites the
    // headline and text of an earlier one. Other items get no action text here, so DrawActionText
    // draws nothing for them.
    for (const EchoSounder& echo : EchoSounders()) {
        if (echo.guid != c.selection.guid) continue;
        a.actionHeadline = std::string(kEchoHeadline);
        a.actionText = Tr("Panel", echo.text);
    }
    // Only the exact text "1" sets the flag; any other value, or no element, leaves it false.
    a.destroyedAfterUse = item.Text("Values/ItemAction/IsDestroyedAfterCooldown") == "1";
    // Without the element the text stays empty, and DrawTimeLine then hides that line.
    if (item.Has(kActionCooldown))
        a.actionCooldownText = MillisecondsToTime(item.Text(kActionCooldown), kActionCooldown);
    if (item.Has(kActionDuration))
        a.actionDurationText = MillisecondsToTime(item.Text(kActionDuration), kActionDuration);
}

// Example: with the element missing but absentOnlyWithout present, the mark is Undetermined; with
// both missing, it is Absent. An empty absentOnlyWithout never yields Undetermined.
BuffMark MarkOf(const AssetReader& buff, std::string_view element, std::string_view absentOnlyWithout) {
    if (buff.Has(element)) return BuffMark::Present;
    if (!absentOnlyWithout.empty() && buff.Has(absentOnlyWithout)) return BuffMark::Undetermined;
    return BuffMark::Absent;
}

void ReadBuff(RenderContext& c) {
    ActionState& a = c.action;
    const AssetReader buff = c.Buff();
    // buffRead is set before any element is read, so it only records that a buff asset was found.
    a.buffRead = true;
    a.buffIsSeedBed = buff.Text("Values/Text/LocaText/English/Text") == "New Seed Bed";
    a.buffCharges = buff.Text("Values/ItemAction/Charges");
    // The worded lines' rules run first, then the buff side of each effect line that has one. A
    // line named in both keeps the mark set last.
    for (const BuffMarkRule& rule : kBuffMarkRules)
        a.SetMark(rule.line, MarkOf(buff, rule.element, rule.absentOnlyWithout));
    for (const EffectLine& line : kEffectLines)
        if (line.HasBuffSide())
            a.SetMark(line.buff.mark, MarkOf(buff, line.buff.presence, line.buff.absentOnlyWithout));
}

// Finds the granted buff beside the item and reads it; without a buff every mark stays
// Undetermined, so the buff renderer reads nothing.
void LookUpBuff(RenderContext& c) {
    // The GUID is kept even when no asset carries it. In that case c.buff stays the empty node
    // ShowItemAction set, and buffRead stays false.
    c.action.buffGuid = c.Item().Text("Values/ItemAction/ActiveBuff");
    if (c.action.buffGuid.empty()) return;
    c.buff = c.docs.FindAsset(c.action.buffGuid);
    if (c.buff) ReadBuff(c);
}

// A time line: icon and caption at LineTop, the value 4 pixels lower, a step of 28.
void DrawTimeLine(RenderContext& c, const char* name, const std::string& text) {
    const ValueLineControls line = ValueLineControls::Of(name);
    Control& value = c[line.value];
    Control& caption = c[line.caption];
    Control& image = c[line.image];
    // An empty text hides the icon, caption and value and leaves lineTop unchanged, so the next
    // line takes this one's place.
    if (text.empty()) {
        value.visible = caption.visible = image.visible = false;
        return;
    }
    value.caption = text;
    value.visible = caption.visible = image.visible = true;
    value.top = c.lineTop + 4;
    caption.top = image.top = c.lineTop;
    image.left = c.lineLeft;
    caption.left = c.lineLeft + image.width + 10;
    // The value is placed after the caption is fitted, because its left edge uses the caption's
    // width. With lineTop 100, the value sits at 104 and the next line starts at 128 plus the
    // larger of the two FitToText results.
    int taller = FitToText(c, caption);
    value.left = c.lineLeft + image.width + caption.width + 4;
    taller = std::max(taller, FitToText(c, value));
    c.lineTop = value.top + 24 + taller;
}

}  // namespace

// The span views the static array, so it stays valid for the whole program.
std::span<const BuffMarkRule> BuffMarkRules() { return kBuffMarkRules; }

void ShowItemAction(RenderContext& c) {
    // State and buff node are cleared and every action control is hidden before the early return,
    // so an item without an action shows nothing of the previous selection. ShowBuffEffects runs
    // last, on the marks LookUpBuff left.
    c.action.Reset();
    c.buff = xml::Node();
    for (const char* name : kDivingBellBuffControls) c.panel.Hide(name);
    c.action.hasItemAction = DecideHasItemAction(c.Item());
    c["ActiondescriptionSingleStrHeadLineLabel"].caption.clear();
    for (const char* name : kActionControls) c.panel.Hide(name);
    if (!c.action.hasItemAction) return;
    ReadActionValues(c);
    LookUpBuff(c);
    ShowBuffEffects(c);
}

void DrawActionText(RenderContext& c) {
    const ActionState& a = c.action;
    if (a.actionText.empty()) return;
    if (!a.actionHeadline.empty()) {
        // A headline containing "Echo" swaps the plain headline icon for the echo one, so exactly
        // one of the two is visible.
        const bool echo = a.actionHeadline.find("Echo") != std::string::npos;
        Control& plain = c["ActiondescriptionSingleStrHeadLineImage"];
        Control& echoImage = c["ActiondescriptionSingleStrHeadLineImageEcho"];
        Control& label = c["ActiondescriptionSingleStrHeadLineLabel"];
        echoImage.visible = echo;
        plain.visible = !echo;
        label.caption = c.Shown(Tr("Panel", a.actionHeadline));  // the German headline is the mark
        label.visible = true;
        plain.top = echoImage.top = label.top = c.lineTop;
        plain.left = echoImage.left = c.lineLeft;
        label.left = c.lineLeft + plain.width + 10;
        c.lineTop = plain.top + 24 + FitToText(c, label);
    }
    // Bold tags are removed in any letter case before the text is wrapped to a width of 275.
    const std::string text = ReplaceAllIgnoreCase(ReplaceAllIgnoreCase(a.actionText, "<b>", ""), "</b>", "");
    Control& body = c["ActionDescriptionSingleLabel"];
    body.caption = c.Shown(text);
    body.visible = true;
    body.top = c.lineTop + 2;
    FitWrapped(c, body, 275);
    // The next line starts 4 pixels below the body's bottom after wrapping.
    c.lineTop = body.top + body.height + 4;
    body.left = c.lineLeft;
}

// Duration, cooldown and the destroyed-after-use note stack in that order, each moving lineTop
// down past itself. A line without a value takes no room.
void ShowActionTimes(RenderContext& c) {
    DrawTimeLine(c, "ActionDuration", c.action.actionDurationText);
    DrawTimeLine(c, "ActionCoolDown", c.action.actionCooldownText);
    Control& destroyed = c["ActionDestroyed"];
    Control& image = c["ActionDestroyedImage"];
    destroyed.visible = image.visible = c.action.destroyedAfterUse;
    if (c.action.destroyedAfterUse) {
        destroyed.top = image.top = c.lineTop;
        image.left = c.lineLeft;
        destroyed.left = c.lineLeft + image.width + 10;
        c.lineTop = destroyed.top + 24 + FitToText(c, destroyed);
    }
}

}  // namespace orv::browser
