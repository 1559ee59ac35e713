/*
 * Reads and writes DDS headers. ParseHeader checks the magic, the header length and the size, then
 * PixelFormatLayout picks the codec: a FourCC is looked up in kFourCCs, the DX10 FourCC leads to
 * the DXGI number and kDxgiFormats, and otherwise whole-byte RGB masks describe uncompressed
 * texels. The resulting Layout holds the codec, channel bytes, size, data offset and level-0 byte
 * count, and the level-0 count is checked against the file's length. MakeHeader writes the same
 * fields for the encoder. Failures go through Damaged, Unknown or Fail, which never return.
 */
#include "texture/detail/dds_header.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <optional>

#include "base/error.h"
#include "base/program_text.h"

namespace orv::texture::dds {

namespace {

// Field offsets from the start of the file (after the four magic bytes come DDS_HEADER and
// optionally DDS_HEADER_DXT10).
constexpr std::size_t kFlags = 8, kHeight = 12, kWidth = 16, kPitch = 20, kMipCount = 28;
// Fields from kDxgiFormat on belong to the DX10 extension. They are read only after Dx10Layout has
// checked the length, and written only into the longer DX10 header.
constexpr std::size_t kPfFlags = 80, kPfFourCC = 84, kPfBitCount = 88, kPfMasks = 92;
constexpr std::size_t kCaps = 108, kDxgiFormat = 128, kResourceDimension = 132, kArraySize = 140;

constexpr std::uint32_t kPfAlphaPixels = 0x1, kPfFourCCFlag = 0x4, kPfRgb = 0x40;
constexpr std::uint32_t kFlagCaps = 0x1, kFlagHeight = 0x2, kFlagWidth = 0x4, kFlagPitch = 0x8;
constexpr std::uint32_t kFlagPixelFormat = 0x1000, kFlagMipCount = 0x20000, kFlagLinearSize = 0x80000;
constexpr std::uint32_t kCapsComplex = 0x8, kCapsTexture = 0x1000, kCapsMipmap = 0x400000;

struct FourCCEntry {
    std::uint32_t fourCC;
    Codec codec;
};
// Legacy FourCCs with fixed codecs; two FourCCs each lead to BC4 and to BC5.
constexpr std::array kFourCCs{
    FourCCEntry{FourCC('D', 'X', 'T', '1'), Codec::kBc1}, FourCCEntry{FourCC('D', 'X', 'T', '3'), Codec::kBc2},
    FourCCEntry{FourCC('D', 'X', 'T', '5'), Codec::kBc3}, FourCCEntry{FourCC('A', 'T', 'I', '1'), Codec::kBc4},
    FourCCEntry{FourCC('B', 'C', '4', 'U'), Codec::kBc4}, FourCCEntry{FourCC('A', 'T', 'I', '2'), Codec::kBc5},
    FourCCEntry{FourCC('B', 'C', '5', 'U'), Codec::kBc5},
};

// sRGB and typeless variants hold the same bytes; the picture is passed on unconverted.
struct DxgiEntry {
    std::uint32_t format;
    Codec codec;
    ByteChannels channels;
};
// Byte offsets of R, G, B and A within a 4-byte texel; an alpha offset of -1 means none, and
// DecodeTexels then writes 255. Compressed entries leave channels value-initialised, since those
// entries never use them.
constexpr ByteChannels kRgba{0, 1, 2, 3}, kBgra{2, 1, 0, 3}, kBgrx{2, 1, 0, -1};
constexpr std::array kDxgiFormats{
    DxgiEntry{28, Codec::kRgba32, kRgba}, DxgiEntry{29, Codec::kRgba32, kRgba}, DxgiEntry{70, Codec::kBc1, {}},
    DxgiEntry{71, Codec::kBc1, {}},       DxgiEntry{72, Codec::kBc1, {}},       DxgiEntry{73, Codec::kBc2, {}},
    DxgiEntry{74, Codec::kBc2, {}},       DxgiEntry{75, Codec::kBc2, {}},       DxgiEntry{76, Codec::kBc3, {}},
    DxgiEntry{77, Codec::kBc3, {}},       DxgiEntry{78, Codec::kBc3, {}},       DxgiEntry{79, Codec::kBc4, {}},
    DxgiEntry{80, Codec::kBc4, {}},       DxgiEntry{82, Codec::kBc5, {}},       DxgiEntry{83, Codec::kBc5, {}},
    DxgiEntry{87, Codec::kRgba32, kBgra}, DxgiEntry{88, Codec::kRgba32, kBgrx}, DxgiEntry{91, Codec::kRgba32, kBgra},
    DxgiEntry{97, Codec::kBc7, {}},       DxgiEntry{98, Codec::kBc7, {}},       DxgiEntry{99, Codec::kBc7, {}},
};

// Callers must ensure that offset + 4 bytes exist: ParseHeader checks this for the legacy fields
// and Dx10Layout for the DX10 ones.
std::uint32_t U32(std::string_view bytes, std::size_t offset) {
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, 4);  // DDS is little-endian, as is every target
    return v;
}

void PutU32(std::string& out, std::size_t offset, std::uint32_t v) { std::memcpy(out.data() + offset, &v, 4); }

// Both helpers are noreturn, so code after a call to them runs only when the check passed.
[[noreturn]] void Damaged(std::string_view name, const std::string& what) {
    Fail(kTextureError, FillIn(Tr("Messages", "Die Textur \"%1\" ist beschädigt: %2."), {name, what}));
}

[[noreturn]] void Unknown(std::string_view name, const std::string& format) {
    Fail(kTextureError, FillIn(Tr("Messages", "Die Textur \"%1\" hat ein unbekanntes Format: %2."), {name, format}));
}

std::string Hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08x", v);
    return buf;
}

