#pragma once
// TMainForm: the program's one main window. Creating it runs the start-up sequence
// (FormCreate); it may close only once it has been activated (CloseAllowed).
//
// Controls are children named like the layout names them ("ItemScrollBox", "CloseBtn");
// AddControl creates one by name and Control finds it again, so that each part of the
// window can be added in its own file without this class growing a member per control.
#include <QRect>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/folders.h"
#include "platform/roots.h"

namespace orv::app {

struct MainFormOptions {
    platform::Roots roots;
    std::optional<std::filesystem::path> game;  // --game DIR
    std::string defaultsArchive;                // the ZIP the program carries
    bool headless = false;                      // no display: report on stderr, never wait for a click
};

class TMainForm : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 1153;
    static constexpr int kClientHeight = 864;
    static constexpr int kOuterHeight = 903;

    explicit TMainForm(MainFormOptions options, QWidget* parent = nullptr);

    // False when start-up ended the program (second copy, no game folder): the program
    // entry then returns without showing the window.
    bool Started() const { return started_; }
    const platform::Folders& Folders() const { return folders_; }
    const MainFormOptions& Options() const { return options_; }

    bool CloseAllowed() const { return closeAllowed_; }
    void SetCloseAllowed(bool allowed) { closeAllowed_ = allowed; }
    // True until the first activation; the first-start confirmation reads it.
    bool FirstStart() const { return firstStart_; }

    template <class T>
    T* AddControl(const QString& name, const QRect& geometry, QWidget* parent = nullptr) {
        auto* control = new T(parent ? parent : this);
        control->setObjectName(name);
        control->setGeometry(geometry);
        return control;
    }
    template <class T = QWidget>
    T* Control(const QString& name) const {
        return findChild<T*>(name);
    }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormActivate();
    void PlaceWindow();

    MainFormOptions options_;
    platform::Folders folders_;
    bool started_ = false;
    bool closeAllowed_ = false;
    bool firstStart_ = true;
    bool placed_ = false;
};

}  // namespace orv::app
