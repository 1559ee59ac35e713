#include "tools/extract/script.h"

#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/path_text.h"
#include "base/text.h"

namespace orv::extract {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(ToLowerAscii(word));
    return words;
}

}  // namespace

void CheckScript(const std::filesystem::path& script) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(script, ec))
        Fail(kFileError, "Das Skript \"" + PathToUtf8(script) + "\" fehlt.");
    const std::vector<std::string> wanted{"format", "rda", "2.2"};
    for (const std::string& line : ReadLines(script))
        if (Words(line) == wanted) return;
    Fail(kFileError, "Das Skript \"" + PathToUtf8(script) + "\" nennt nicht das Format \"rda 2.2\".");
}

}  // namespace orv::extract
