#pragma once
// A started main window over a sandbox, with every message it gives recorded instead of shown.
#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <vector>

#include "app/main_form.h"
#include "app_support.h"

namespace orv::app::test {

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    MainFormOptions Options();
    // A started window; with `items`, the data files are replaced by that data set.
    std::unique_ptr<TMainForm> Start(const std::vector<Item>& items = {});
    // Shows the window and waits for its first activation.
    static void Activate(TMainForm& form);
    void ReplaceData(const TMainForm& form, const std::vector<Item>& items);

    // The tile of that GUID the list shows, or null (the tiles of the items the list does not
    // show stand hidden).
    static QWidget* Tile(const TMainForm& form, const QString& guid);
    static QString Caption(const TMainForm& form, const char* label);
    static QPoint Place(const QWidget* widget) { return widget->pos(); }

    Sandbox sandbox_;
    std::vector<SystemMessage> messages_;
    bool rememberPlace_ = false;
};

}  // namespace orv::app::test
