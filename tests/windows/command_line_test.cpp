// The command line of a started program: every argument arrives as it was given.
// windows.h stays ahead of the other system headers, which need its types.
#include <windows.h>

#include <gtest/gtest.h>
#include <shellapi.h>

#include "platform/process.h"
#include "platform/windows/command_line.h"
#include "windows_support.h"

namespace orv::windows_test {
namespace {

using platform::windows::CommandLine;
using platform::windows::QuoteArgument;

struct QuoteRow {
    std::wstring argument, quoted;
};

TEST(CommandLine, QuotingFollowsTheWindowsRules) {
    const QuoteRow rows[] = {
        {L"plain", L"plain"},
        {L"", L"\"\""},
        {L"with blank", L"\"with blank\""},
        {L"tab\there", L"\"tab\there\""},
        {L"say \"hi\"", L"\"say \\\"hi\\\"\""},
        {L"C:\\path\\", L"C:\\path\\"},              // no blank: left alone
        {L"C:\\my path\\", L"\"C:\\my path\\\\\""},  // backslashes before the closing mark doubled
        {L"a\\\\\"b c", L"\"a\\\\\\\\\\\"b c\""},    // two backslashes and a mark: five and the mark
        {L"*data\\config\\gui\\texts_german.xml", L"*data\\config\\gui\\texts_german.xml"},
    };
    for (const QuoteRow& row : rows) EXPECT_EQ(QuoteArgument(row.argument), row.quoted);
}

const std::vector<std::string> kAwkwardArguments = {"-f",
                                                    "*data\\ui\\2kimages\\main\\3dicons\\*_0.*",
                                                    "",
                                                    "with blank",
                                                    "trailing backslash\\",
                                                    "C:\\Games\\Anno 1800\\",
                                                    "quote\"inside",
                                                    "\"",
                                                    "\\\\server\\share",
                                                    "a\\\\\"b c",
                                                    "Jürgen Ähm Łódź",
                                                    "& | > < ^ % !",
                                                    "line\nbreak"};

// The system's own splitter reads back exactly what was quoted.
TEST(CommandLine, TheSystemSplitsItBackIntoTheSameArguments) {
    const std::wstring line = CommandLine(L"C:\\Program Files\\Orvelin\\XMLN\\BIN\\extract.exe", kAwkwardArguments);
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(line.c_str(), &count);
    ASSERT_NE(argv, nullptr);
    ASSERT_EQ(count, static_cast<int>(kAwkwardArguments.size()) + 1);
    EXPECT_EQ(std::wstring(argv[0]), L"C:\\Program Files\\Orvelin\\XMLN\\BIN\\extract.exe");
    for (size_t i = 0; i < kAwkwardArguments.size(); ++i) EXPECT_EQ(PathToUtf8(argv[i + 1]), kAwkwardArguments[i]) << i;
    LocalFree(argv);
}

// And so does a started program's C runtime, with no shell in between.
TEST(CommandLine, AStartedProgramGetsTheSameArguments) {
    test::ScratchFolder scratch;
    const fs::path file = scratch / PathFromUtf8(std::string(kAwkwardName) + " args.txt");
    std::vector<std::string> args = {"args", PathToUtf8(file)};
    args.insert(args.end(), kAwkwardArguments.begin(), kAwkwardArguments.end());
    const platform::RunResult run = platform::RunAndWait(kProbe, args, {}, {});
    ASSERT_TRUE(run.started) << run.error;
    EXPECT_EQ(run.exitCode, 0) << run.message;
    std::string expected;
    for (const std::string& a : kAwkwardArguments) expected += a + '\0';
    EXPECT_EQ(scratch.Read(file.filename()), expected);
}

}  // namespace
}  // namespace orv::windows_test
