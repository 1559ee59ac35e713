#include "browser/detail/value_formats.h"

#include "base/program_text.h"
#include "browser/detail/text_rules.h"

namespace orv::browser {

std::string FormatValue(ValueFormat format, std::string_view text, std::string_view what) {
    const std::string t(text);
    switch (format) {
    case ValueFormat::Percent: return SignRule(t + "%");
    case ValueFormat::Sign: return SignRule(t);
    case ValueFormat::Incident: return IncidentRule(t, what);
    case ValueFormat::Scrap: return ScrapAmountText(t);
    case ValueFormat::MinusPercent: return MinusPercentText(t);
    case ValueFormat::Residents: return ResidentsText(t);
    case ValueFormat::LineOfSight: return LineOfSightText(t);
    case ValueFormat::TradePrice: return TradePriceText(t, what);
    case ValueFormat::DamageFactor: return DamageFactorText(t, what);
    }
    return t;
}

AttractivenessCaption AttractivenessText(std::string_view value, bool percental) {
    const std::string t = std::string(value) + (percental ? "" : "%");
    if (t.find('-') != std::string::npos) return {t, TrNoop("Panel", "Negative Attraktivität")};
    return {"+" + t, TrNoop("Panel", "Attraktivität")};
}

}  // namespace orv::browser
