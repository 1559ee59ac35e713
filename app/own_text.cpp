#include "app/own_text.h"

#include <QByteArray>
#include <QVariant>

#include "app/qt_text.h"
#include "base/program_text.h"

namespace orv::app {

namespace {

// The source of a text is kept in a dynamic property named after the property it sets.
constexpr char kPrefix[] = "orvelinText:";

void Apply(QObject* object, const QByteArray& property, const QVariantList& source) {
    const QByteArray context = source.value(0).toByteArray();
    const QByteArray german = source.value(1).toByteArray();
    object->setProperty(property.constData(), QtText(Tr(context.constData(), german.constData())));
}

void RetranslateOne(QObject* object) {
    for (const QByteArray& name : object->dynamicPropertyNames())
        if (name.startsWith(kPrefix)) Apply(object, name.mid(sizeof kPrefix - 1), object->property(name).toList());
}

}  // namespace

void SetOwnText(QObject* object, const char* property, const char* context, const char* german) {
    const QVariantList source{QByteArray(context), QByteArray(german)};
    object->setProperty((QByteArray(kPrefix) + property).constData(), source);
    Apply(object, property, source);
}

void RetranslateOwnTexts(QObject* root) {
    RetranslateOne(root);
    for (QObject* child : root->findChildren<QObject*>()) RetranslateOne(child);
}

}  // namespace orv::app
