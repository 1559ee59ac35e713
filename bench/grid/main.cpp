// bench-grid [--items N]
//
// The item list of the real window while a player types into its search field: a data set of
// N items (2,000 unless given) cloned from the default data, the window started over it in a
// scratch home on Qt's offscreen platform. For each keystroke of a ten-letter word it times the
// update the field's change runs (the query, showing, hiding and moving the tiles, the
// drop-downs' counts and the line "N von M Items"), and that update with the list and the
// column painted, once with two filters set and once without. It also times clearing the
// search (every tile back in place), a region switch, scrolling the whole list, a load (an
// activation after the data files changed, comparing with a previous set of the same size) and
// an activation over the loaded set (after a message box, say).
// The goals for 2,000 items: the list updated within a frame (16 ms), an activation within 2 ms
// (median), a load with the comparison within 250 ms.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "../query/synthetic.h"
#include "app/filter_column.h"
#include "app/main_form.h"
#include "app/tile_grid.h"
#include "base/error.h"
#include "dataset/names.h"
#include "dataset/origin.h"
#include "dataset/sets.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kWord = "Navigation";  // ten letters, typed one by one
constexpr int kTypings = 30;                 // the word is typed this often per measurement
constexpr double kFrameMs = 16.0;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double TimeOf(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return Millis(Clock::now() - start);
}

