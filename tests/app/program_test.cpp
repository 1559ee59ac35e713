// The built program, run as a player would start it, against a sandbox instead of the
// user's home: HOME, the XDG folders and the working root (ORVELIN_ROOT) all point into it.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include <QImage>
#include <QProcess>

#include "app_support.h"
#include "base/path_text.h"
#include "platform/detail/instance_lock.h"
#include "platform/detail/messages.h"
#include "platform/program_record.h"

namespace orv::app {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string err;
};

class ProgramTest : public ::testing::Test {
protected:
    // The sandbox's folders, offscreen, and `extra` on top.
    QProcessEnvironment Environment(const std::vector<std::pair<QString, QString>>& extra = {}) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", Q(sandbox_ / "home"));
        env.insert("XDG_CONFIG_HOME", Q(sandbox_ / "config"));
        env.insert("XDG_DATA_HOME", Q(sandbox_ / "data"));
        env.insert("XDG_RUNTIME_DIR", Q(sandbox_ / "run"));
        env.insert("ORVELIN_ROOT", Q(sandbox_ / "root"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        for (const auto& [name, value] : extra) env.insert(name, value);
        return env;
    }
    // The messages the tests look for are German: the program speaks the system's language
    // until the player chooses one, so the record says German was chosen.
    void SetUp() override {
        platform::ProgramRecord::ForUser(sandbox_.Roots()).WriteValue(platform::kLanguage, "de");
    }
    Outcome Start(const QStringList& arguments) const {
        const QProcessEnvironment env = Environment();
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(Q(sandbox_.Path()));
        process.start(ORVELIN_PROGRAM, arguments);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardError().toStdString()};
    }
    static QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

    test::Sandbox sandbox_;
};

// Every file below `folder`, by its path relative to it, with its bytes.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).generic_string()] = test::ReadBytes(e.path());
    return files;
}

TEST_F(ProgramTest, ScreenshotOfAStartedWindow) {
    const fs::path shot = sandbox_ / "out.png";
    const Outcome run = Start({"--screenshot", Q(shot), "--game", Q(sandbox_.Game())});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage image(Q(shot), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 1153);
    EXPECT_GT(image.height(), 800);
    EXPECT_TRUE(fs::is_regular_file(sandbox_ / "root" / "XMLN" / "XML" / "NPCShortItemAssets.xml"));
    EXPECT_FALSE(fs::exists(sandbox_ / "root" / "XMLN" / "DATA.zip"));
    EXPECT_EQ(platform::ProgramRecord::ForUser(sandbox_.Roots()).Read(platform::kGameLocation),
              PathToUtf8(sandbox_.Game()));

    // The copy that ended left the single-instance lock free; the record now finds the game.
    const Outcome again = Start({"--screenshot", Q(shot)});
    EXPECT_EQ(again.exitCode, 0) << again.err;
}

