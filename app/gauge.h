#pragma once
// The preparation run's gauge: a white bar that fills with navy from the left, its
// percentage in the middle. The percentage is drawn twice, white where it lies over the
// fill and black over the rest, so that it reads at every value.
#include <QProgressBar>

namespace orv::app {

class Gauge : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

    // The width of the navy part inside the border.
    int FilledWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orv::app
