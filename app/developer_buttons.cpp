#include "app/developer_buttons.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>

#include <exception>

#include "app/main_form.h"
#include "app/system_messages.h"
#include "prep/context.h"
#include "prep/steps.h"

namespace orv::app {

namespace {

using prep::PrepContext;

// The steps that read the game's assets.xml load it first, as a new document.
constexpr std::array<DeveloperButton, 9> kButtons{{
    {"GetMainDataFromGameBtn", 8, "GetMainDataFromGame", [](PrepContext& c) { prep::GetMainDataFromGame(c); }},
    {"ExtractMainDataFromAssetsXMLBtn", 49, "ExtractMainDataFromAssetsXML",
     [](PrepContext& c) { prep::ExtractMainDataFromAssetsXML(c); }},
    {"CreateIconFilesBtn", 90, "CreateIconFiles", [](PrepContext& c) { prep::CreateIconFiles(c); }},
    {"CreateAssetListOldVessaBtn", 146, "CreateAssetListOldVessa",
     [](PrepContext& c) {
         c.Assets();
         prep::CreateCrafterProfile(c);
     }},
    {"CreateCraftAbleItemsBtn", 187, "Create Craftable Items",
     [](PrepContext& c) {
         prep::CreateCraftableItemAssets(c);
         prep::CreateShortItemList(c);
     }},
    {"CreateBuffListBtn", 249, "CreateBuffList",
     [](PrepContext& c) {
         c.Assets();
         prep::CreateBuffList(c);
     }},
    {"CopyTheIconsBtn", 288, "CopyTheIcons", [](PrepContext& c) { prep::CopyTheIcons(c); }},
    {"ConvertTheImagesBtn", 327, "ConvertTheImages", [](PrepContext& c) { prep::ConvertTheImages(c); }},
    {"CreateReducedGermanXMLBtn", 400, "CreateReducedGermanXML",
     [](PrepContext& c) {
         prep::CollectTextGuids(c);
         prep::CreateGermanPool(c);
     }},
}};

prep::Folders PrepFolders(const platform::Folders& f) {
    prep::Folders p;
    p.program = f.ProgramFolder;
    p.game = f.GameFolder;
    p.mainData = f.MainDataFolder;
    p.bin = f.BinFolder;
    p.xml = f.XmlFolder;
    p.org = f.OrgFolder;
    p.icon = f.IconFolder;
    p.temp = f.TempFolder;
    p.iconStaging = f.IconStagingFolder;
    return p;
}

// How a single step speaks to the window. The progress panel stays hidden for these steps,
// so gauge and step texts go nowhere.
class WindowObserver : public prep::Observer {
public:
    explicit WindowObserver(TMainForm& form) : form_(form) {}

    void StepFailure(const std::string& kind, const std::string& message) override {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        form_.ShowMessage(StepFailureMessage(kind, message));
        form_.close();  // refused while CloseAllowed is false
    }
    void StartFailure(const std::string&, const std::string& systemText) override {
        form_.ShowMessage(StartFailureMessage(systemText));
    }
    void MissingTextures(const std::vector<std::string>& names) override {
        form_.ShowMessage(MissingTexturesMessage(names));
    }
    void PumpEvents() override { QCoreApplication::processEvents(); }

private:
    TMainForm& form_;
};

}  // namespace

const std::array<DeveloperButton, 9>& DeveloperButtons() { return kButtons; }

void CreateDeveloperButtons(TMainForm& form) {
    for (const DeveloperButton& b : kButtons) {
        const QRect place(kDeveloperButtonLeft, b.top, kDeveloperButtonWidth, kDeveloperButtonHeight);
        auto* button = form.AddControl<QPushButton>(QString::fromLatin1(b.name), place);
        button->setText(QString::fromLatin1(b.caption));
        QObject::connect(button, &QPushButton::clicked, &form, [&form, &b] { RunDeveloperStep(form, b); });
    }
}

// An error that the step does not report itself ends the click with the standard report.
void RunDeveloperStep(TMainForm& form, const DeveloperButton& button) {
    WindowObserver observer(form);
    PrepContext context(PrepFolders(form.Folders()), &observer);
    try {
        button.run(context);
    } catch (const std::exception& e) {
        form.ShowMessage(UnhandledErrorMessage(e.what()));
    }
}

}  // namespace orv::app
