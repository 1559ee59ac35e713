// Writing DDS files of our own (the sample game's textures): the header, then every mip level
// from the largest down, each a box-filtered half of the one before.
#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/program_text.h"
#include "texture/detail/block_encode.h"
#include "texture/detail/dds_header.h"
#include "texture/texture.h"

namespace orv::texture {

namespace {

// One writable format. A nonzero fourCC gives a legacy header, a nonzero dxgiFormat gives a DX10
// header, and both zero give an uncompressed header described by masks. The codec picks the block
// encoder and the level sizes.
struct FormatInfo {
    DdsFormat format;
    dds::Codec codec;
    std::uint32_t fourCC;
    std::uint32_t dxgiFormat;
};

// BC3 and BC1 each appear twice, once per header kind; both entries share a codec and so write the
// same block data.
constexpr std::array kFormats{
    FormatInfo{DdsFormat::kBc7, dds::Codec::kBc7, 0, 98},
    FormatInfo{DdsFormat::kBc3, dds::Codec::kBc3, dds::FourCC('D', 'X', 'T', '5'), 0},
    FormatInfo{DdsFormat::kBc1, dds::Codec::kBc1, dds::FourCC('D', 'X', 'T', '1'), 0},
    FormatInfo{DdsFormat::kBc3Dx10, dds::Codec::kBc3, 0, 77},
    FormatInfo{DdsFormat::kBc1Dx10, dds::Codec::kBc1, 0, 71},
    FormatInfo{DdsFormat::kBgra8, dds::Codec::kRgba32, 0, 0},
};

// Linear search through kFormats by format.
const FormatInfo& InfoOf(DdsFormat format) {
    return *std::find_if(kFormats.begin(), kFormats.end(),
                         [format](const FormatInfo& info) { return info.format == format; });
}

// Counts levels until the longer edge has halved down to 1. For 256 × 64, 256 shifted right by 1
// to 8 is nonzero and by 9 is zero, so there are 9 levels, 256 down to 1.
int FullChainLength(int width, int height) {
    int levels = 1;
    while (std::max(width, height) >> levels) ++levels;
    return levels;
}

// Each target texel averages the source texels it covers, weighted by alpha so that the colour
// under transparent texels stays out of the smaller levels.
Image HalveBox(const Image& source) {
    Image target;
    target.width = std::max(1, source.width / 2);
    target.height = std::max(1, source.height / 2);
    target.rgba.resize(std::size_t(target.width) * target.height * 4);
    for (int y = 0; y < target.height; ++y) {
        // Integer bounds split the source evenly, so an odd edge gives some target texels a span
        // of three. A width of 5 halves to 2, covering columns 0–1 and 2–4; a width of 1 stays 1.
        const int y0 = y * source.height / target.height, y1 = (y + 1) * source.height / target.height;
        for (int x = 0; x < target.width; ++x) {
            const int x0 = x * source.width / target.width, x1 = (x + 1) * source.width / target.width;
            double colour[3] = {0, 0, 0}, alpha = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint8_t* s = &source.rgba[(std::size_t(sy) * source.width + sx) * 4];
                    for (int ch = 0; ch < 3; ++ch) colour[ch] += double(s[ch]) * s[3];
                    alpha += s[3];
                }
            }
            std::uint8_t* t = &target.rgba[(std::size_t(y) * target.width + x) * 4];
            const int count = (y1 - y0) * (x1 - x0);
            // Colour is the alpha-weighted mean, so transparent sources add nothing, and a span
            // with no alpha at all becomes black. Alpha is the plain mean over the span's texel
            // count, rounded half up.
            for (int ch = 0; ch < 3; ++ch) t[ch] = alpha > 0 ? std::uint8_t(colour[ch] / alpha + 0.5) : 0;
            t[3] = std::uint8_t(alpha / count + 0.5);
        }
    }
    return target;
}

// The 4 × 4 block at (bx, by); texels beyond the picture repeat its last row and column.
void GatherBlock(const Image& image, int bx, int by, std::uint8_t* texels) {
    for (int r = 0; r < 4; ++r) {
        // Clamping repeats the last row and column. With a width of 6, the block at bx = 1 reads
        // columns 4, 5, 5, 5.
        const int y = std::min(4 * by + r, image.height - 1);
        for (int c = 0; c < 4; ++c) {
            const int x = std::min(4 * bx + c, image.width - 1);
            std::copy_n(&image.rgba[(std::size_t(y) * image.width + x) * 4], 4, texels + 16 * r + 4 * c);
        }
    }
}

void AppendBlocks(const Image& image, dds::Codec codec, std::string& out) {
    std::uint8_t texels[64], block[16];
    const int size = dds::BlockBytes(codec);
    for (int by = 0; by < (image.height + 3) / 4; ++by) {
        for (int bx = 0; bx < (image.width + 3) / 4; ++bx) {
            GatherBlock(image, bx, by, texels);
            // Only the three block codecs listed in kFormats are encoded here. BC1 runs with
            // transparency on, so texels with alpha below 128 take the transparent index.
            if (codec == dds::Codec::kBc7) bc::EncodeBc7(texels, block);
            if (codec == dds::Codec::kBc3) bc::EncodeBc3(texels, block);
            if (codec == dds::Codec::kBc1) bc::EncodeBc1(texels, true, block);
            out.append(reinterpret_cast<const char*>(block), std::size_t(size));
        }
    }
}

// Image texels are RGBA; this writes B, G, R, A per texel, packed with no row padding, matching
// the width × 4 pitch that MakeHeader stores.
void AppendBgra(const Image& image, std::string& out) {
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        const std::uint8_t* s = &image.rgba[i];
        const char texel[4] = {char(s[2]), char(s[1]), char(s[0]), char(s[3])};
        out.append(texel, 4);
    }
}

// Rejects empty sizes, edges over kMaxEdge, and a buffer that does not hold exactly width × height
// × 4 bytes.
void CheckEncodable(const Image& image) {
    if (image.width <= 0 || image.height <= 0 || image.width > dds::kMaxEdge || image.height > dds::kMaxEdge ||
        image.rgba.size() != std::size_t(image.width) * image.height * 4) {
        Fail(kTextureError, FillIn(Tr("Messages", "Ein Bild der Größe %1 × %2 kann keine Textur werden."),
                                   {std::to_string(image.width), std::to_string(image.height)}));
    }
}

}  // namespace

std::string EncodeDds(const Image& image, DdsFormat format, int mipLevels) {
    CheckEncodable(image);
    const FormatInfo& info = InfoOf(format);
    const int fullChain = FullChainLength(image.width, image.height);
    dds::HeaderSpec spec;
    spec.width = image.width;
    spec.height = image.height;
    // Zero or a negative count asks for the full chain, and larger requests are capped at it.
    spec.mipLevels = mipLevels <= 0 ? fullChain : std::min(mipLevels, fullChain);
    spec.fourCC = info.fourCC;
    spec.dxgiFormat = info.dxgiFormat;
    spec.compressed = info.codec != dds::Codec::kRgba32;
    spec.level0Size = dds::LevelSize(info.codec, image.width, image.height);
    std::string out = dds::MakeHeader(spec);
    Image level = image;
    for (int i = 0; i < spec.mipLevels; ++i) {
        // Each level after the first halves the one before it, so the filtering compounds down the
        // chain. Levels follow the header back to back.
        if (i > 0) level = HalveBox(level);
        if (spec.compressed) {
            AppendBlocks(level, info.codec, out);
        } else {
            AppendBgra(level, out);
        }
    }
    return out;
}

}  // namespace orv::texture
