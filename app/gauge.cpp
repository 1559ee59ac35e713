/*
 * Paints a progress bar by hand: a grey one-pixel frame, the filled part in navy and the rest in
 * white. The text is then drawn twice over the whole inside, each time clipped to one part and in
 * that part's colour.
 */
#include "app/gauge.h"

#include <QPainter>

#include <algorithm>

#include "app/look.h"

namespace orv::app {

namespace {

const QColor kBorder{128, 128, 128};

QRect Inside(const QRect& whole) { return whole.adjusted(1, 1, -1, -1); }

}  // namespace

int Gauge::FilledWidth() const {
    const int span = maximum() - minimum();
    if (span <= 0) return 0;
    const int done = std::clamp(value() - minimum(), 0, span);  // a reset bar (value below the range) is empty
    // Computed in long long so width times progress cannot overflow: 174 pixels inside, range 0 to
    // 100 and value 50 give 87.
    return static_cast<int>(static_cast<long long>(Inside(rect()).width()) * done / span);
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = Inside(rect());
    const QRect filled(inside.topLeft(), QSize(FilledWidth(), inside.height()));
    const QRect rest = inside.adjusted(filled.width(), 0, 0, 0);
    painter.setPen(kBorder);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.fillRect(rest, Qt::white);
    painter.fillRect(filled, kNavy);
    if (!isTextVisible()) return;
    const QString shown = text();
    painter.setFont(font());
    const struct {
        QRect part;
        QColor colour;
    } parts[] = {{filled, Qt::white}, {rest, Qt::black}};
    for (const auto& p : parts) {
        // An empty part, at the start or the end of the range, is skipped, so no pass is spent on
        // it.
        if (p.part.isEmpty()) continue;
        painter.setClipRect(p.part);
        painter.setPen(p.colour);
        painter.drawText(inside, static_cast<int>(alignment()), shown);
    }
}

}  // namespace orv::app