struct Spread {
    double median = 0, worst = 0;
};
Spread SpreadOf(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A home of its own: the folders start-up looks at, and a game folder of the right shape.
orv::app::MainFormOptions OptionsIn(const fs::path& scratch) {
    const fs::path game = scratch / "game";
    fs::create_directories(game / "Bin" / "Win64");
    std::ofstream(game / "Bin" / "Win64" / "Anno1800.exe") << "placeholder";
    fs::create_directories(scratch / "run");
    fs::permissions(scratch / "run", fs::perms::owner_all);
    orv::app::MainFormOptions o;
    o.roots.executableDir = scratch / "bin";
    o.roots.workingRoot = scratch / "root";
    o.roots.home = scratch / "home";
    o.roots.configHome = scratch / "config";
    o.roots.dataHome = scratch / "data";
    o.roots.runtimeDir = scratch / "run";
    o.game = game;
    o.defaultsArchive = ReadBytes(ORVELIN_DEFAULTS_ZIP);
    o.headless = true;
    o.rememberPlace = false;
    o.showMessage = [](const orv::app::SystemMessage& m) { std::cerr << m.text.toStdString() << "\n"; };
    return o;
}

void WaitForActivation(orv::app::TMainForm& form) {
    form.show();
    form.activateWindow();
    QElapsedTimer timer;
    timer.start();
    while (form.FirstStart() && timer.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (form.FirstStart()) orv::Fail(orv::kFileError, "the window was not activated");
}

// The widest word of a filter's drop-down (most items), chosen.
QString ChooseWidest(QComboBox* box) {
    int best = 0, most = -1;
    for (int i = 1; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        const int count = text.section('(', -1).chopped(1).toInt();
        if (count > most) most = count, best = i;
    }
    box->setCurrentIndex(best);
    return box->currentData().toString();
}

class Typist {
public:
    explicit Typist(orv::app::TMainForm& form)
        : form_(form),
          search_(form.Filters().SearchField()),
          list_(form.Control<QScrollArea>("ItemScrollBox")),
          column_(form.Control("FilterColumn")) {}

    // Types the word letter by letter, the search cleared before each round; `paint` paints
    // the list and the column after each letter, as the next frame would.
    Spread Type(bool paint, std::vector<double>* clearing = nullptr) {
        std::vector<double> times;
        const QString word = QString::fromLatin1(kWord);
        for (int round = 0; round < kTypings; ++round) {
            const double cleared = TimeOf([&] { Update(QString(), paint); });
            if (clearing) clearing->push_back(cleared);
            for (int letters = 1; letters <= word.size(); ++letters)
                times.push_back(TimeOf([&] { Update(word.left(letters), paint); }));
        }
        return SpreadOf(times);
    }

    std::size_t Shown() const { return form_.Tiles().ShownTiles().size(); }

private:
    void Update(const QString& text, bool paint) {
        search_->setText(text);  // runs the update before it returns
        if (!paint) return;
        list_->viewport()->repaint();
        column_->repaint();
    }

    orv::app::TMainForm& form_;
    QLineEdit* search_;
    QScrollArea* list_;
    QWidget* column_;
};

// Scrolls the whole list from top to bottom notch by notch, painting after each: the tiles
// that come near the visible part are shown as it goes.
Spread Scroll(orv::app::TMainForm& form) {
    auto* list = form.Control<QScrollArea>("ItemScrollBox");
    QScrollBar* bar = list->verticalScrollBar();
    std::vector<double> times;
    bar->setValue(0);
    while (bar->value() < bar->maximum()) {
        times.push_back(TimeOf([&] {
            bar->setValue(bar->value() + orv::app::TileGrid::kWheelStep);
            list->viewport()->repaint();
        }));
    }
    return SpreadOf(times);
}

void Print(const char* what, const Spread& s) {
    std::printf("  %-44s median %7.2f ms, worst %7.2f ms\n", what, s.median, s.worst);
}

int Bench(std::size_t items) {
    const orv::test::ScratchFolder scratchFolder{"orvelin-bench-grid"};
    const fs::path& scratch = scratchFolder.Path();
    orv::app::TMainForm form(OptionsIn(scratch));
    if (!form.Started()) orv::Fail(orv::kFileError, "the window did not start");
    const fs::path defaults = fs::path(ORVELIN_DEFAULTS_ROOT) / "XMLN" / "XML";
    const fs::path xml = form.Folders().XmlFolder;
    const std::size_t written = orv::bench::WriteSyntheticData(defaults, xml, items);
    // A game's set beside the one it replaced, as after an update: every load compares them.
    const fs::path previous = orv::dataset::PreviousSet(form.Folders().DataRoot).xml;
    fs::create_directories(previous);
    orv::bench::WriteSyntheticData(defaults, previous, items);
    for (const fs::path& set : {xml, previous})
        orv::dataset::WriteGameOrigin(set, {"2024-03-05T14:07:09Z", "17.1.1234.5678"});
    WaitForActivation(form);
    std::vector<double> loads;
    for (int i = 0; i < 5; ++i) {
        // A data file written since the last load: the activation reads the set again.
        fs::last_write_time(xml / orv::dataset::kOriginFile, fs::file_time_type::clock::now());
        loads.push_back(TimeOf([&] { form.FormActivate(); }));
    }
    if (!form.Changes()) orv::Fail(orv::kFileError, "the load did not compare with the previous set");
    std::vector<double> activations;
    for (int i = 0; i < 50; ++i) activations.push_back(TimeOf([&] { form.FormActivate(); }));
    const double load = SpreadOf(loads).median;
    const double activation = SpreadOf(activations).median;
    const std::size_t regionItems = form.Tiles().ShownTiles().size();
    std::printf("synthetic data set: %zu items (%zu in the Old World)\n", written, regionItems);
    std::printf("  %-44s median %7.1f ms (documents, facts, comparison, %zu tiles)\n", "load (files changed)", load,
                form.Query().Facts().size());
    std::printf("  %-44s median %7.2f ms (start item: list and panel)\n", "activation (files as loaded)", activation);

    Typist typist(form);
    std::vector<double> clearing;
    const Spread plain = typist.Type(false, &clearing);
    const std::size_t found = typist.Shown();
    const Spread painted = typist.Type(true);
    std::printf("typing \"%s\", no filter set (%zu tiles at the last letter):\n", kWord, found);
    Print("update per keystroke", plain);
    Print("update and paint per keystroke", painted);
    Print("clearing the search (every tile back)", SpreadOf(clearing));

    const QString rarity = ChooseWidest(form.Control<QComboBox>("RarityFilter"));
    const QString place = ChooseWidest(form.Control<QComboBox>("PlaceFilter"));
    const Spread filteredPlain = typist.Type(false);
    const Spread filtered = typist.Type(true);
    std::printf("typing \"%s\", \"%s\" and \"%s\" set (%zu tiles at the last letter):\n", kWord,
                rarity.toStdString().c_str(), place.toStdString().c_str(), typist.Shown());
    Print("update per keystroke", filteredPlain);
    Print("update and paint per keystroke", filtered);

    form.Control<QComboBox>("RarityFilter")->setCurrentIndex(0);
    form.Control<QComboBox>("PlaceFilter")->setCurrentIndex(0);
    form.Filters().SearchField()->clear();
    std::vector<double> switches;
    for (int i = 0; i < 10; ++i) {
        switches.push_back(TimeOf([&] { form.Control<QPushButton>("LocationArcticBtn")->click(); }));
        switches.push_back(TimeOf([&] { form.Control<QPushButton>("LocationOldWorldBtn")->click(); }));
    }
    Print("region switch (list and region picture)", SpreadOf(switches));
    Print("scrolling the whole list, per wheel notch", Scroll(form));

    const double worst = std::max({painted.worst, filtered.worst, SpreadOf(clearing).worst});
    const auto verdict = [&](double figure, double goal) {
        return items != 2000 ? "(other size)" : figure <= goal ? "ok" : "MISSED";
    };
    std::printf("goal: the list updated within a frame (%.0f ms) for 2,000 items: worst %.2f ms %s\n", kFrameMs, worst,
                verdict(worst, kFrameMs));
    std::printf("goal: an activation within 2 ms (median) for 2,000 items: %.2f ms %s\n", activation,
                verdict(activation, 2.0));
    std::printf("goal: a load with the comparison within 250 ms for 2,000 items: %.1f ms %s\n", load,
                verdict(load, 250.0));
    form.SetCloseAllowed(true);
    form.close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t items = 2000;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--items" && !value.empty() && value.size() <= 6 &&
            value.find_first_not_of("0123456789") == std::string::npos) {
            items = std::stoul(value);
            ++i;
        } else {
            std::cerr << "usage: bench-grid [--items N]\n";
            return 2;
        }
    }
    // No display is needed: the window is measured on Qt's offscreen platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    try {
        return Bench(items);
    } catch (const orv::Error& e) {
        std::cerr << "bench-grid: " << e.Report() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "bench-grid: " << e.what() << "\n";
    }
    return 1;
}
