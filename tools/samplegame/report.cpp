#include "tools/samplegame/report.h"

#include <cstdio>
#include <string>

#include "base/path_text.h"

namespace orv::samplegame {
namespace {

// 262144000 → "262,144,000"
std::string Grouped(uint64_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

void PrintReport(std::ostream& out, const std::filesystem::path& outDir, const GameFigures& f) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", f.seconds);
    uint64_t total = 0;
    for (const WrittenArchive& a : f.archives) total += a.bytes;
    out << (f.fullSize ? "Full-size" : "Small") << " sample game written to " << PathToUtf8(outDir) << " in " << seconds
        << " s\n"
        << "  assets.xml:        " << Grouped(f.assetsBytes) << " bytes, " << Grouped(f.assets) << " assets\n"
        << "  texts_german.xml:  " << Grouped(f.textsBytes) << " bytes, " << Grouped(f.texts) << " texts\n"
        << "  texts_english.xml: " << Grouped(f.englishTextsBytes) << " bytes, " << Grouped(f.englishTexts)
        << " texts\n"
        << "  icon textures:     " << Grouped(f.icons) << " (_0, each with _1 and _2) in " << f.iconArchives
        << " archives\n"
        << "  maindata:          " << f.archives.size() << " archives, " << Grouped(total) << " bytes\n";
    for (const WrittenArchive& a : f.archives) out << "    " << a.name << "  " << Grouped(a.bytes) << "\n";
}

}  // namespace orv::samplegame