// Shows the four bytes as text, low byte first, when all are printable ASCII. Otherwise the whole
// value is shown in hex, so a binary FourCC cannot garble the message.
std::string DescribeFourCC(std::uint32_t fourCC) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        const char c = char((fourCC >> (8 * i)) & 0xff);
        if (c < 0x20 || c > 0x7e) return "FourCC " + Hex(fourCC);
        text += c;
    }
    return "FourCC \"" + text + "\"";
}

// The byte a mask selects, or nullopt when it is not exactly one whole byte.
std::optional<int> MaskByte(std::uint32_t mask) {
    for (int i = 0; i < 4; ++i) {
        if (mask == 0xffu << (8 * i)) return i;
    }
    return std::nullopt;
}

std::string DescribeMasks(std::string_view bytes) {
    return FillIn(Tr("Messages", "%1-Bit-Texel mit den Masken %2 %3 %4 %5"),
                  {std::to_string(U32(bytes, kPfBitCount)), Hex(U32(bytes, kPfMasks)), Hex(U32(bytes, kPfMasks + 4)),
                   Hex(U32(bytes, kPfMasks + 8)), Hex(U32(bytes, kPfMasks + 12))});
}

// Uncompressed 32-bit texels whose R, G and B (and optionally A) are whole bytes.
Layout MaskLayout(std::string_view bytes, std::string_view name) {
    const auto r = MaskByte(U32(bytes, kPfMasks));
    const auto g = MaskByte(U32(bytes, kPfMasks + 4));
    const auto b = MaskByte(U32(bytes, kPfMasks + 8));
    const std::uint32_t alphaMask = U32(bytes, kPfMasks + 12);
    const auto a = MaskByte(alphaMask);
    // Anything but 32-bit texels with R, G and B each a whole byte is unknown. Alpha may be absent
    // (mask 0), but if present it must also be a whole byte.
    if (U32(bytes, kPfBitCount) != 32 || !r || !g || !b || (alphaMask != 0 && !a)) {
        Unknown(name, DescribeMasks(bytes));
    }
    Layout layout;
    layout.codec = Codec::kRgba32;
    layout.channels = ByteChannels{*r, *g, *b, alphaMask != 0 ? *a : -1};
    return layout;
}

