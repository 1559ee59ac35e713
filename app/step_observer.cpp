#include "app/step_observer.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "app/main_form.h"
#include "app/system_messages.h"

namespace orv::app {

// The report comes with the normal mouse pointer, whatever the step had set.
void StepObserver::StepFailure(const std::string& kind, const std::string& message) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    form_.ShowMessage(StepFailureMessage(kind, message));
    form_.close();  // refused while CloseAllowed is false
}

void StepObserver::MissingTextures(const std::vector<std::string>& names) {
    form_.ShowMessage(MissingTexturesMessage(names));
}

void StepObserver::PumpEvents() { QCoreApplication::processEvents(); }

}  // namespace orv::app
