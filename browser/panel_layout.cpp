#include "browser/detail/panel_layout.h"

#include <string>
#include <vector>

#include "base/program_text.h"
#include "browser/detail/effect_lines.h"

namespace orv::browser {

namespace {

using Controls = std::vector<Control>;

// `caption`: a text of the "Panel" context marked with TrNoop, or none.
Control Label(std::string name, int width, int height, std::string_view caption = {}, FontRole font = FontRole::Plain,
              HAlign align = HAlign::Left) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::Label;
    c.width = width;
    c.height = height;
    if (!caption.empty()) {
        c.captionKey = std::string(caption);
        c.caption = Tr("Panel", caption);
    }
    c.font = font;
    c.align = align;
    return c;
}

// A word-wrapped label whose height follows its text at its width.
Control Text(std::string name, FontRole font = FontRole::Italic, int width = kTextWidth) {
    Control c = Label(std::move(name), width, 17, {}, font);
    c.wordWrap = true;
    c.autoSize = true;
    return c;
}

// A word-wrapped label that keeps its laid-out size.
Control FixedText(std::string name, int width, int height, FontRole font = FontRole::Italic) {
    Control c = Label(std::move(name), width, height, {}, font);
    c.wordWrap = true;
    return c;
}

Control Picture(std::string name, int width, int height, PictureSource source = PictureSource::Layout,
                bool stretch = true) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::Picture;
    c.width = c.pictureWidth = width;
    c.height = c.pictureHeight = height;
    c.pictureSource = source;
    c.stretch = stretch;
    return c;
}

Control Icon(std::string name) { return Picture(std::move(name), kLineIconSize, kLineIconSize); }

Control Delimiter(std::string name) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::Shape;
    c.width = 290;
    c.height = 3;
    return c;
}

Control Value(std::string name) { return Label(std::move(name), 50, 21, {}, FontRole::Plain, HAlign::Right); }

Control At(Control c, int left, int top) {
    c.left = left;
    c.top = top;
    return c;
}

// Icon `<value>Image`, caption `<value>Label` and the right-aligned value label.
void ValueLine(Controls& out, const std::string& value, std::string_view caption) {
    out.push_back(Icon(value + "Image"));
    out.push_back(Label(value + "Label", kCaptionWidth, 21, caption));
    out.push_back(Value(value));
}

// The value label of a fixed value line.
Control ValueLabelOf(const EffectLine& line) {
    const std::string name(line.control);
    switch (line.label) {
    case ValueLabel::Short: return Value(name);
    case ValueLabel::ShortLeft: return Label(name, 50, 21);
    case ValueLabel::Wide:
    case ValueLabel::WideWrapped: {
        Control v = Label(name, kCaptionWidth, 21);
        v.wordWrap = line.label == ValueLabel::WideWrapped;
        return v;
    }
    }
    return Value(name);
}

// The fixed value lines of a group, in the table's order: icon, caption, value label.
void EffectLines(Controls& out, LineGroup group) {
    for (const EffectLine& line : kEffectLines) {
        if (line.group != group) continue;
        out.push_back(Icon(line.IconControl()));
        out.push_back(Label(line.CaptionControl(), kCaptionWidth, 21, line.caption));
        out.push_back(ValueLabelOf(line));
    }
}

// Icon, caption and a word-wrapped text below them.
void HeadedText(Controls& out, const std::string& image, const std::string& label, std::string_view caption,
                Control text) {
    out.push_back(Icon(image));
    out.push_back(Label(label, kCaptionWidth, 21, caption));
    out.push_back(std::move(text));
}

