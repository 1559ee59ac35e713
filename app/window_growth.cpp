#include "app/window_growth.h"

#include <array>

#include "app/main_form.h"
#include "app/main_form_layout.h"

namespace orv::app {

namespace {

// How a control follows the growth, in halves of it: 0 stays, 1 moves by half, 2 by the whole.
struct Anchor {
    std::string_view name;
    int moveX, moveY;
    bool growWidth, growHeight;
};

constexpr std::array<Anchor, 7> kAnchors{{
    {"ItemScrollBox", 0, 0, true, true},
    {"ItemPanel", 2, 0, false, true},
    {"ResetBtn", 0, 2, false, false},
    {"LanguageChoice", 0, 2, false, false},
    {"larchmere", 1, 2, false, false},
    {"CloseBtn", 2, 2, false, false},
    {"RemarkPanel", 1, 1, false, false},
}};

}  // namespace

QRect LaidOutPlace(std::string_view name) {
    for (const LayoutControl& c : kMainFormLayout)
        if (name == c.name) return {c.left, c.top, c.width, c.height};
    return {};
}

QRect GrownPlace(std::string_view name, QSize growth) {
    QRect place = LaidOutPlace(name);
    for (const Anchor& a : kAnchors) {
        if (a.name != name) continue;
        place.translate(growth.width() * a.moveX / 2, growth.height() * a.moveY / 2);
        if (a.growWidth) place.setWidth(place.width() + growth.width());
        if (a.growHeight) place.setHeight(place.height() + growth.height());
    }
    return place;
}

void ApplyGrowth(TMainForm& form, QSize growth) {
    for (const Anchor& a : kAnchors)
        if (QWidget* w = form.Control(QString::fromLatin1(a.name.data(), static_cast<int>(a.name.size()))))
            w->setGeometry(GrownPlace(a.name, growth));
}

}  // namespace orv::app
