#pragma once
// TMessageForm: the program's own modal message box, a borderless white window with a
// heading strip, a symbol, a message of any number of lines and two buttons. It lays itself
// out around its message every time it is shown (FormShow).
//
// A caller sets the heading, the symbol, the message and the button captions, in this
// order, then calls Execute and reads OK (1) or Abort (3).
#include <QDialog>
#include <QString>

namespace orv::app {

class ImageCollection;

class TMessageForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int kOk = 1;
    static constexpr int kAbort = 3;

    // `help` is the main window's HelpImageCollection; it must outlive the box.
    TMessageForm(QWidget* mainForm, const ImageCollection& help);

    void SetHeading(const QString& text);
    // The symbol of that HelpImageCollection entry at 64 × 64; a name the collection lacks
    // leaves the symbol empty.
    void SetSymbol(const QString& name);
    // Lines are separated by single carriage returns.
    void SetMessage(const QString& text);
    void SetButtons(const QString& ok, const QString& abort);
    // Shows the box modally; OK (1) or Abort (3).
    int Execute();

    template <class T = QWidget>
    T* Control(const QString& name) const {
        return findChild<T*>(name);
    }

public slots:
    void reject() override;  // Escape counts as Abort

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void FormShow();

    const ImageCollection& help_;
};

}  // namespace orv::app
