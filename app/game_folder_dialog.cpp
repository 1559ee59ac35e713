/*
 * Holds two helpers. One builds a modal dialog that embeds a non-native folder browser below a
 * plain-text explanation and returns the chosen folder. The other installs or removes Qt's German
 * translation catalogue to match the program's text language.
 */
#include "app/game_folder_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVBoxLayout>

#include <system_error>

#include "app/qt_text.h"
#include "base/path_text.h"

namespace orv::app {

std::optional<std::filesystem::path> AskForGameFolder(QWidget* parent, const QString& explanation,
                                                      const std::filesystem::path& current) {
    QDialog dialog(parent);
    dialog.setObjectName("GameFolderDialog");
    dialog.setWindowTitle(QtText(Tr("Window", kGameFolderDialogTitle)));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel(explanation, &dialog);
    text->setObjectName("GameFolderExplanation");
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    // Qt's own browser, not the desktop's: it carries the explanation beside it, and its texts
    // come from Qt's translations.
    auto* browser = new QFileDialog(&dialog);
    // Qt::Widget makes the browser a plain child inside the layout, not a window of its own.
    browser->setWindowFlags(Qt::Widget);
    browser->setOption(QFileDialog::DontUseNativeDialog);
    browser->setOption(QFileDialog::ShowDirsOnly);
    browser->setFileMode(QFileDialog::Directory);
    std::error_code ec;
    // A current path that is not an existing folder, or whose check fails, leaves the browser at
    // its default folder.
    if (std::filesystem::is_directory(current, ec)) browser->setDirectory(QString::fromStdString(PathToUtf8(current)));
    layout->addWidget(browser);
    // The browser's own accept and cancel buttons close the outer dialog with the same result.
    QObject::connect(browser, &QFileDialog::accepted, &dialog, &QDialog::accept);
    QObject::connect(browser, &QFileDialog::rejected, &dialog, &QDialog::reject);
    dialog.resize(720, 520);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = browser->selectedFiles();
    // An accepted dialog without a selection counts as cancelled.
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return PathFromUtf8(chosen.first().toStdString());
}

void LoadQtTranslations(std::string_view textLanguage) {
    // Qt's own texts are English; German ones come from its catalogue, loaded once.
    static QTranslator* german = nullptr;
    if (textLanguage != "de") {
        if (german) QCoreApplication::removeTranslator(german);
        return;
    }
    if (!german) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // The Windows program carries the catalogue; Linux uses the system's, which follows Qt updates.
        const QString carried = QStringLiteral(":/translations");
        // A catalogue in the program's resources is preferred; otherwise Qt's translations folder
        // is used.
        const QString folder = QFile::exists(carried + QStringLiteral("/qtbase_de.qm"))
                                   ? carried
                                   : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!translator->load(QLocale(QLocale::German), "qtbase", "_", folder)) {
            delete translator;
            return;
        }
        german = translator;
    }
    QCoreApplication::installTranslator(german);
}

}  // namespace orv::app
