/*
 * Paints the closed box in the style's usual two steps, frame first and then label, but before the
 * label step it shortens the current text with a trailing ellipsis so it fits the edit field.
 */
#include "app/drop_down.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace orv::app {

void DropDown::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace orv::app
