// The extractor program: its command line, what it writes where, and what it refuses.
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <set>
#include <sstream>

#include "base/path_text.h"
#include "fixtures.h"
#include "platform/folders.h"
#include "rda/format.h"
#include "tools/extract/extract.h"
#include "tools/extract/target_path.h"

#ifdef _WIN32
#include "platform/windows/command_line.h"
#else
// Passed to posix_spawn so that the child runs with the test's environment.
extern char** environ;
#endif

namespace orv::rda::test {
namespace {

// The built extractor, where the built programs find it.
const fs::path kBinFolder = platform::MakeFolders(ORVELIN_RUNTIME_DIR, {}).BinFolder;
#ifdef _WIN32
// The built extractor's file name differs by platform.
const fs::path kExtract = kBinFolder / "extract.exe";
#else
const fs::path kExtract = kBinFolder / "extract";
#endif

// code stays -1 when the process could not be started or did not exit normally.
struct Outcome {
    int code = -1;
    std::string out;  // stdout (only from a process)
    std::string err;
};

// Counts newline characters, so a last line without one is not counted; the tests use it to check
// one-line messages.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// Every regular file below `folder`, as "/"-separated relative paths.
std::set<std::string> FilesBelow(const fs::path& folder) {
    // A missing folder gives an empty set, so a test can compare against output that was never
    // created.
    std::set<std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files.insert(fs::relative(e.path(), folder).generic_string());
    return files;
}

#ifdef _WIN32
HANDLE OutputFile(const fs::path& path) {
    // The handle is inheritable so the child can write to it; CREATE_ALWAYS empties an old file.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS, 0, nullptr);
}

// Starts the program with a command line quoted by the Windows rules (no shell) and waits for it.
// Without a console of its own: a console host would hold the output files open after the end.
Outcome Spawn(const std::vector<std::string>& args, const fs::path& scratch) {
    const fs::path out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    Outcome outcome;
    {
        // The inner block closes both handles before the files are read back.
        const HANDLE outFile = OutputFile(out), errFile = OutputFile(err);
        STARTUPINFOW info{};
        info.cb = sizeof info;
        info.dwFlags = STARTF_USESTDHANDLES;
        info.hStdOutput = outFile;
        info.hStdError = errFile;
        // The program path comes from UTF-8 so blanks and non-ASCII characters survive.
        const fs::path program = PathFromUtf8(args.front());
        std::wstring line = platform::windows::CommandLine(program, {args.begin() + 1, args.end()});
        PROCESS_INFORMATION pi{};
        // Handles are inherited; if the process cannot be created, code stays -1.
        if (CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr, nullptr,
                           &info, &pi)) {
            WaitForSingleObject(pi.hProcess, INFINITE);
            DWORD code = 0;
            if (GetExitCodeProcess(pi.hProcess, &code)) outcome.code = static_cast<int>(code);
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
        }
        CloseHandle(outFile);
        CloseHandle(errFile);
    }
    outcome.out = ReadBytes(out);
    outcome.err = ReadBytes(err);
    // The capture files are removed so later FilesBelow checks of the scratch folder do not see
    // them.
    fs::remove(out);
    fs::remove(err);
    return outcome;
}
#else
// Starts the program with an argument list (no shell) and waits for it.
Outcome Spawn(const std::vector<std::string>& args, const fs::path& scratch) {
    std::vector<char*> argv;
    // The pointers refer into args, which outlives the spawn; posix_spawn takes non-const
    // pointers.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::string out = (scratch / "stdout.txt").string(), err = (scratch / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 are redirected to files, emptied first.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Outcome outcome;
    // argv[0] is used as the path as given, with no PATH search.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A process ended by a signal leaves -1.
        outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    outcome.out = ReadBytes(out);
    outcome.err = ReadBytes(err);
    fs::remove(out);
    fs::remove(err);
    return outcome;
}
#endif

class ExtractTest : public ScratchTest {
protected:
    // The command line of the preparation run, one argv item per value.
    std::vector<std::string> Args(const std::string& filter, const fs::path& archive, const fs::path& out,
                                  const fs::path& script = kBinFolder / "cb7.bms") {
        // Flags first, then script, archive and output folder; the list has no program name,
        // unlike the lists given to Spawn.
        return {"-f", filter, "-o", "-Q", "-R", PathToUtf8(script), PathToUtf8(archive), PathToUtf8(out)};
    }
    // Runs the extractor in this process; out stays empty because only the error stream is
    // captured.
    Outcome Run(const std::vector<std::string>& args) {
        std::ostringstream err;
        Outcome outcome;
        outcome.code = extract::Run(args, err);
        outcome.err = err.str();
        return outcome;
    }
};

// The paths include near misses: a .png ending in _0_b, a deeper subfolder, a folder icons_extra,
// upper-case names and a name stored with backslashes.
const std::vector<std::string> kGamePaths = {
    "data/config/export/main/asset/assets.xml",
    "data/config/export/main/asset/assets_dlc.xml",
    "data/config/gui/texts_german.xml",
    "data/config/gui/texts_english.xml",
    "data/ui/2kimages/main/3dicons/icon_a_0.dds",
    "data/ui/2kimages/main/3dicons/icon_a_1.dds",
    "data/ui/2kimages/main/3dicons/icon_a_0_b.png",
    "data/ui/2kimages/main/3dicons/sub/deep_0.dds",
    "data/ui/2kimages/main/icons/icon_c_0.dds",
    "data/ui/2kimages/main/icons/icon_c_1.dds",
    "data/ui/2kimages/main/icons/ICON_D_0.DDS",
    "data\\ui\\2kimages\\main\\icons\\backslash_0.dds",
    "data/ui/2kimages/main/icons_extra/x_0.dds",
};

struct FilterRow {
    const char* filter;
    std::set<std::string> written;
};

// Filters use backslashes and a leading *. In the expected sets the 3dicons pattern also takes
// sub/deep_0.dds; the icons pattern takes upper case and the backslash-stored name but nothing
// from icons_extra.
const FilterRow kFilterRows[] = {
    {"*data\\config\\export\\main\\asset\\assets.xml", {"data/config/export/main/asset/assets.xml"}},
    {"*data\\config\\gui\\texts_german.xml", {"data/config/gui/texts_german.xml"}},
    {"*data\\ui\\2kimages\\main\\3dicons\\*_0.*",
     {"data/ui/2kimages/main/3dicons/icon_a_0.dds", "data/ui/2kimages/main/3dicons/sub/deep_0.dds"}},
    {"*data\\ui\\2kimages\\main\\icons\\*_0.*",
     {"data/ui/2kimages/main/icons/icon_c_0.dds", "data/ui/2kimages/main/icons/ICON_D_0.DDS",
      "data/ui/2kimages/main/icons/backslash_0.dds"}},
};

TEST_F(ExtractTest, FiltersSelectExactlyTheMatchingFiles) {
    Block block{kCompressed, {}};
    for (const auto& path : kGamePaths) block.files.push_back({path, "content of " + path});
    const fs::path archive = WriteBlocks("data26.rda", {block});
    for (const FilterRow& row : kFilterRows) {
        const fs::path out = dir_ / "out";
        // Each filter writes into a fresh output folder.
        fs::remove_all(out);
        const Outcome o = Run(Args(row.filter, archive, out));
        EXPECT_EQ(o.code, 0) << row.filter;
        EXPECT_EQ(o.err, "");
        EXPECT_EQ(FilesBelow(out), row.written) << row.filter;
    }
    // The backslash-stored name is written into folders with its content unchanged.
    EXPECT_EQ(ReadBytes(dir_ / "out/data/ui/2kimages/main/icons/backslash_0.dds"),
              "content of data\\ui\\2kimages\\main\\icons\\backslash_0.dds");
}

TEST_F(ExtractTest, ReplacesExistingFilesAndWritesAllBlockKinds) {
    const fs::path archive = WriteBlocks(
        "data.rda", {{kMemoryResident | kCompressed | kEncrypted, {{"a/one.txt", "1"}, {"a/two.txt", "22"}}},
                     {kEncrypted, {{"a/three.txt", "333"}}}});
    const fs::path out = dir_ / "out";
    fs::create_directories(out / "a");
    // A longer old file must be replaced completely, not just overwritten at its start.
    WriteBytes(out / "a/one.txt", "an older and much longer content");
    const Outcome o = Run(Args("*", archive, out));
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(ReadBytes(out / "a/one.txt"), "1");
    EXPECT_EQ(ReadBytes(out / "a/two.txt"), "22");
    EXPECT_EQ(ReadBytes(out / "a/three.txt"), "333");
    EXPECT_EQ(FilesBelow(out).size(), 3u);
}

TEST_F(ExtractTest, PathsLeavingTheOutputFolderAreRefused) {
    const fs::path archive = WriteBlocks("evil.rda", {{0,
                                                       {{"../evil1.txt", "x"},
                                                        {"a/../../evil2.txt", "x"},
                                                        {"..\\evil3.txt", "x"},
                                                        {"/tmp/evil4.txt", "x"},
                                                        {"\\evil5.txt", "x"},
                                                        {"C:/evil6.txt", "x"},
                                                        {"c:evil7.txt", "x"},
                                                        {"ok/fine.txt", "fine"}}}});
    const fs::path out = dir_ / "box" / "out";
    const Outcome o = Run(Args("*", archive, out));
    EXPECT_NE(o.code, 0);
    EXPECT_EQ(Lines(o.err), 7) << o.err;
    EXPECT_EQ(FilesBelow(dir_ / "box"), (std::set<std::string>{"out/ok/fine.txt"}));
    EXPECT_EQ(FilesBelow(dir_).count("evil1.txt"), 0u);
}

TEST_F(ExtractTest, SymbolicLinkOutOfTheFolderIsNotFollowed) {
    const fs::path archive = WriteBlocks("a.rda", {{0, {{"link/escaped.txt", "x"}}}});
    const fs::path out = dir_ / "out";
    fs::create_directories(out);
    fs::create_directories(dir_ / "elsewhere");
    std::error_code ec;
    // The link leads out of the output folder; the test is skipped where the platform refuses to
    // create it.
    fs::create_directory_symlink(dir_ / "elsewhere", out / "link", ec);
    if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();
    const Outcome o = Run(Args("*", archive, out));
    EXPECT_NE(o.code, 0);
    EXPECT_FALSE(fs::exists(dir_ / "elsewhere" / "escaped.txt"));
}

TEST_F(ExtractTest, TargetPathTable) {
    const fs::path out = dir_ / "out";
    // Both separators split folders, and "." and empty segments are dropped; ".." is refused only
    // as a whole segment.
    EXPECT_EQ(extract::TargetPath(out, "a/b\\c.txt"), out / "a" / "b" / "c.txt");
    EXPECT_EQ(extract::TargetPath(out, "./a//b"), out / "a" / "b");
    EXPECT_EQ(extract::TargetPath(out, "a/..b/c..d"), out / "a" / "..b" / "c..d");
    // Empty, root, absolute, drive and colon names all give a value that tests false.
    for (const char* bad : {"", "/", ".", "./", "..", "a/..", "/a", "\\a", "C:a", "d:\\a", "a/b:c"})
        EXPECT_FALSE(extract::TargetPath(out, bad)) << bad;
}

TEST_F(ExtractTest, MissingOrForeignScriptIsRefused) {
    const fs::path archive = WriteBlocks("data.rda", {{0, {{"a.txt", "a"}}}});
    WriteBytes(dir_ / "other.bms", "# some other format\nformat zip 1.0\n");
    // The first script does not exist and the second is of another format; both must fail with one
    // line naming the script and before the output folder is created.
    for (const fs::path& script : {dir_ / "cb7.bms", dir_ / "other.bms"}) {
        const Outcome o = Run(Args("*", archive, dir_ / "out", script));
        EXPECT_NE(o.code, 0) << script;
        EXPECT_EQ(Lines(o.err), 1) << o.err;
        EXPECT_NE(o.err.find(script.filename().string()), std::string::npos) << o.err;
        EXPECT_FALSE(fs::exists(dir_ / "out"));
    }
}

TEST_F(ExtractTest, DamagedArchiveGivesOneLine) {
    const fs::path archive = WriteBlocks("data.rda", {{0, {{"a.txt", "a"}}}});
    // 791 bytes is shorter than the archive's header, so opening fails with exit code 1 and one
    // line naming the archive.
    fs::resize_file(archive, 791);
    const Outcome o = Run(Args("*", archive, dir_ / "out"));
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(Lines(o.err), 1) << o.err;
    EXPECT_NE(o.err.find("data.rda"), std::string::npos) << o.err;
}

TEST_F(ExtractTest, WrongCommandLinesGiveTheUsage) {
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"-f"}, {"-f", "*", "s", "a"}, {"s", "a", "o", "extra"}, {"-x", "s", "a", "o"}};
    for (const auto& args : wrong) {
        const Outcome o = Run(args);
        EXPECT_EQ(o.code, 2);
        EXPECT_EQ(o.err.rfind("usage: extract", 0), 0u) << o.err;
        EXPECT_EQ(Lines(o.err), 1);
    }
}

