#include "app/preparation_run.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <ctime>

#include "app/game_folder_dialog.h"
#include "app/main_form.h"
#include "app/message_form.h"
#include "app/qt_text.h"
#include "app/system_messages.h"
#include "base/error.h"
#include "dataset/origin.h"
#include "platform/locate_game.h"
#include "platform/program_record.h"
#include "prep/run.h"

namespace orv::app {

namespace {

// The confirmations' messages, one text each, their lines ending with line feeds as the
// translations write them too; the message box wants carriage returns.
QString BoxLines(const std::string& text) {
    QString lines = QtText(text);
    lines.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return lines;
}

}  // namespace

QString FirstStartText() {
    return BoxLines(Tr("Window",
                       "Für den ersten Start des Programms müssen aus den Dateien des Spiels die\n"
                       "erforderlichen Daten extrahiert werden.\n"
                       "Dieser Prozess dauert rund 3 Minuten ja nach Rechnerkapazität. Es werden\n"
                       "alle für dieses Programm erforderlichen Daten aus den Spieldateien extrahiert.\n"
                       "\n"
                       "Der Prozess kann nicht abgebrochen werden.\n"));
}

QString RereadText() {
    return BoxLines(Tr("Window",
                       "Orvelin liest die Daten der Items neu aus den Archiven des Spiels und ersetzt damit\n"
                       "die Daten, die es jetzt zeigt. Das dauert einige Sekunden.\n"
                       "\n"
                       "Der Vorgang kann nicht abgebrochen werden; misslingt er, bleiben die bisherigen Daten.\n"));
}

void RunObserver::GaugeChanged(int value) { form_.Control<QProgressBar>("Gauge")->setValue(std::clamp(value, 0, 100)); }

void RunObserver::ProgressText(const std::string& text) {
    auto* label = form_.Control<QLabel>("ProgressInfo");
    label->setText(QString::fromStdString(text));
    label->repaint();
}

// Shown once, as the standard report of an error that no step handled; the window unlocks after it.
void RunObserver::RunBroken(const std::string&, const std::string& message) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    form_.ShowMessage(UnhandledErrorMessage(message));
}

// The whole run. Whatever happens inside it, the window comes back unlocked and shows what
// the data files hold afterwards: the new set, or the previous one after a failed run.
void TMainForm::ResetBtnClick() {
    if (running_ || !GameFolderKnown()) return;
    if (ConfirmPreparation(RereadText())) RunPreparation();  // after "Abbrechen" nothing has changed
}

// A start without a game asks for it once the player wants the game's data; the folder counts
// for this session, and is recorded when a run from it succeeds.
bool TMainForm::GameFolderKnown() {
    if (platform::IsGameFolder(folders_.GameFolder)) return true;
    const std::optional<std::filesystem::path> chosen =
        options_.headless ? std::nullopt : AskForGameFolder(this, QtText(Tr("Window", kChooseGameForRunText)), {});
    if (!chosen) return false;
    if (!platform::IsGameFolder(*chosen)) {
        ShowMessage({MessageSymbol::Warning, kProgramTitle, QtText(Tr("Messages", kNotGameForRunText))});
        return false;
    }
    folders_ = platform::MakeFolders(options_.roots.workingRoot, *chosen);
    return true;
}

void TMainForm::RunPreparation() {
    running_ = true;
    LockForPreparation(true);
    RunObserver observer(*this);
    prep::PrepContext context(prep::Folders::Of(folders_), &observer);
    prep::RunResult result;
    try {
        result = prep::PreparationRun(context);  // reports every error it catches through the observer
    } catch (...) {
        const std::string unknown =
            Tr("Messages", "Die Datenvorbereitung wurde durch einen unbekannten Fehler abgebrochen.");
        observer.RunBroken("", unknown);
        result.failures.push_back({"PreparationRun", "", unknown});
    }
    LockForPreparation(false);
    // Only a game whose data could be read becomes the recorded one.
    if (result.Succeeded()) platform::RecordGame(options_.roots, folders_.GameFolder);
    Reload(kLocationPictureSize);
    closeAllowed_ = true;
    running_ = false;
    UpdateTitle();
    if (const std::vector<std::string> summary = prep::RunSummary(result); !summary.empty())
        ShowMessage(RunSummaryMessage(summary, result.Succeeded()));
    else if (result.Succeeded())
        ShowMessage(RunDoneMessage());
}

