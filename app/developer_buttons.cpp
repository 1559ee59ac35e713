#include "app/developer_buttons.h"

#include <QPushButton>

#include <exception>

#include "app/main_form.h"
#include "app/step_observer.h"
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

}  // namespace

const std::array<DeveloperButton, 9>& DeveloperButtons() { return kButtons; }

void CreateDeveloperButtons(TMainForm& form) {
    for (const DeveloperButton& b : kButtons) {
        const QRect place(kDeveloperButtonLeft, b.top, kDeveloperButtonWidth, kDeveloperButtonHeight);
        auto* button = form.AddControl<QPushButton>(QString::fromLatin1(b.name), place);
        button->setText(QString::fromLatin1(b.caption));
        button->setVisible(form.Options().developer);
        QObject::connect(button, &QPushButton::clicked, &form, [&form, &b] { RunDeveloperStep(form, b); });
    }
}

// An error that the step does not report itself ends the click with the standard report.
void RunDeveloperStep(TMainForm& form, const DeveloperButton& button) {
    StepObserver observer(form);
    PrepContext context(prep::Folders::Of(form.Folders()), &observer);
    try {
        button.run(context);
    } catch (const std::exception& e) {
        form.ShowMessage(UnhandledErrorMessage(e.what()));
    }
}

}  // namespace orv::app
