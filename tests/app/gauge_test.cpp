// The progress panel's gauge as drawn: its percentage reads over the navy fill and over the
// white rest alike, split where the fill ends.
#include <QFontMetrics>
#include <QImage>

#include "app/gauge.h"
#include "window_fixture.h"

namespace orv::app {
namespace {

struct Ink {
    int lightOverFill = 0;  // light pixels on the navy part: white text
    int darkOverRest = 0;   // dark pixels on the white part: black text
};

// Counts the text's pixels on both parts, inside the 1-pixel border.
Ink InkOf(Gauge& gauge) {
    const QImage image = gauge.grab().toImage();
    const int fillEnd = 1 + gauge.FilledWidth();  // first column of the white part
    Ink ink;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            const int lightness = image.pixelColor(x, y).lightness();
            if (x < fillEnd && lightness > 160) ++ink.lightOverFill;
            if (x >= fillEnd && lightness < 96) ++ink.darkOverRest;
        }
    }
    return ink;
}

class GaugeTest : public test::WindowTest {};

TEST_F(GaugeTest, ThePercentageReadsOverBothParts) {
    auto form = Start();
    auto* gauge = form->Control<Gauge>("Gauge");
    ASSERT_NE(gauge, nullptr);
    const struct {
        int value;
        bool overFill, overRest;  // where the centred percentage lies
    } cases[] = {{30, false, true}, {50, true, true}, {70, true, false}, {100, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        gauge->setValue(c.value);
        EXPECT_EQ(gauge->FilledWidth(), (gauge->width() - 2) * c.value / 100);
        // The premise: the text lies where the case says.
        const int textWidth = QFontMetrics(gauge->font()).horizontalAdvance(gauge->text());
        const int textLeft = (gauge->width() - textWidth) / 2, fillEnd = 1 + gauge->FilledWidth();
        ASSERT_EQ(textLeft < fillEnd, c.overFill);
        ASSERT_EQ(textLeft + textWidth > fillEnd, c.overRest);

        const Ink ink = InkOf(*gauge);
        EXPECT_EQ(ink.lightOverFill > 0, c.overFill) << ink.lightOverFill;
        EXPECT_EQ(ink.darkOverRest > 0, c.overRest) << ink.darkOverRest;
    }
}

TEST_F(GaugeTest, AResetGaugeIsEmpty) {
    auto form = Start();
    auto* gauge = form->Control<Gauge>("Gauge");
    gauge->reset();  // below the range
    EXPECT_EQ(gauge->FilledWidth(), 0);
    gauge->setValue(100);
    EXPECT_EQ(gauge->FilledWidth(), gauge->width() - 2);
}

}  // namespace
}  // namespace orv::app
