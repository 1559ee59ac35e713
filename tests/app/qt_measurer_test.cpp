// Text sizes in the window's fonts: the panel model lays its lines out with them, so they
// must agree with what the labels draw.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/look.h"
#include "app/qt_measurer.h"
#include "app_support.h"

namespace orv::app {
namespace {

class QtMeasurerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::EnsureApplication(); }
};

TEST_F(QtMeasurerTest, AgreesWithAWrappedLabel) {
    const QtMeasurer measure;
    const std::string text = "Erhöht die Produktivität aller Fabriken der Alten Welt, die im Einflussbereich liegen.";
    const int height = measure.WrappedHeight(text, 275, browser::FontRole::Italic);
    const int line = measure.WrappedHeight("kurz", 275, browser::FontRole::Italic);
    EXPECT_GT(height, line);
    QLabel label;
    label.setFont(PanelFont(browser::FontRole::Italic));
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(true);
    label.setText(QString::fromStdString(text));
    EXPECT_EQ(label.heightForWidth(275), height);
    EXPECT_EQ(measure.WrappedHeight("", 275, browser::FontRole::Italic), line);
    EXPECT_EQ(measure.WrappedHeight("a\r\nb", 275, browser::FontRole::Italic),
              measure.WrappedHeight("a\nb", 275, browser::FontRole::Italic));
    const browser::TextSize two = measure.LabelSize("eins\rzwei", browser::FontRole::Plain);
    // A lone carriage return breaks the line (a font's leading may widen the gap between the two).
    EXPECT_GE(two.height, 2 * measure.LabelSize("eins", browser::FontRole::Plain).height);
}

}  // namespace
}  // namespace orv::app
