#include "translation/program_language.h"

#include <QByteArray>
#include <QString>
#include <QTranslator>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "base/program_text.h"
#include "dataset/languages.h"

namespace orv::translation {

namespace {

// Qt's translator over a .qm file embedded under :/translations/.
class QtTextTranslation final : public TextTranslation {
public:
    bool Load(std::string_view code) {
        return translator_.load(QStringLiteral(":/translations/orvelin_%1.qm").arg(QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()))));
    }
    std::string Translate(const char* context, const char* german) const override {
        const QString text = translator_.translate(context, german);
        return text.isEmpty() ? std::string() : text.toStdString();
    }

private:
    QTranslator translator_;
};

constexpr const char* kTextLanguages[] = {"de", "en", nullptr};

// Each translation is loaded once and kept for the whole run: threads that build texts while the
// language changes still read the one they started with.
const TextTranslation* TranslationOf(std::string_view code) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<QtTextTranslation>, std::less<>> loaded;
    const std::lock_guard lock(mutex);
    auto it = loaded.find(code);
    if (it == loaded.end()) {
        auto translation = std::make_unique<QtTextTranslation>();
        // A build without the file would show German: better than nothing, and the tests fail.
        if (!translation->Load(code)) translation.reset();
        it = loaded.emplace(std::string(code), std::move(translation)).first;
    }
    return it->second.get();
}

}  // namespace

std::string_view UseProgramLanguage(std::string_view code) {
    const dataset::Language* language = dataset::FindLanguage(code);
    if (language == nullptr) language = dataset::FindLanguage(dataset::kGerman);
    SetNumberStyle({language->thousands, language->decimal});
    if (language->code == dataset::kGerman) {
        SetTextTranslation(nullptr);
        return "de";
    }
    SetTextTranslation(TranslationOf("en"));
    return "en";
}

const char* const* ProgramTextLanguages() { return kTextLanguages; }

}  // namespace orv::translation
