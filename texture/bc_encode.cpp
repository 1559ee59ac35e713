// BC1 and BC3 encoding: colour endpoints along the texels' principal axis, quantized to 5:6:5,
// indices chosen against the palette the decoder will build, then one least-squares refit of
// the endpoints to those indices (kept when it lowers the error).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "texture/detail/block_decode.h"
#include "texture/detail/block_encode.h"
#include "texture/detail/endpoint_fit.h"

namespace orv::texture::bc {

namespace {

using fit::Point;

struct ColourFit {
    std::uint16_t c0 = 0;
    std::uint16_t c1 = 0;
    std::uint8_t index[16] = {};
    int error = 0;
};

std::uint16_t Pack565(const Point<3>& c) {
    const auto field = [](float v, int max) { return int(std::lround(std::clamp(v, 0.0f, 255.0f) * max / 255.0f)); };
    return std::uint16_t(field(c[0], 31) << 11 | field(c[1], 63) << 5 | field(c[2], 31));
}

// Indices for every texel against the palette of (c0, c1). Transparent texels take index 3,
// which only the three-colour mode offers; `colours` is how many palette entries are colours.
ColourFit Evaluate(std::uint16_t c0, std::uint16_t c1, const std::uint8_t* texels, const bool* transparent,
                   bool threeColourAllowed) {
    ColourFit result;
    result.c0 = c0;
    result.c1 = c1;
    std::uint8_t palette[4][4];
    ColourPalette(c0, c1, threeColourAllowed, palette);
    const int colours = (c0 > c1 || !threeColourAllowed) ? 4 : 3;
    for (int t = 0; t < 16; ++t) {
        if (transparent[t]) {
            result.index[t] = 3;
            continue;
        }
        int best = 0, bestError = 1 << 30;
        for (int i = 0; i < colours; ++i) {
            int error = 0;
            for (int ch = 0; ch < 3; ++ch) {
                const int d = int(texels[4 * t + ch]) - palette[i][ch];
                error += d * d;
            }
            if (error < bestError) {
                best = i;
                bestError = error;
            }
        }
        result.index[t] = std::uint8_t(best);
        result.error += bestError;
    }
    return result;
}

// Orders the endpoints for the wanted mode: c0 > c1 gives four colours, c0 <= c1 three.
ColourFit FitEndpoints(const Point<3>& lo, const Point<3>& hi, const std::uint8_t* texels, const bool* transparent,
                       bool threeColours, bool threeColourAllowed) {
    std::uint16_t a = Pack565(lo), b = Pack565(hi);
    if ((a < b) != threeColours && a != b) std::swap(a, b);
    return Evaluate(a, b, texels, transparent, threeColourAllowed);
}

// Where each index sits between c0 and c1.
float Position(int index, bool fourColours) {
    constexpr float kFour[4] = {0.0f, 1.0f, 1.0f / 3.0f, 2.0f / 3.0f};
    constexpr float kThree[3] = {0.0f, 1.0f, 0.5f};
    return fourColours ? kFour[index] : kThree[index];
}

ColourFit RefitColours(const ColourFit& first, const std::uint8_t* texels, const bool* transparent, bool threeColours,
                       bool threeColourAllowed) {
    Point<3> points[16];
    float t[16];
    int count = 0;
    const bool fourColours = first.c0 > first.c1 || !threeColourAllowed;
    for (int i = 0; i < 16; ++i) {
        if (transparent[i]) continue;
        points[count] = {float(texels[4 * i]), float(texels[4 * i + 1]), float(texels[4 * i + 2])};
        t[count++] = Position(first.index[i], fourColours);
    }
    Point<3> lo, hi;
    if (!fit::RefitSegment(points, t, count, lo, hi)) return first;
    const ColourFit second = FitEndpoints(lo, hi, texels, transparent, threeColours, threeColourAllowed);
    return second.error < first.error ? second : first;
}

void WriteColourBlock(const ColourFit& fit, std::uint8_t* block) {
    block[0] = std::uint8_t(fit.c0);
    block[1] = std::uint8_t(fit.c0 >> 8);
    block[2] = std::uint8_t(fit.c1);
    block[3] = std::uint8_t(fit.c1 >> 8);
    std::uint32_t indices = 0;
    for (int t = 0; t < 16; ++t) indices |= std::uint32_t(fit.index[t]) << (2 * t);
    for (int i = 0; i < 4; ++i) block[4 + i] = std::uint8_t(indices >> (8 * i));
}

void EncodeColour(const std::uint8_t* texels, const bool* transparent, bool threeColourAllowed, std::uint8_t* block) {
    Point<3> points[16];
    int count = 0;
    for (int i = 0; i < 16; ++i) {
        if (!transparent[i])
            points[count++] = {float(texels[4 * i]), float(texels[4 * i + 1]), float(texels[4 * i + 2])};
    }
    const bool threeColours = count < 16;
    ColourFit result;  // all transparent: c0 = c1 = 0 is the three-colour mode, every index 3
    std::fill(std::begin(result.index), std::end(result.index), std::uint8_t(3));
    if (count > 0) {
        Point<3> lo, hi;
        fit::PrincipalSegment(points, count, lo, hi);
        result = FitEndpoints(lo, hi, texels, transparent, threeColours, threeColourAllowed);
        result = RefitColours(result, texels, transparent, threeColours, threeColourAllowed);
    }
    WriteColourBlock(result, block);
}

// BC3 alpha: the block's extremes as endpoints (eight-value mode), nearest value per texel.
void EncodeAlpha(const std::uint8_t* texels, std::uint8_t* block) {
    int lo = 255, hi = 0;
    for (int t = 0; t < 16; ++t) {
        lo = std::min<int>(lo, texels[4 * t + 3]);
        hi = std::max<int>(hi, texels[4 * t + 3]);
    }
    block[0] = std::uint8_t(hi);
    block[1] = std::uint8_t(lo);
    int values[8];
    ValuePalette(hi, lo, values);
    std::uint64_t indices = 0;
    for (int t = 0; t < 16; ++t) {
        int best = 0;
        for (int i = 1; i < 8; ++i) {
            if (std::abs(values[i] - texels[4 * t + 3]) < std::abs(values[best] - texels[4 * t + 3])) best = i;
        }
        indices |= std::uint64_t(best) << (3 * t);
    }
    for (int i = 0; i < 6; ++i) block[2 + i] = std::uint8_t(indices >> (8 * i));
}

}  // namespace

void EncodeBc1(const std::uint8_t* texels, bool transparency, std::uint8_t* block) {
    bool transparent[16];
    for (int t = 0; t < 16; ++t) transparent[t] = transparency && texels[4 * t + 3] < 128;
    EncodeColour(texels, transparent, true, block);
}

void EncodeBc3(const std::uint8_t* texels, std::uint8_t* block) {
    EncodeAlpha(texels, block);
    const bool opaque[16] = {};
    EncodeColour(texels, opaque, false, block + 8);
}

}  // namespace orv::texture::bc