TEST_F(ExtractTest, ProgramRunsWithBlanksInEveryPath) {
    const fs::path archive = WriteBlocks("game folder/main data/data 26.rda",
                                         {{kCompressed, {{"data/config/gui/texts_german.xml", "Fischöl"}}}});
    const fs::path out = dir_ / "out folder" / "TMP";
    // Runs the built program with blanks in every path, so the quoting of the command line is
    // checked end to end; the output folder does not exist beforehand.
    const Outcome o = Spawn({PathToUtf8(kExtract), "-f", "*data\\config\\gui\\texts_german.xml", "-o", "-Q", "-R",
                             PathToUtf8(kBinFolder / "cb7.bms"), PathToUtf8(archive), PathToUtf8(out)},
                            dir_);
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "");
    // The non-ASCII content is written byte for byte.
    EXPECT_EQ(ReadBytes(out / "data/config/gui/texts_german.xml"), "Fischöl");
}

TEST_F(ExtractTest, ProgramReportsFailureByExitCode) {
    const fs::path archive = WriteBlocks("data.rda", {{0, {{"a.txt", "a"}}}});
    // The script named here does not exist, so the run fails with 1.
    const Outcome o = Spawn(
        {PathToUtf8(kExtract), "-f", "*", PathToUtf8(dir_ / "cb7.bms"), PathToUtf8(archive), PathToUtf8(dir_ / "out")},
        dir_);
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(Lines(o.err), 1) << o.err;
    // With no arguments the exit code is 2, the usage code, unlike the 1 for a failed run.
    EXPECT_EQ(Spawn({PathToUtf8(kExtract)}, dir_).code, 2);
}

}  // namespace
}  // namespace orv::rda::test