// The first-start variant stands while the window shows the sample data; "Abbrechen" then
// keeps that data, so that a player can look around before the game's data is read.
// A run that went through says so briefly, with what it read.
SystemMessage TMainForm::RunDoneMessage() const {
    const std::optional<std::string> version = dataset::ReadDataSetStamp(folders_.XmlFolder).version;
    const std::size_t items = Query().Run({}).total;
    const std::string count = std::to_string(items);
    const std::string text =
        version ? FillIn(Tr("Window", "Die Daten aus Anno 1800 sind eingelesen: %1 Items (Spielversion %2)."),
                         {count, *version})
                : FillIn(Tr("Window", "Die Daten aus Anno 1800 sind eingelesen: %1 Items."), {count});
    return {MessageSymbol::None, kProgramTitle, QtText(text)};
}

bool TMainForm::ConfirmPreparation(const QString& question) {
    TMessageForm& box = MessageForm();
    box.SetHeading(QtText(Tr("Window", kConfirmHeading)));
    box.SetSymbol(QString::fromUtf8(kConfirmSymbol));
    box.SetMessage(question);
    box.SetButtons(QtText(Tr("Window", kConfirmStart)), QtText(Tr("Window", kConfirmCancel)));
    return box.Execute() == TMessageForm::kOk;
}

// The progress panel in place of the item browser; the buttons that would start the run
// again, switch the region or end the program are disabled, and so is closing.
void TMainForm::LockForPreparation(bool locked) {
    QWidget* panel = Control("RemarkPanel");
    panel->setVisible(locked);
    if (locked) panel->raise();
    Control("ItemPanel")->setVisible(!locked);
    Control("ItemScrollBox")->setVisible(!locked);
    Control("FilterColumn")->setVisible(!locked);
    if (locked) Control("ChangesLine")->hide();  // the reload after the run shows it again
    for (const char* name : kLockedButtons) Control(QLatin1String(name))->setEnabled(!locked);
    if (locked) {
        closeAllowed_ = false;
        // What the label says before the first step names itself.
        Control<QLabel>("ProgressInfo")->setText(QtText(Tr("Preparation", "Extrahiere ")));
        Control<QProgressBar>("Gauge")->setValue(0);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    }
}

// After the first activation, while the window shows the sample data: a player who has just
// installed the program expects to be asked for the game's data. One who answered
// "Abbrechen" wants to look around first and is not asked again at later starts; the
// button "Daten neu einlesen" and the title keep telling that the game's data is missing.
void TMainForm::OfferPreparation() {
    // A player who has just cancelled the game's folder is not asked for its data.
    if (!options_.offerPreparation || offered_ || !SampleDataShown() || DataOfferDeclined() ||
        !platform::IsGameFolder(folders_.GameFolder))
        return;
    offered_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (running_) return;
            if (ConfirmPreparation(FirstStartText()))
                RunPreparation();
            else
                RememberDataOfferDeclined();
        },
        Qt::QueuedConnection);
}

bool TMainForm::DataOfferDeclined() const {
    try {
        return !platform::ProgramRecord::ForUser(options_.roots).Read(platform::kDataOfferDeclined).empty();
    } catch (const Error&) {
        return false;  // a record that cannot be read remembers nothing
    }
}

void TMainForm::RememberDataOfferDeclined() const {
    try {
        platform::ProgramRecord::ForUser(options_.roots)
            .WriteValue(platform::kDataOfferDeclined, platform::ShortDateText(std::time(nullptr)));
    } catch (const Error&) {
        // Not remembered, the next start asks once more; nothing else depends on it.
    }
}

bool TMainForm::SampleDataShown() const { return started_ && dataset::DataFromDefaults(folders_.XmlFolder); }

void TMainForm::UpdateTitle() {
    setWindowTitle(SampleDataShown() ? QtText(Tr("Window", kSampleDataTitle)) : QString::fromUtf8(kProgramTitle));
}

}  // namespace orv::app
