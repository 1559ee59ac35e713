// `cmake --install` into a temporary prefix: every file in its usual place, and the
// installed programs working from there with their data in the user's data folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>

#include <fstream>
#include <sstream>

#include "dataset/names.h"
#include "dataset/origin.h"
#include "platform/tools_install.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSampleGame = ORVELIN_SAMPLEGAME_DIR;

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

// Reads the whole file as bytes; a missing or unreadable file gives an empty string, so a
// comparison fails instead of the test throwing.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the returned path is
// one no other run uses; a failure throws instead of handing back the bare pattern.
fs::path MakeTempFolder(const char* name) {
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// An exitCode of -1 stands for a program that did not end in time or did not exit normally, so an
// assertion on 0 fails for those as well.
struct Outcome {
    int exitCode = -1;
    std::string output;
};

// Runs a program to its end (at most two minutes) with `env`, in `workingDir`.
Outcome RunProgram(const fs::path& program, const QStringList& args, const QProcessEnvironment& env,
                   const fs::path& workingDir) {
    // Standard error is merged into the output so a failing assertion can show everything the
    // program printed.
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(Q(workingDir));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Q(program), args);
    if (!process.waitForFinished(120000)) {
        // After a timeout the process is killed and waited for, so the QProcess is not destroyed
        // while its program still runs.
        process.kill();
        process.waitForFinished();
        return {-1, "did not end: " + process.readAll().toStdString()};
    }
    // A crash or other abnormal exit is reported as -1 rather than whatever exit code QProcess
    // holds for it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAll().toStdString()};
}

// The error_code overloads make a missing file yield false instead of throwing; only the owner's
// execute bit is looked at.
bool IsExecutable(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec) &&
           (fs::status(file, ec).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

class InstallTest : public ::testing::Test {
protected:
    // One install for all cases: it copies the same files every time.
    static void SetUpTestSuite() {
        // QCoreApplication keeps references to argc and argv, so they must outlive it; hence the
        // statics, and the instance is made only once.
        static int argc = 1;
        static char name[] = "install_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
        prefix_ = MakeTempFolder("orvelin-prefix");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without DESTDIR the files land directly under the prefix, where the tests look for them.
        env.remove("DESTDIR");
        // The outcome is only stored here; each test's SetUp asserts on it, so every case fails
        // with the install's output.
        install_ = RunProgram(ORVELIN_CMAKE, {"--install", ORVELIN_BINARY_DIR, "--prefix", Q(prefix_)}, env, prefix_);
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(prefix_, ec);
    }

    // Every test gets its own home, so data and settings written by one run cannot satisfy another
    // test's checks.
    void SetUp() override {
        ASSERT_EQ(install_.exitCode, 0) << install_.output;
        home_ = MakeTempFolder("orvelin-installed-home");
        fs::create_directories(home_ / "home");
        fs::create_directories(home_ / "run");
        // The runtime folder is made owner-only, as the XDG base directory rules ask of
        // XDG_RUNTIME_DIR.
        fs::permissions(home_ / "run", fs::perms::owner_all);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(home_, ec);
    }

    // A player's environment in the temporary home: the XDG folders fall back to their places
    // below HOME, and nothing names a working root.
    QProcessEnvironment PlayerEnvironment() const {
        // Removing the display variables and choosing the offscreen platform lets the GUI program
        // run without a display server.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", Q(home_ / "home"));
        env.insert("XDG_RUNTIME_DIR", Q(home_ / "run"));
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "ORVELIN_ROOT", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(name);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }
    static fs::path Bin() { return prefix_ / ORVELIN_INSTALL_BINDIR; }
    static fs::path Tools() { return prefix_ / ORVELIN_INSTALL_LIBEXECDIR / "orvelin"; }
    static fs::path Share() { return prefix_ / ORVELIN_INSTALL_DATADIR; }

    // A prepared data root: every file named in kDataFiles under XMLN/XML, and the extract program
    // and cb7.bms under XMLN/BIN.
    static void ExpectDataRoot(const fs::path& root) {
        for (const char* name : orv::dataset::kDataFiles)
            EXPECT_TRUE(fs::is_regular_file(root / "XMLN" / "XML" / name)) << name;
        EXPECT_TRUE(IsExecutable(root / "XMLN" / "BIN" / "extract"));
        EXPECT_TRUE(fs::is_regular_file(root / "XMLN" / "BIN" / "cb7.bms"));
    }

    static inline fs::path prefix_;
    static inline Outcome install_;
    fs::path home_;
};

TEST_F(InstallTest, EveryFileLandsInItsUsualPlace) {
    EXPECT_TRUE(IsExecutable(Bin() / "orvelin"));
    EXPECT_TRUE(IsExecutable(Bin() / "orvelin-cli"));
    EXPECT_TRUE(IsExecutable(Tools() / "extract"));
    EXPECT_TRUE(fs::is_regular_file(Tools() / "cb7.bms"));
    EXPECT_EQ(ReadText(Share() / "icons" / "hicolor" / "scalable" / "apps" / "orvelin.svg"),
              ReadText(fs::path(ORVELIN_SOURCE_DIR) / "app" / "icons" / "orvelin.svg"));

    const std::string entry = ReadText(Share() / "applications" / "orvelin.desktop");
    // An rfind at position 0 tests that the file starts with the group header.
    ASSERT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u) << entry;
    for (const char* line : {"Type=Application", "Name=Orvelin", "Exec=orvelin", "Icon=orvelin",
                             "Categories=Game;Utility;", "Terminal=false"})
        EXPECT_NE(entry.find(std::string("\n") + line + "\n"), std::string::npos) << line;
    // Only the presence of the key is checked, not its text.
    EXPECT_NE(entry.find("\nComment="), std::string::npos);      // English
    EXPECT_NE(entry.find("\nComment[de]="), std::string::npos);  // German
}

TEST_F(InstallTest, TheInstalledProgramStartsWithItsDataInTheUsersFolder) {
    const fs::path shot = home_ / "out.png";
    // The GUI program is run offscreen and asked to write a screenshot and end, which exercises
    // start-up with the sample game.
    const Outcome run =
        RunProgram(Bin() / "orvelin", {"--screenshot", Q(shot), "--game", Q(kSampleGame)}, PlayerEnvironment(), home_);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const QImage image(Q(shot), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 1153);

    // With XDG_DATA_HOME removed, the data must be unpacked below HOME/.local/share, and nothing
    // may be written next to the installed program.
    ExpectDataRoot(home_ / "home" / ".local" / "share" / "Orvelin");
    EXPECT_FALSE(fs::exists(Bin() / "XMLN")) << "data written into the install";
    const std::string record = ReadText(home_ / "home" / ".config" / "Orvelin" / "Orvelin.ini");
    // The settings file below HOME/.config must record the game's folder on a line of its own.
    EXPECT_NE(record.find("GameLocation=" + kSampleGame.string() + "\n"), std::string::npos) << record;
}

TEST_F(InstallTest, TheInstalledCommandLinePreparesTheSampleGame) {
    const fs::path root = home_ / "prepared";
    const Outcome run =
        RunProgram(Bin() / "orvelin-cli", {"prepare", "--game", Q(kSampleGame), "--root", Q(root), "--quiet"},
                   PlayerEnvironment(), home_);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectDataRoot(root);
    // A root prepared from a game must be stamped with the Game origin.
    EXPECT_EQ(orv::dataset::ReadDataOrigin(root / "XMLN" / "XML"), orv::dataset::DataOrigin::Game);
}

}  // namespace
