#include "app/qt_measurer.h"

#include <QFontMetrics>

#include <limits>

#include "app/look.h"

namespace orv::app {

QString LabelText(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// The same rectangle and flags as a word-wrapped label draws its text with.
int QtMeasurer::WrappedHeight(std::string_view text, int width, browser::FontRole font) const {
    const QFontMetrics metrics(PanelFont(font));
    const QString shown = LabelText(text);
    if (shown.isEmpty()) return metrics.height();  // an empty label still holds one line
    const QRect area(0, 0, width, std::numeric_limits<int>::max() / 2);
    return metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shown).height();
}

browser::TextSize QtMeasurer::LabelSize(std::string_view text, browser::FontRole font) const {
    const QSize size = QFontMetrics(PanelFont(font)).size(0, LabelText(text));
    return {size.width(), size.height()};
}

}  // namespace orv::app
