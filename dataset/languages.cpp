#include "dataset/languages.h"

#include <system_error>

#include "base/error.h"
#include "base/files.h"
#include "base/save_file.h"
#include "base/text.h"
#include "dataset/names.h"

namespace orv::dataset {

namespace fs = std::filesystem;

const Language* FindLanguage(std::string_view code) {
    const std::string wanted = ToLowerAscii(code);
    for (const Language& l : kLanguages)
        if (ToLowerAscii(l.code) == wanted) return &l;
    return nullptr;
}

const Language* LanguageOfGameWord(std::string_view gameWord) {
    const std::string wanted = ToLowerAscii(gameWord);
    for (const Language& l : kLanguages)
        if (l.gameWord == wanted) return &l;
    return nullptr;
}

std::vector<const Language*> HeldLanguages(const fs::path& xmlFolder) {
    std::vector<const Language*> held{FindLanguage(kGerman)};
    std::error_code ec;
    const fs::path file = xmlFolder / kLanguagesFile;
    if (!fs::is_regular_file(file, ec)) return held;
    std::vector<std::string> lines;
    try {
        lines = ReadLines(file);
    } catch (const Error&) {
        return held;
    }
    for (const Language& l : kLanguages) {
        if (l.code == kGerman || !fs::is_regular_file(xmlFolder / l.poolFile, ec)) continue;
        for (const std::string& line : lines)
            if (Trim(line) == l.code) {
                held.push_back(&l);
                break;
            }
    }
    return held;
}

void WriteLanguages(const fs::path& xmlFolder, std::span<const Language* const> further) {
    std::vector<std::string> lines{std::string(kGerman)};
    for (const Language* l : further) lines.emplace_back(l->code);
    WriteFileAtomic(xmlFolder / kLanguagesFile, JoinCrLf(lines));
}

}  // namespace orv::dataset
