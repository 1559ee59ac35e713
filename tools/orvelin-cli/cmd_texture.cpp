// orvelin-cli texture IN.dds OUT.png [--size WIDTHxHEIGHT]: one texture to a PNG picture, the
// conversion the preparation run applies to every icon, for looking at a single file.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"
#include "texture/texture.h"

namespace orv::cli {

namespace {

constexpr const char* kUsage = "texture IN.dds OUT.png [--size WIDTHxHEIGHT]";

int UsageError() {
    std::fprintf(stderr, "usage: orvelin-cli %s\n", kUsage);
    return 2;
}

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

std::optional<Request> ParseArgs(const Args& args) {
    Request request;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--size" || arg.starts_with("--size=")) {
            if (request.size) return std::nullopt;
            const bool joined = arg.starts_with("--size=");
            if (!joined && i + 1 >= args.size()) return std::nullopt;
            request.size = ParseSize(joined ? arg.substr(7) : std::string_view(args[++i]));
            if (!request.size) return std::nullopt;
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            positional.emplace_back(arg);
        }
    }
    if (positional.size() != 2) return std::nullopt;
    request.input = positional[0];
    request.output = positional[1];
    return request;
}

// A bad texture throws orv::Error; the command frame prints its report as one line, exit 1.
int ConvertTexture(const Args& args) {
    const auto request = ParseArgs(args);
    if (!request) return UsageError();
    texture::Image image = texture::DecodeDds(std::filesystem::path(request->input));
    if (request->size) image = texture::Resize(image, request->size->width, request->size->height);
    texture::WritePng(image, request->output);
    return 0;
}

const Registrar kRegistration("texture", kUsage, ConvertTexture);

}  // namespace

}  // namespace orv::cli