void Header(Controls& out) {
    Control image = At(Picture("ItemImage", 128, 128, PictureSource::None, false), 14, 14);
    image.autoSize = true;
    out.push_back(image);
    out.push_back(At(Label("SelectedGUIDLabel", 128, 17, {}, FontRole::GuidSmall, HAlign::Center), 13, 148));
    out.push_back(At(FixedText("ItemName", 270, 46, FontRole::Window), 156, 24));
    out.push_back(At(Delimiter("Delimiter0"), 142, 66));
    out.push_back(At(Label("Rarity", 275, 20, {}, FontRole::Italic), 156, 71));
    out.push_back(At(Label("AllocationLabel", 112, 20, TrNoop("Panel", "Hier ausgerüstet :")), 156, 90));
    out.push_back(At(Label("Allocation", 150, 20, {}, FontRole::Highlight), 268, 90));
    out.push_back(At(Delimiter("Delimiter1"), 142, 112));
    Control place = At(Picture("AllocationImage", 128, 128, PictureSource::None), 14, 162);
    place.autoSize = true;
    out.push_back(place);
}

void BuildingLines(Controls& out) {
    out.push_back(Text("EffectedTargets"));
    HeadedText(out, "AdditionalProductsImage", "AdditionalProductsLabel", TrNoop("Panel", "Zusatzwaren"),
               Text("AdditionalProducts"));
    EffectLines(out, LineGroup::Production);
    out.push_back(Text("BenefitSupplyText"));
    HeadedText(out, "BenefitMoneyImage", "BenefitMoneyLabel", TrNoop("Panel", "Zusatzeinkommen"),
               Text("BenefitMoneyText"));
    out.push_back(Value("BenefitMoneyVal"));
    HeadedText(out, "BenefitHappinessImage", "BenefitHappinessLabel", TrNoop("Panel", "zusätzliche Zufriedenheit"),
               Text("BenefitHappinessText"));
    out.push_back(Value("BenefitHappinessVal"));
    HeadedText(out, "GoodConsumptionImage", "GoodConsumptionLabel", TrNoop("Panel", "Bedürfniss Malus"),
               Text("GoodConsumptionText"));
    out.push_back(Value("GoodConsumption"));
    EffectLines(out, LineGroup::Residents);
    out.push_back(Icon("ElectricImage"));
    Control electric = Label("Electric", 120, 17, TrNoop("Panel", "liefert Elekrizität"));
    electric.autoSize = true;
    out.push_back(electric);
}

void ShipLines(Controls& out) {
    HeadedText(out, "RarityWeightImage", "RarityWeightLabel", TrNoop("Panel", "Taucherglocke für Raritäten"),
               Text("RarityWeight"));
    out.push_back(Icon("AllocationTypImage"));
    out.push_back(Label("AllocationTyp", 250, 21));
    EffectLines(out, LineGroup::Ships);
}

void ActionLines(Controls& out) {
    out.push_back(Icon("ActiondescriptionSingleStrHeadLineImage"));
    out.push_back(Icon("ActiondescriptionSingleStrHeadLineImageEcho"));
    out.push_back(Label("ActiondescriptionSingleStrHeadLineLabel", kCaptionWidth, 21, {}, FontRole::Semibold));
    out.push_back(Text("ActionDescriptionSingleLabel"));
    ValueLine(out, "ActionDuration", TrNoop("Panel", "Dauer"));
    ValueLine(out, "ActionCoolDown", TrNoop("Panel", "Aufladung"));
    out.push_back(Icon("ActionDestroyedImage"));
    out.push_back(Label("ActionDestroyed", kCaptionWidth, 21, TrNoop("Panel", "Wird nach Gebrauch zerstört")));
    out.push_back(FixedText("ChargesText", kCaptionWidth, 21));
}