// The DXGI number must appear in kDxgiFormats, and the pixel data then starts after the DX10
// header.
Layout Dx10Layout(std::string_view bytes, std::string_view name) {
    if (bytes.size() < kDx10HeaderBytes) {
        Damaged(name,
                FillIn(Tr("Messages", "der DX10-Kopf ist unvollständig (%1 Bytes)"), {std::to_string(bytes.size())}));
    }
    const std::uint32_t format = U32(bytes, kDxgiFormat);
    for (const auto& entry : kDxgiFormats) {
        if (entry.format == format) {
            Layout layout;
            layout.codec = entry.codec;
            layout.channels = entry.channels;
            layout.dataOffset = kDx10HeaderBytes;
            return layout;
        }
    }
    Unknown(name, FillIn(Tr("Messages", "DXGI-Format %1"), {std::to_string(format)}));
}

Layout PixelFormatLayout(std::string_view bytes, std::string_view name) {
    const std::uint32_t flags = U32(bytes, kPfFlags);
    const std::uint32_t fourCC = U32(bytes, kPfFourCC);
    // Some writers fill the FourCC without its flag; a FourCC is never set by accident.
    if ((flags & kPfFourCCFlag) || (fourCC != 0 && !(flags & kPfRgb))) {
        // The DX10 FourCC is not in kFourCCs and defers the codec to the extended header, so it is
        // tested before the table.
        if (fourCC == FourCC('D', 'X', '1', '0')) return Dx10Layout(bytes, name);
        for (const auto& entry : kFourCCs) {
            if (entry.fourCC == fourCC) {
                Layout layout;
                layout.codec = entry.codec;
                layout.dataOffset = kLegacyHeaderBytes;
                return layout;
            }
        }
        Unknown(name, DescribeFourCC(fourCC));
    }
    // Without a FourCC the RGB flag is required, and any other pixel format is reported with its
    // flags.
    if (!(flags & kPfRgb)) Unknown(name, FillIn(Tr("Messages", "Pixelformat-Flags %1"), {Hex(flags)}));
    Layout layout = MaskLayout(bytes, name);
    layout.dataOffset = kLegacyHeaderBytes;
    return layout;
}

}  // namespace

// 8 bytes for BC1 and BC4, 16 for every other block codec, and 4 for kRgba32, whose block is a
// single texel.
int BlockBytes(Codec codec) {
    switch (codec) {
    case Codec::kBc1:
    case Codec::kBc4: return 8;
    case Codec::kRgba32: return 4;
    default: return 16;
    }
}

int BlockEdge(Codec codec) { return codec == Codec::kRgba32 ? 1 : 4; }

// Rounds the edges up to whole blocks. BC1 at 10 × 6 is 3 × 2 blocks of 8 bytes, so 48 bytes;
// kRgba32 at the same size is 10 × 6 × 4 = 240.
std::size_t LevelSize(Codec codec, int width, int height) {
    const int edge = BlockEdge(codec);
    const std::size_t across = std::size_t((width + edge - 1) / edge);
    const std::size_t down = std::size_t((height + edge - 1) / edge);
    return across * down * std::size_t(BlockBytes(codec));
}

