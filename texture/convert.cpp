/*
 * Reads level 0 of a DDS file, resizes it to width × height and writes a PNG.
 */
#include "texture/texture.h"

namespace orv::texture {

void ConvertDdsToPng(const std::filesystem::path& dds, const std::filesystem::path& png, int width, int height) {
    WritePng(Resize(DecodeDds(dds), width, height), png);
}

}  // namespace orv::texture
