// orvelin-samplegame: builds the sample game folder that the tests, the default data and the
// benchmarks read as if it were the installed game.
#include <QGuiApplication>

#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "base/error.h"
#include "tools/samplegame/command_line.h"
#include "tools/samplegame/game_content.h"
#include "tools/samplegame/game_writer.h"
#include "tools/samplegame/glyph_painter.h"
#include "tools/samplegame/report.h"
#include "tools/samplegame/xml_split.h"

namespace orv::samplegame {
namespace {

constexpr size_t kFillerLooks = 6;

std::vector<IconLevels> PaintIcons(const SampleSources& sample) {
    GlyphPainter painter(sample.GlyphFolder());
    return EncodeIcons(sample.icons,
                       [&](const IconRow& row, int width, int height) { return painter.Paint(row, width, height); });
}

std::unique_ptr<FullSizeFiller> AddFiller(GamePlan& plan, const SampleSources& sample,
                                          const std::vector<IconLevels>& encoded, uint64_t seed) {
    const std::vector<const IconLevels*> looks = FillerLooks(sample, encoded, kFillerLooks);
    if (looks.empty()) Fail(kFileError, "icons.txt has no BC7 icon of 128 x 128 to dress the filler");
    auto filler = std::make_unique<FullSizeFiller>(sample, seed);
    filler->AddTo(plan, looks);
    return filler;
}

// The XML figures: the sources' own for the small game, the grown files' after writing.
void CountXml(GameFigures& f, const SampleSources& sample, const FullSizeFiller* filler) {
    f.fullSize = filler != nullptr;
    f.assetsBytes = filler ? filler->AssetsBytes() : sample.assets.size();
    f.assets = filler ? filler->AssetCount() : CountOccurrences(sample.assets, "<Standard>");
    f.textsBytes = filler ? filler->TextsBytes() : sample.texts.size();
    f.texts = filler ? filler->TextCount() : CountOccurrences(sample.texts, "<GUID>");
    f.englishTextsBytes = filler ? filler->EnglishTextsBytes() : sample.englishTexts.size();
    f.englishTexts = filler ? filler->EnglishTextCount() : CountOccurrences(sample.englishTexts, "<GUID>");
}

void Build(const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    const SampleSources sample = LoadSample(options.dataDir);
    const std::vector<IconLevels> encoded = PaintIcons(sample);
    GamePlan plan;
    AddSampleIcons(plan, sample, encoded);
    std::unique_ptr<FullSizeFiller> filler;  // read by the archive producers until the end
    if (options.fullSize)
        filler = AddFiller(plan, sample, encoded, options.seed);
    else
        plan.AddXml(SmallGameXml(sample));
    GameFigures figures;
    figures.archives = WriteGame(options.outDir, plan);
    CountXml(figures, sample, filler.get());
    figures.icons = plan.IconCount();
    figures.iconArchives = plan.IconArchiveCount();
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    PrintReport(std::cout, options.outDir, figures);
}

// Qt's start-up notes (a missing XDG_RUNTIME_DIR on a build machine) mean nothing to this tool
// and would only clutter the build log; real failures still get through.
void QuietStartup(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) qt_message_output(type, context, message);
}

}  // namespace
}  // namespace orv::samplegame

int main(int argc, char** argv) {
    using namespace orv::samplegame;
    CommandLine line;
    try {
        line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), ORVELIN_SOURCE_DIR "/data/samplegame");
    } catch (const std::invalid_argument& e) {
        std::cerr << "orvelin-samplegame: " << e.what();
        return 2;
    }
    if (line.answer) {
        std::cout << *line.answer;
        return 0;
    }
    // The glyphs are drawn with Qt; a build machine has no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;  // our own arguments stay away from Qt's option parser
    const QtMessageHandler qtDefault = qInstallMessageHandler(QuietStartup);
    QGuiApplication app(qtArgc, argv);
    qInstallMessageHandler(qtDefault);
    try {
        Build(line.options);
    } catch (const orv::Error& e) {
        std::cerr << "orvelin-samplegame: " << e.Report() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "orvelin-samplegame: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
