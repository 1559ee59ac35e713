// Mip level 0 of a DDS texture to straight RGBA. Blocks at the right and bottom edges of
// sizes that are not multiples of 4 are decoded whole and cut to the picture.
#include <algorithm>
#include <cstring>

#include "base/files.h"
#include "base/path_text.h"
#include "texture/detail/block_decode.h"
#include "texture/detail/dds_header.h"
#include "texture/texture.h"

namespace orv::texture {

namespace {

using BlockDecoder = void (*)(const std::uint8_t*, std::uint8_t*);

// Maps a block codec to its 16-texel decoder. kRgba32 yields nullptr, which is harmless because
// DecodeDds sends that codec to DecodeTexels instead.
BlockDecoder DecoderFor(dds::Codec codec) {
    switch (codec) {
    case dds::Codec::kBc1: return bc::DecodeBc1;
    case dds::Codec::kBc2: return bc::DecodeBc2;
    case dds::Codec::kBc3: return bc::DecodeBc3;
    case dds::Codec::kBc4: return bc::DecodeBc4;
    case dds::Codec::kBc5: return bc::DecodeBc5;
    case dds::Codec::kBc7: return bc::DecodeBc7;
    case dds::Codec::kRgba32: break;
    }
    return nullptr;
}

// Blocks are read in order, left to right and then top to bottom, each blockBytes long. Each one
// decodes into 64 bytes: four rows of four RGBA texels, with row r at offset 16 × r.
void DecodeBlocks(const std::uint8_t* data, const dds::Layout& layout, Image& image) {
    const BlockDecoder decode = DecoderFor(layout.codec);
    const int blockBytes = dds::BlockBytes(layout.codec);
    const int across = (image.width + 3) / 4, down = (image.height + 3) / 4;
    std::uint8_t texels[64];
    for (int by = 0; by < down; ++by) {
        for (int bx = 0; bx < across; ++bx) {
            decode(data, texels);
            data += blockBytes;
            // Edge blocks are cut to the picture. With a width of 6, the block at bx = 1 keeps
            // min(4, 6 − 4) = 2 columns.
            const int columns = std::min(4, image.width - 4 * bx);
            const int rows = std::min(4, image.height - 4 * by);
            for (int r = 0; r < rows; ++r) {
                const std::size_t target = (std::size_t(4 * by + r) * image.width + 4 * bx) * 4;
                std::memcpy(&image.rgba[target], texels + 16 * r, std::size_t(columns) * 4);
            }
        }
    }
}

// Every source texel is 4 bytes, and the layout's channels give the byte offset of R, G, B and A
// within it. A negative alpha offset means the texels carry no alpha, so 255 is written.
void DecodeTexels(const std::uint8_t* data, const dds::Layout& layout, Image& image) {
    const dds::ByteChannels c = layout.channels;
    const std::size_t count = std::size_t(image.width) * image.height;
    std::uint8_t* out = image.rgba.data();
    for (std::size_t i = 0; i < count; ++i, data += 4, out += 4) {
        out[0] = data[c.r];
        out[1] = data[c.g];
        out[2] = data[c.b];
        out[3] = c.a >= 0 ? data[c.a] : 255;
    }
}

}  // namespace

Image DecodeDds(std::string_view bytes, std::string_view sourceName) {
    const dds::Layout layout = dds::ParseHeader(bytes, sourceName);
    Image image;
    image.width = layout.width;
    image.height = layout.height;
    image.rgba.resize(std::size_t(image.width) * image.height * 4);
    // dataOffset skips the legacy or DX10 header, and ParseHeader has already checked that level 0
    // fits in the bytes after it.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data()) + layout.dataOffset;
    if (layout.codec == dds::Codec::kRgba32) {
        DecodeTexels(data, layout, image);
    } else {
        DecodeBlocks(data, layout, image);
    }
    return image;
}

// The UTF-8 form of the path is the name shown in error messages.
Image DecodeDds(const std::filesystem::path& path) { return DecodeDds(ReadFile(path), PathToUtf8(path)); }

}  // namespace orv::texture
