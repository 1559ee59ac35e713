#pragma once
// The ring that shows where the keys go: drawn around whichever control of the window's client
// has the keyboard focus, the same for every control (buttons, fields, drop-downs, the item
// list, the panel), so that a player who moves with Tab always sees where the focus stands.
#include <QPointer>
#include <QWidget>

namespace orv::app {

class FocusRing : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 2;
    static constexpr int kGap = 1;  // between the control and the ring

    // Lies on `client`, above its controls; follows the application's focus.
    explicit FocusRing(QWidget* client);
    // The control the ring stands around now, or null while it is hidden.
    QWidget* Around() const { return isVisible() ? around_.data() : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FocusChanged(QWidget* now);
    void Place();

    QWidget* client_;
    QPointer<QWidget> around_;
};

}  // namespace orv::app
