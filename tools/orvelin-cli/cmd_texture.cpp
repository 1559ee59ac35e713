// orvelin-cli texture IN.dds OUT.png [--size WIDTHxHEIGHT]: one texture to a PNG picture, the
// conversion the preparation run applies to every icon, for looking at a single file.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/path_text.h"
#include "base/program_text.h"
#include "command.h"
#include "texture/texture.h"

namespace orv::cli {

namespace {

std::optional<int> Edge(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 16384) {
        return std::nullopt;
    }
    return value;
}

struct Size {
    int width;
    int height;
};

// "128x128" (an upper-case X too).
std::optional<Size> ParseSize(std::string_view text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = Edge(text.substr(0, x)), height = Edge(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

struct Request {
    std::string input;
    std::string output;
    std::optional<Size> size;
};

// A bad texture throws orv::Error; the command frame prints its report as one line, exit 1.
int ConvertTexture(const Request& request) {
    texture::Image image = texture::DecodeDds(PathFromUtf8(request.input));
    if (request.size) image = texture::Resize(image, request.size->width, request.size->height);
    texture::WritePng(image, PathFromUtf8(request.output));
    return 0;
}

CommandRun TextureCommand(CLI::App& command) {
    auto r = std::make_shared<Request>();
    command.add_option("IN.dds", r->input, Tr("CommandLine", "Die Textur"))->required();
    command.add_option("OUT.png", r->output, Tr("CommandLine", "Das Bild, das geschrieben wird"))->required();
    command
        .add_option_function<std::string>(
            "--size", [r](const std::string& text) { r->size = ParseSize(text); },
            Tr("CommandLine", "Auf diese Größe umrechnen, wie die Datenvorbereitung es für die Icons tut"))
        ->type_name(Tr("CommandLine", "BREITExHÖHE"))
        ->check(CLI::Validator(
            [](const std::string& text) {
                return ParseSize(text) ? std::string() : Tr("CommandLine", "not WIDTHxHEIGHT");
            },
            ""));
    return [r] { return ConvertTexture(*r); };
}

const Registrar kRegistration("texture", TrNoop("CommandLine", "Eine Textur als PNG-Bild"), TextureCommand);

}  // namespace

}  // namespace orv::cli