void BuffTextLines(Controls& out) {
    out.push_back(Icon("BuffRarityWeightImage"));
    out.push_back(Label("BuffRarityWeightLabel", 222, 21, TrNoop("Panel", "Taucherglocke für Raritäten")));
    out.push_back(Text("BuffRarityWeight", FontRole::Plain));
    out.push_back(Picture("BuffAllocationTypImage", 35, 33, PictureSource::Layout, false));
    out.push_back(Text("BuffAllocationTyp", FontRole::Plain, 250));
    HeadedText(out, "WhiteFlagImage", "WhiteFlagLabel", TrNoop("Panel", "Friedensmodus"), Text("WhiteFlag"));
    HeadedText(out, "PirateFlagImage", "PirateFlagLabel", TrNoop("Panel", "Piratenmodus"), Text("PirateFlag"));
    HeadedText(out, "MoralDamageImage", "MoralDamageLabel", TrNoop("Panel", "Kühn"),
               FixedText("MoralDamage", kCaptionWidth, 21));
    HeadedText(out, "HappinessIgnoresMoraleImage", "HappinessIgnoresMoraleLabel", TrNoop("Panel", "Stählener Wille"),
               FixedText("HappinessIgnoresMorale", kCaptionWidth, 21));
    out.push_back(Text("TreasureLabel", FontRole::Plain));
    out.push_back(Text("TreasureTypeLabel", FontRole::Plain));
    out.push_back(Icon("TreasureRegionImage"));
    out.push_back(Label("TreasureRegionLabel", kCaptionWidth, 21));
    HeadedText(out, "SelfHealPausedImage", "SelfHealPausedLabel", TrNoop("Panel", "Aktive Heilung"),
               Text("SelfHealPaused"));
    HeadedText(out, "SeedImage", "SeedLabel", {}, Text("Seed"));
    HeadedText(out, "BuffGoodConsumptionImage", "BuffGoodConsumptionLabel", TrNoop("Panel", "Bedürfniss Malus"),
               Text("BuffGoodConsumptionText"));
    out.push_back(Value("BuffGoodConsumption"));
}

void ClosingBlocks(Controls& out) {
    out.push_back(Delimiter("Delimiter3"));
    out.push_back(Label("ExpeditionAttributesLabel", 275, 20, TrNoop("Panel", "Expeditions Bonus"), FontRole::Italic));
    Control list = Label("ExpeditionAttributes", 275, 20, {}, FontRole::Italic);
    list.kind = ControlKind::ListBox;
    out.push_back(list);
    out.push_back(Delimiter("Delimiter2"));
    out.push_back(FixedText("LateinLabel", kCaptionWidth, 21, FontRole::BoldItalic));
    out.push_back(Text("InfoDescription"));
    Control box;
    box.name = kProductListBox;
    box.kind = ControlKind::ScrollBox;
    box.width = 337;
    box.height = 45;
    out.push_back(box);
    out.push_back(Label("SellPriceLabel", 100, 20, TrNoop("Panel", "Verkaufspreis"), FontRole::Italic));
    out.push_back(Label("Sellprice", 77, 20, {}, FontRole::Italic, HAlign::Right));
}

}  // namespace

Control LineIcon(std::string name, std::string drawing) {
    Control c = Icon(std::move(name));
    c.picture = std::move(drawing);
    return c;
}
Control LineCaption(std::string name) { return Label(std::move(name), kCaptionWidth, 21); }
Control LineValue(std::string name) { return Value(std::move(name)); }
Control LineText(std::string name, int width) { return Text(std::move(name), FontRole::Italic, width); }

void TranslateLaidOutCaptions(PanelModel& panel) {
    const PanelModel layout = CreateDetailPanelLayout();
    for (const Control& laidOut : layout.Controls()) {
        if (laidOut.captionKey.empty()) continue;
        Control& own = panel.Get(laidOut.name);
        own.captionKey = laidOut.captionKey;
        own.caption = laidOut.caption;
    }
}

PanelModel CreateDetailPanelLayout() {
    Controls controls;
    Header(controls);
    BuildingLines(controls);
    ShipLines(controls);
    ActionLines(controls);
    EffectLines(controls, LineGroup::Buff);
    BuffTextLines(controls);
    ClosingBlocks(controls);
    return PanelModel(std::move(controls));
}

}  // namespace orv::browser
