// The default data's archive is unpacked at every start that needs it. It is ours, but a
// damaged copy must end in the start-up message, never in a crash, a memory grab or a file
// outside XMLN.
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "platform/detail/default_data.h"

namespace orv::fuzz {

int ZipTarget(const std::uint8_t* data, std::size_t size) {
    const fs::path scratch = FreshScratch("zip");
    const fs::path xmln = scratch / "a" / "b" / "c" / "XMLN";
    fs::create_directories(xmln / "XML");
    std::string messages;
    platform::StartupUi ui;
    ui.showError = [&](const std::string& caption, const std::string& text) { messages += caption + text; };
    const bool unpacked =
        platform::UnpackDefaults(std::string_view(reinterpret_cast<const char*>(data), size), xmln, ui);
    Check(unpacked == messages.empty(),
          "the unpacking " + std::string(unpacked ? "succeeded with" : "failed without") + " a message: " + messages);
    Check(!fs::exists(xmln / "DATA.zip"), "DATA.zip was left behind");
    CheckNothingOutside(scratch, xmln, {});
    return 0;
}

}  // namespace orv::fuzz
