#pragma once
// A drop-down whose closed box shortens a long entry with "…" instead of cutting it off. Its
// open list grows as wide as its widest entry, so that every word reads whole there.
#include <QComboBox>

namespace orv::app {

class DropDown : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orv::app