// No game anywhere and the folder dialog cancelled (without a display it always is): the window
// opens on the data the program carries, and nothing names a game.
TEST_F(ProgramTest, AStartWithoutAGameOpensOnTheCarriedData) {
    const fs::path shot = sandbox_ / "out.png";
    const Outcome run = Start({"--screenshot", Q(shot)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(QImage(Q(shot), "PNG").isNull());
    EXPECT_TRUE(fs::is_regular_file(sandbox_ / "root" / "XMLN" / "XML" / "NPCShortItemAssets.xml"));
    // Nothing of a game is recorded (the record holds only the language the test chose).
    const platform::ProgramRecord record = platform::ProgramRecord::ForUser(sandbox_.Roots());
    for (const char* value : {platform::kGameLocation, platform::kPrgPath, platform::kDPVer, platform::kTimeStamp})
        EXPECT_EQ(record.Read(value), "") << value;
    EXPECT_EQ(run.err.find(platform::kStartErrorCaption), std::string::npos) << run.err;
}

// --item shows another item in the screenshot: the detail panel differs from the start item's,
// the rest of the window does not.
TEST_F(ProgramTest, ScreenshotOfAnItem) {
    const fs::path start = sandbox_ / "start.png", item = sandbox_ / "item.png";
    const Outcome first = Start({"--screenshot", Q(start), "--game", Q(sandbox_.Game())});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const Outcome second = Start({"--screenshot", Q(item), "--item", "112550"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const QImage a(Q(start), "PNG"), b(Q(item), "PNG");
    ASSERT_EQ(a.size(), b.size());
    const QRect panel(667, 13, 462, 800);
    EXPECT_NE(a.copy(panel), b.copy(panel));
    EXPECT_EQ(a.copy(0, 0, 219, 800), b.copy(0, 0, 219, 800));  // portrait and region buttons
}

TEST_F(ProgramTest, AnItemOptionThatCannotBeShownIsRefused) {
    const fs::path shot = sandbox_ / "out.png";
    const struct {
        QStringList arguments;
        int exitCode;
        const char* said;
    } cases[] = {
        {{"--item", "112550"}, 2, "--screenshot"},                     // no screenshot to show it in
        {{"--screenshot", Q(shot), "--item", "11x"}, 2, "GUID"},       // not a GUID
        {{"--screenshot", Q(shot), "--item", "999999"}, 1, "999999"},  // not in the data
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome run = Start(QStringList(c.arguments) << "--game" << Q(sandbox_.Game()));
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(shot));
    }
}

TEST_F(ProgramTest, InvalidGameFolderEndsWithTheMessage) {
    const fs::path shot = sandbox_ / "out.png";
    const Outcome run = Start({"--screenshot", Q(shot), "--game", Q(sandbox_ / "home")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(std::string(platform::kStartErrorCaption) + ": " + platform::kNotGameFolderText),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(shot));
    EXPECT_FALSE(fs::exists(sandbox_ / "root" / "XMLN"));
}

TEST_F(ProgramTest, SecondCopyEndsWithTheMessage) {
    const test::LockHeldElsewhere other(sandbox_ / "run");
    ASSERT_EQ(other.Result(), platform::LockResult::Acquired);
    const Outcome run = Start({"--screenshot", Q(sandbox_ / "out.png"), "--game", Q(sandbox_.Game())});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(platform::kAlreadyRunningText), std::string::npos) << run.err;
}

// A start killed while it unpacks the default data over data of another build: afterwards the
// data folder holds the old set or the new one, and the next start leaves exactly what an
// undisturbed start leaves.
TEST_F(ProgramTest, AStartKilledWhileUnpackingTheDefaultsIsRepairedByTheNextStart) {
    const fs::path shot = sandbox_ / "out.png", xmln = sandbox_ / "root" / "XMLN";
    ASSERT_EQ(Start({"--screenshot", Q(shot), "--game", Q(sandbox_.Game())}).exitCode, 0);
    const auto undisturbed = FilesBelow(xmln);
    // The defaults of another build, as an older version of the program left them.
    auto older = undisturbed;
    older["XML/ORIGIN.txt"] = "default 0000000000000000\r\n";
    older["XML/GermanPool.xml"] = "<TextExport/>";
    const auto setOf = [](const std::map<std::string, std::string>& files) {
        auto set = files;
        std::erase_if(set,
                      [](const auto& f) { return f.first.rfind("XML/", 0) != 0 && f.first.rfind("ICO/", 0) != 0; });
        return set;
    };

    for (const char* point :
         {"save:DATA.zip", "save:GermanPool.xml", "save:ORIGIN.txt", "unpack:swap", "swap:begin", "swap:journal",
          "swap:moved-XML", "swap:placed-XML", "swap:moved-ICO", "swap:placed-ICO", "swap:staging-removed"}) {
        SCOPED_TRACE(point);
        fs::remove_all(xmln);
        for (const auto& [name, bytes] : older) test::WriteBytes(xmln / name, bytes);
        const fs::path signal = sandbox_ / "paused";
        fs::remove(signal);
        // Started as Start() starts it, but not waited for: it stops at the point and is killed there.
        QProcess process;
        process.setProcessEnvironment(Environment({{"ORVELIN_PAUSE_AT", point}, {"ORVELIN_PAUSE_SIGNAL", Q(signal)}}));
        process.start(ORVELIN_PROGRAM, {"--screenshot", Q(shot)});
        for (int i = 0; i < 600 && !fs::exists(signal) && process.state() != QProcess::NotRunning; ++i)
            process.waitForFinished(50);
        ASSERT_TRUE(fs::exists(signal)) << "the start never came to the point";
        process.kill();
        process.waitForFinished();

        const auto afterKill = setOf(FilesBelow(xmln));
        if (!fs::exists(xmln / "SWAP.txt")) {
            EXPECT_TRUE(afterKill == setOf(older) || afterKill == setOf(undisturbed))
                << "a mixed data set after the kill";
        }
        ASSERT_EQ(Start({"--screenshot", Q(shot)}).exitCode, 0);
        EXPECT_TRUE(FilesBelow(xmln) == undisturbed) << "after the next start";
    }
}

TEST_F(ProgramTest, UnknownArgumentIsRefused) {
    const Outcome run = Start({"--bogus"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_FALSE(fs::exists(sandbox_ / "root"));
}

}  // namespace
}  // namespace orv::app