Layout ParseHeader(std::string_view bytes, std::string_view name) {
    // The magic is checked first, so a file that is not DDS gets its own message rather than a
    // damage report.
    if (bytes.size() < 4 || bytes.substr(0, 4) != "DDS ") {
        Fail(kTextureError, FillIn(Tr("Messages", "Die Datei \"%1\" ist keine DDS-Textur."), {name}));
    }
    if (bytes.size() < kLegacyHeaderBytes) {
        Damaged(name, FillIn(Tr("Messages", "der Kopf ist unvollständig (%1 Bytes)"), {std::to_string(bytes.size())}));
    }
    const std::uint32_t width = U32(bytes, kWidth);
    const std::uint32_t height = U32(bytes, kHeight);
    // Zero and anything over kMaxEdge are rejected before the values are turned into ints below.
    if (width == 0 || height == 0 || width > kMaxEdge || height > kMaxEdge) {
        Damaged(name,
                FillIn(Tr("Messages", "unzulässige Größe %1 × %2"), {std::to_string(width), std::to_string(height)}));
    }
    Layout layout = PixelFormatLayout(bytes, name);
    layout.width = int(width);
    layout.height = int(height);
    layout.levelSize = LevelSize(layout.codec, layout.width, layout.height);
    // The subtraction cannot wrap, because the header length was checked above or by Dx10Layout.
    // Only level 0 must be present; further mip levels are neither checked nor read.
    const std::size_t available = bytes.size() - layout.dataOffset;
    if (available < layout.levelSize) {
        Damaged(name, FillIn(Tr("Messages", "die Ebene 0 braucht %1 Bytes, nach dem Kopf folgen nur %2"),
                             {std::to_string(layout.levelSize), std::to_string(available)}));
    }
    return layout;
}

std::string MakeHeader(const HeaderSpec& spec) {
    const bool dx10 = spec.dxgiFormat != 0;
    // The string is zero-filled to the header length, so every field not written below stays 0.
    std::string out(dx10 ? kDx10HeaderBytes : kLegacyHeaderBytes, '\0');
    out.replace(0, 4, "DDS ");
    // 124 is the size of DDS_HEADER, stored right after the magic.
    PutU32(out, 4, 124);
    std::uint32_t flags = kFlagCaps | kFlagHeight | kFlagWidth | kFlagPixelFormat;
    // Compressed files state a linear size (the level-0 byte count), and uncompressed ones a pitch
    // of width × 4.
    flags |= spec.compressed ? kFlagLinearSize : kFlagPitch;
    // The mip count is always written, but it is flagged only when there is more than one level,
    // as are the complex and mipmap caps.
    if (spec.mipLevels > 1) flags |= kFlagMipCount;
    PutU32(out, kFlags, flags);
    PutU32(out, kHeight, std::uint32_t(spec.height));
    PutU32(out, kWidth, std::uint32_t(spec.width));
    PutU32(out, kPitch, std::uint32_t(spec.compressed ? spec.level0Size : std::size_t(spec.width) * 4));
    PutU32(out, kMipCount, std::uint32_t(spec.mipLevels));
    PutU32(out, 76, 32);  // size of DDS_PIXELFORMAT
    // A DX10 header is announced by the DX10 FourCC, and a nonzero fourCC is written as is. With
    // neither, 32-bit RGB masks from spec.masks describe the texels, and the alpha flag is set
    // when the alpha mask is nonzero.
    if (dx10 || spec.fourCC != 0) {
        PutU32(out, kPfFlags, kPfFourCCFlag);
        PutU32(out, kPfFourCC, dx10 ? FourCC('D', 'X', '1', '0') : spec.fourCC);
    } else {
        PutU32(out, kPfFlags, kPfRgb | (spec.masks[3] != 0 ? kPfAlphaPixels : 0));
        PutU32(out, kPfBitCount, 32);
        for (int i = 0; i < 4; ++i) PutU32(out, kPfMasks + 4 * std::size_t(i), spec.masks[i]);
    }
    std::uint32_t caps = kCapsTexture;
    if (spec.mipLevels > 1) caps |= kCapsComplex | kCapsMipmap;
    PutU32(out, kCaps, caps);
    if (dx10) {
        PutU32(out, kDxgiFormat, spec.dxgiFormat);
        PutU32(out, kResourceDimension, 3);  // TEXTURE2D
        PutU32(out, kArraySize, 1);
    }
    return out;
}

}  // namespace orv::texture::dds
