#pragma once
// The line above the item list that says what the last game update changed for the items:
// "Seit 05.03.2024 (Spielversion 17.1.1234.5678 → 17.2.0.1): 1 neu, 3 geändert, 1 entfernt".
// It stands only while there is a previous data set to compare with; a click on it (or Enter
// while it has the focus) asks for the list of the removed items.
#include <QLabel>
#include <QString>

#include <optional>
#include <string>

#include "browser/data_set_changes.h"
#include "dataset/origin.h"

namespace orv::app {

// The day of a stamp's time ("2024-03-05T14:07:09Z") in the player's time zone, as the
// program's language writes it (German "05.03.2024"); "unbekannt" without a time or for one
// that cannot be read.
QString ShownDate(const std::optional<std::string>& made);
QString ChangesSummary(const dataset::DataSetStamp& before, const dataset::DataSetStamp& now,
                       const browser::DataSetChanges& changes);

class ChangesLine : public QLabel {
    Q_OBJECT

public:
    explicit ChangesLine(QWidget* parent);

    // Shows the text wrapped at the line's width, starting at `topLeft`; the height it takes.
    int ShowAt(const QPoint& topLeft, int width, const QString& text);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace orv::app
