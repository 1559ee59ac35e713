#include "browser/detail/panel_layout.h"

#include <string>
#include <vector>

namespace orv::browser {

namespace {

using Controls = std::vector<Control>;

Control Label(std::string name, int width, int height, std::string caption = {}, FontRole font = FontRole::Plain,
              HAlign align = HAlign::Left) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::Label;
    c.width = width;
    c.height = height;
    c.caption = std::move(caption);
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
void ValueLine(Controls& out, const std::string& value, std::string caption) {
    out.push_back(Icon(value + "Image"));
    out.push_back(Label(value + "Label", kCaptionWidth, 21, std::move(caption)));
    out.push_back(Value(value));
}

// The same with a wide left-aligned value label (the scrap amount lines).
void WideValueLine(Controls& out, const std::string& value, std::string caption, bool wrap) {
    out.push_back(Icon(value + "Image"));
    out.push_back(Label(value + "Label", kCaptionWidth, 21, std::move(caption)));
    Control v = Label(value, kCaptionWidth, 21);
    v.wordWrap = wrap;
    out.push_back(v);
}

// Icon, caption and a word-wrapped text below them.
void HeadedText(Controls& out, const std::string& image, const std::string& label, std::string caption, Control text) {
    out.push_back(Icon(image));
    out.push_back(Label(label, kCaptionWidth, 21, std::move(caption)));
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
    out.push_back(At(Label("AllocationLabel", 112, 20, "Hier ausgerüstet :"), 156, 90));
    out.push_back(At(Label("Allocation", 150, 20, {}, FontRole::Highlight), 268, 90));
    out.push_back(At(Delimiter("Delimiter1"), 142, 112));
    Control place = At(Picture("AllocationImage", 128, 128, PictureSource::None), 14, 162);
    place.autoSize = true;
    out.push_back(place);
}

void BuildingLines(Controls& out) {
    out.push_back(Text("EffectedTargets"));
    HeadedText(out, "AdditionalProductsImage", "AdditionalProductsLabel", "Zusatzwaren", Text("AdditionalProducts"));
    ValueLine(out, "WorkforceAmount", "Arbeitskräfte erforderlich");
    ValueLine(out, "WorkforceModifier", "zusätzliche Arbeitskräfte");
    ValueLine(out, "Productivity", "Produktivität");
    ValueLine(out, "Maintenance", "Unterhaltskosten");
    ValueLine(out, "IncidentExplosionIncrease", "Explosionswahrscheinlichkeit");
    ValueLine(out, "IncidentFireIncrease", "Brandgefahr");
    ValueLine(out, "ResidenceTaxUpgrade", "Einkommen pro Haus");
    out.push_back(Text("BenefitSupplyText"));
    HeadedText(out, "BenefitMoneyImage", "BenefitMoneyLabel", "Zusatzeinkommen", Text("BenefitMoneyText"));
    out.push_back(Value("BenefitMoneyVal"));
    HeadedText(out, "BenefitHappinessImage", "BenefitHappinessLabel", "zusätzliche Zufriedenheit",
               Text("BenefitHappinessText"));
    out.push_back(Value("BenefitHappinessVal"));
    HeadedText(out, "GoodConsumptionImage", "GoodConsumptionLabel", "Bedürfniss Malus", Text("GoodConsumptionText"));
    out.push_back(Value("GoodConsumption"));
    ValueLine(out, "ResolverDecrease", "Vollzugsgeschwindigkeit");
    ValueLine(out, "AddHappiness", "Zufriedenheit");
    ValueLine(out, "ResolverUnitCount", "Zusätzliche Einheiten");
    ValueLine(out, "PublicServiceDistance", "Reichweite");
    ValueLine(out, "Attractiveness", "Attraktivität");
    out.push_back(Icon("ElectricImage"));
    Control electric = Label("Electric", 120, 17, "liefert Elekrizität");
    electric.autoSize = true;
    out.push_back(electric);
}

void ShipLines(Controls& out) {
    HeadedText(out, "RarityWeightImage", "RarityWeightLabel", "Taucherglocke für Raritäten", Text("RarityWeight"));
    out.push_back(Icon("AllocationTypImage"));
    out.push_back(Label("AllocationTyp", 250, 21));
    WideValueLine(out, "DivingBellScrapAmount", "Schrottbergungsmenge", false);
    ValueLine(out, "ShipForwardSpeed", "Bewegungsgeschwindigkeit");
    ValueLine(out, "TradeWeigthFactor", "Frachtverlangsamung");
    ValueLine(out, "ShipMaintenance", "Unterhaltskosten");
    ValueLine(out, "ShipIgnoreDamage", "Schadens-Verlangsamung");
    ValueLine(out, "BaseDamage", "Schaden pro Schuss");
    ValueLine(out, "AttackSpeed", "Angriffsgeschwindigkeit");
}

void ActionLines(Controls& out) {
    out.push_back(Icon("ActiondescriptionSingleStrHeadLineImage"));
    out.push_back(Icon("ActiondescriptionSingleStrHeadLineImageEcho"));
    out.push_back(Label("ActiondescriptionSingleStrHeadLineLabel", kCaptionWidth, 21, {}, FontRole::Semibold));
    out.push_back(Text("ActionDescriptionSingleLabel"));
    ValueLine(out, "ActionDuration", "Dauer");
    ValueLine(out, "ActionCoolDown", "Aufladung");
    out.push_back(Icon("ActionDestroyedImage"));
    out.push_back(Label("ActionDestroyed", kCaptionWidth, 21, "Wird nach Gebrauch zerstört"));
    out.push_back(FixedText("ChargesText", kCaptionWidth, 21));
}

void BuffValueLines(Controls& out) {
    WideValueLine(out, "BuffDivingBellScrapAmount", "Schrottbergungsmenge", true);
    ValueLine(out, "BuffResolverSpeed", "Einheitenbewegungsrate");
    ValueLine(out, "IncidentRiotIncrease", "Aufstandsgefahr");
    ValueLine(out, "IncidentIllnessIncrease", "Krankheitsgefahr");
    out.push_back(Icon("AttackMoralImage"));
    out.push_back(Label("AttackMoralLabel", kCaptionWidth, 21, "Moral"));
    out.push_back(Label("AttackMoral", 50, 21));
    ValueLine(out, "ReloadTime", "Nachladedauer");
    ValueLine(out, "BuffAttractiveness", "Attraktivität");
    ValueLine(out, "ResidentsUpgrade", "Zusätzliche Einwohner");
    ValueLine(out, "SelfHeal", "Selbstreparatur");
    ValueLine(out, "MaxHitpoints", "Trefferpunkte");
    ValueLine(out, "BuffAttackRange", "Angriffsreichweite");
    ValueLine(out, "LOS", "Sichtweite");
    // The steam-ship value label is spelt with a lower-case f on the window.
    out.push_back(Icon("SteamShipDamageFactorImage"));
    out.push_back(Label("SteamShipDamageFactorLabel", kCaptionWidth, 21, "Schaden an Dampfschiffen"));
    out.push_back(Value("SteamShipDamagefactor"));
    ValueLine(out, "SailShipDamageFactor", "Schaden an Segelschiffen");
    ValueLine(out, "BuildingDamageFactor", "Schaden an Gebäuden");
    ValueLine(out, "BuffShipTradePrice", "Handelspreise");
}

void BuffTextLines(Controls& out) {
    out.push_back(Icon("BuffRarityWeightImage"));
    out.push_back(Label("BuffRarityWeightLabel", 222, 21, "Taucherglocke für Raritäten"));
    out.push_back(Text("BuffRarityWeight", FontRole::Plain));
    out.push_back(Picture("BuffAllocationTypImage", 35, 33, PictureSource::Layout, false));
    out.push_back(Text("BuffAllocationTyp", FontRole::Plain, 250));
    HeadedText(out, "WhiteFlagImage", "WhiteFlagLabel", "Friedensmodus", Text("WhiteFlag"));
    HeadedText(out, "PirateFlagImage", "PirateFlagLabel", "Piratenmodus", Text("PirateFlag"));
    HeadedText(out, "MoralDamageImage", "MoralDamageLabel", "Kühn", FixedText("MoralDamage", kCaptionWidth, 21));
    HeadedText(out, "HappinessIgnoresMoraleImage", "HappinessIgnoresMoraleLabel", "Stählener Wille",
               FixedText("HappinessIgnoresMorale", kCaptionWidth, 21));
    out.push_back(Text("TreasureLabel", FontRole::Plain));
    out.push_back(Text("TreasureTypeLabel", FontRole::Plain));
    out.push_back(Icon("TreasureRegionImage"));
    out.push_back(Label("TreasureRegionLabel", kCaptionWidth, 21));
    HeadedText(out, "SelfHealPausedImage", "SelfHealPausedLabel", "Aktive Heilung", Text("SelfHealPaused"));
    HeadedText(out, "SeedImage", "SeedLabel", {}, Text("Seed"));
    HeadedText(out, "BuffGoodConsumptionImage", "BuffGoodConsumptionLabel", "Bedürfniss Malus",
               Text("BuffGoodConsumptionText"));
    out.push_back(Value("BuffGoodConsumption"));
}

void ClosingBlocks(Controls& out) {
    out.push_back(Delimiter("Delimiter3"));
    out.push_back(Label("ExpeditionAttributesLabel", 275, 20, "Expeditions Bonus", FontRole::Italic));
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
    out.push_back(Label("SellPriceLabel", 100, 20, "Verkaufspreis", FontRole::Italic));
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

PanelModel CreateDetailPanelLayout() {
    Controls controls;
    Header(controls);
    BuildingLines(controls);
    ShipLines(controls);
    ActionLines(controls);
    BuffValueLines(controls);
    BuffTextLines(controls);
    ClosingBlocks(controls);
    return PanelModel(std::move(controls));
}

}  // namespace orv::browser
