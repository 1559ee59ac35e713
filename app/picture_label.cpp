#include "app/picture_label.h"

namespace orv::app {

void SetPicture(QLabel* label, const QPixmap& pixmap, bool stretch) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setScaledContents(stretch);
    if (pixmap.isNull())
        label->clear();
    else
        label->setPixmap(pixmap);
}

void SetAutoSizePicture(QLabel* label, const QPixmap& pixmap) {
    SetPicture(label, pixmap, false);
    if (!pixmap.isNull()) label->resize(pixmap.deviceIndependentSize().toSize());
}

}  // namespace orv::app
