#pragma once
// The detail panel in widgets: one widget per control of the panel model on `ItemPanel`,
// all created at the start, hidden, with their laid-out captions and sizes. After every
// refresh the view mirrors the model: visibility, place, size, caption, picture and list
// rows, and the crafting costs box's run-time controls, which are made anew each time.
//
// The controls stand on a content widget in a scroll box that fills the panel, at the
// places the model gives them. Content that fits the panel shows as it always did; content
// that reaches below the panel's bottom gets the item list's thin bar and wheel.
#include <string>
#include <unordered_map>

#include "browser/panel_model.h"

class QLabel;
class QListWidget;
class QScrollArea;
class QWidget;

namespace orv::app {

class ImageCollection;

class PanelView {
public:
    // `images` must outlive the view.
    PanelView(QWidget* itemPanel, const ImageCollection& images);

    // Creates the widgets of the model's laid-out controls (the model fresh from its layout).
    void Create(const browser::PanelModel& model);
    void Mirror(const browser::PanelModel& model);
    // After `ItemPanel` changed its size: the scroll box fills it again, and scrolls only when
    // the content reaches below it.
    void FitToPanel();

    QWidget* Widget(const std::string& name) const;
    // The scroll box inside `ItemPanel` and the widget that holds the panel's controls.
    QScrollArea* ScrollBox() const { return scroll_; }
    QWidget* Content() const { return content_; }

private:
    QWidget* CreateWidget(const browser::Control& c, QWidget* parent);
    void Apply(QWidget* widget, const browser::Control& c);
    void ApplyPicture(QLabel* label, const browser::Control& c);
    void RecreateCostBox(const browser::PanelModel& model);
    void FitContent(const browser::PanelModel& model);

    QWidget* panel_;
    QScrollArea* scroll_;
    QWidget* content_;
    const ImageCollection& images_;
    std::unordered_map<std::string, QWidget*> widgets_;
    QScrollArea* costBox_ = nullptr;
    int lowest_ = 0;  // the lowest bottom edge of the shown controls
};

}  // namespace orv::app
