/*
 * Provides the fixtures of the window tests. Sandbox lays out a scratch folder with a game folder
 * holding a placeholder executable, an owner-only runtime folder and a home, and Roots() places
 * every platform folder below it. LockHeldElsewhere takes the single-instance lock as a second
 * copy of the program would; on Windows a thread of its own holds it until destruction. The rest
 * reads and writes raw bytes, creates the single QApplication, runs events, clicks, and writes the
 * XML data set and one-colour icons that a window reads.
 */
#include "app_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QTest>

#include <fstream>
#include <sstream>

#include "platform/program_record.h"

namespace orv::app::test {

Sandbox::Sandbox() {
    fs::create_directories(Game() / "Bin" / "Win64");
    // Only a small text file under the executable's name, so the game folder has
    // Bin/Win64/Anno1800.exe at the path Game() names.
    std::ofstream(Game() / "Bin" / "Win64" / "Anno1800.exe") << "placeholder";
    fs::create_directories(folder_ / "run");
    // owner_all replaces every other permission bit, which gives the 0700 runtime folder that
    // Roots() promises.
    fs::permissions(folder_ / "run", fs::perms::owner_all);
    fs::create_directories(folder_ / "home");
#ifdef _WIN32
    // There the record is one registry key for every test: each sandbox starts without it, as
    // each has its own configuration folder elsewhere.
    platform::ProgramRecord::ForUser(Roots()).Delete();
#endif
}

platform::Roots Sandbox::Roots() const {
    // The constructor creates only run and home below the sandbox; bin, root, config and data are
    // just paths here and may not exist yet.
    platform::Roots r;
    r.executableDir = folder_ / "bin";
    r.workingRoot = folder_ / "root";
    r.home = folder_ / "home";
    r.configHome = folder_ / "config";
    r.dataHome = folder_ / "data";
    r.runtimeDir = folder_ / "run";
    return r;
}

#ifdef _WIN32
LockHeldElsewhere::LockHeldElsewhere(const fs::path& runtimeDir) {
    std::promise<platform::LockResult> taken;
    // The lock is taken on the holder thread and its result handed back through `taken`; the
    // constructor waits for that result before returning, so the captured reference to the local
    // promise is not used after the constructor ends.
    holder_ = std::thread([&taken, released = release_.get_future(), runtimeDir]() mutable {
        taken.set_value(platform::AcquireInstanceLock(runtimeDir));
        released.wait();  // the mutex is given up when its thread ends
    });
    result_ = taken.get_future().get();
}

LockHeldElsewhere::~LockHeldElsewhere() {
    // Fulfilling the promise ends the holder thread's wait, and its exit gives up the mutex; join
    // makes the lock free again by the time the destructor returns.
    release_.set_value();
    holder_.join();
}
#else
// The lock file's lock belongs to this open of it, which the process keeps: a later open of
// the same file, in this process or another, is refused.
LockHeldElsewhere::LockHeldElsewhere(const fs::path& runtimeDir) : result_(platform::AcquireInstanceLock(runtimeDir)) {}
LockHeldElsewhere::~LockHeldElsewhere() = default;
#endif

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Missing parent folders are created first, and an existing file is replaced.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void EnsureApplication() {
    // QApplication keeps using argc and argv while it lives, so both are statics that outlive this
    // call.
    static int argc = 1;
    static char name[] = "app_test";
    static char* argv[] = {name, nullptr};
    // A later call finds the existing instance and returns, so every test may call this.
    if (QApplication::instance()) return;
    new QApplication(argc, argv);
#ifdef _WIN32
    // The Windows fonts the layout names are not here; the tests measure with their stand-ins,
    // the fonts the Linux build uses (QT_QPA_FONTDIR holds them).
    QFont::insertSubstitution("Segoe UI", "Open Sans");
    QFont::insertSubstitution("Segoe UI Semibold", "Open Sans");
    QFont::insertSubstitution("Calibri", "Carlito");
#endif
}

// Runs events for about 50 ms, at most 10 ms per round, so timers and queued work from the
// previous step get done.
void Settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 50) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void Click(QWidget* widget, const QPoint& pos) { QTest::mouseClick(widget, Qt::LeftButton, {}, pos); }

namespace {

// Values go into the attributes unescaped, so the test data must avoid quotes, ampersands and
// angle brackets; Buff is always empty.
std::string ShortList(const std::vector<Item>& items) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Itemlist>\n";
    for (const Item& i : items) {
        xml += "\t<Item GUID=\"" + i.guid + "\" Name=\"" + i.name + "\" Icon=\"" + i.icon + "\" Allocation=\"" +
               i.allocation + "\" Location=\"" + i.location + "\" Buff=\"\"/>\n";
    }
    return xml + "</Itemlist>\n";
}

// An Item/Rarity element is written only for a non-empty rarity; `values` goes in as raw XML after
// the Standard block, so kProductivity becomes a FactoryUpgrade beside Standard inside Values.
std::string ItemStore(const std::vector<Item>& items) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AssetList>\n";
    for (const Item& i : items) {
        xml += "<Asset><Template>ActiveItem</Template><Values><Standard><GUID>" + i.guid + "</GUID></Standard>";
        if (!i.rarity.empty()) xml += "<Item><Rarity>" + i.rarity + "</Rarity></Item>";
        xml += i.values + "</Values></Asset>\n";
    }
    return xml + "</AssetList>\n";
}

void WriteIcon(const fs::path& file, QColor colour) {
    QImage icon(128, 128, QImage::Format_ARGB32);
    icon.fill(colour);
    icon.save(QString::fromStdString(file.string()), "PNG");
}

}  // namespace

// The three pools are written as empty documents; items that share an icon name write the same
// file again, in the same colour.
void WriteData(const fs::path& xmlFolder, const fs::path& iconFolder, const std::vector<Item>& items) {
    WriteBytes(xmlFolder / "NPCShortItemAssets.xml", ShortList(items));
    WriteBytes(xmlFolder / "NPCFullItemAssets.xml", ItemStore(items));
    WriteBytes(xmlFolder / "GermanPool.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextExport/>\n");
    WriteBytes(xmlFolder / "ProductPool.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AssetList/>\n");
    WriteBytes(xmlFolder / "ProjectilePool.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AssetList/>\n");
    fs::create_directories(iconFolder);
    for (const Item& i : items) WriteIcon(iconFolder / (i.icon + ".png"), kItemColour);
    WriteIcon(iconFolder / "icon_dlc_sunken_treasure.png", kOldWorldColour);
    WriteIcon(iconFolder / "icon_dlc_passage_128.png", kArcticColour);
}

}  // namespace orv::app::test
