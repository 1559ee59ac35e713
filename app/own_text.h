#pragma once
// The program's own texts on widgets that are made once (captions, placeholders, tool tips):
// each widget keeps the German source of its text beside it, so that a change of language
// sets every such text again without making the widgets anew.
#include <QObject>

namespace orv::app {

// Sets the Qt property `property` ("text", "toolTip", "placeholderText", "windowTitle") of
// `object` to Tr(context, german) and keeps both for RetranslateOwnTexts.
void SetOwnText(QObject* object, const char* property, const char* context, const char* german);
// Sets every text set by SetOwnText on `root` and below it again, in the current language.
void RetranslateOwnTexts(QObject* root);

}  // namespace orv::app
