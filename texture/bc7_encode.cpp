// BC7 encoding in mode 6 only: one subset, RGBA endpoints of 7 bits plus a p-bit per endpoint,
// 4-bit indices. One mode keeps the encoder small; mode 6 alone reproduces smooth pictures
// with alpha well, which is all our own textures need.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "texture/detail/bc7_tables.h"
#include "texture/detail/block_encode.h"
#include "texture/detail/endpoint_fit.h"

namespace orv::texture::bc {

namespace {

using fit::Point;

struct Mode6Fit {
    int endpoint[2][4] = {};  // 8-bit values; the lowest bit of each endpoint is its p-bit
    std::uint8_t index[16] = {};
    int error = 0;
};

// The nearest 8-bit values whose lowest bits all equal one p-bit (the endpoint's 7 stored
// bits followed by the p-bit), trying both p-bits.
void Quantize(const Point<4>& v, int* endpoint) {
    int bestError = 1 << 30;
    for (int p = 0; p < 2; ++p) {
        int candidate[4], error = 0;
        for (int ch = 0; ch < 4; ++ch) {
            const int q = std::clamp(int(std::lround((v[ch] - float(p)) / 2.0f)), 0, 127);
            candidate[ch] = 2 * q + p;
            const float d = float(candidate[ch]) - v[ch];
            error += int(d * d);
        }
        if (error < bestError) {
            bestError = error;
            std::memcpy(endpoint, candidate, sizeof candidate);
        }
    }
}

void ChooseIndices(Mode6Fit& fit, const std::uint8_t* texels) {
    const std::uint8_t* weights = bc7::Weights(4);
    int palette[16][4];
    for (int i = 0; i < 16; ++i) {
        for (int ch = 0; ch < 4; ++ch) {
            palette[i][ch] = ((64 - weights[i]) * fit.endpoint[0][ch] + weights[i] * fit.endpoint[1][ch] + 32) >> 6;
        }
    }
    fit.error = 0;
    for (int t = 0; t < 16; ++t) {
        int best = 0, bestError = 1 << 30;
        for (int i = 0; i < 16; ++i) {
            int error = 0;
            for (int ch = 0; ch < 4; ++ch) {
                const int d = int(texels[4 * t + ch]) - palette[i][ch];
                error += d * d;
            }
            if (error < bestError) {
                best = i;
                bestError = error;
            }
        }
        fit.index[t] = std::uint8_t(best);
        fit.error += bestError;
    }
}

Mode6Fit FitSegment(const Point<4>& lo, const Point<4>& hi, const std::uint8_t* texels) {
    Mode6Fit fit;
    Quantize(lo, fit.endpoint[0]);
    Quantize(hi, fit.endpoint[1]);
    ChooseIndices(fit, texels);
    return fit;
}

// The first texel's index is stored without its top bit, so it must lie in the lower half:
// otherwise swap the endpoints and mirror the indices.
void MakeAnchorFit(Mode6Fit& fit) {
    if (fit.index[0] < 8) return;
    for (int ch = 0; ch < 4; ++ch) std::swap(fit.endpoint[0][ch], fit.endpoint[1][ch]);
    for (auto& index : fit.index) index = std::uint8_t(15 - index);
}

class BitWriter {
public:
    void Put(int value, int count) {
        const std::uint64_t v = std::uint64_t(value) & ((1ull << count) - 1);
        if (position_ < 64) {
            low_ |= v << position_;
            if (position_ + count > 64) high_ |= v >> (64 - position_);
        } else {
            high_ |= v << (position_ - 64);
        }
        position_ += count;
    }
    void Store(std::uint8_t* block) const {
        std::memcpy(block, &low_, 8);
        std::memcpy(block + 8, &high_, 8);
    }

private:
    std::uint64_t low_ = 0;
    std::uint64_t high_ = 0;
    int position_ = 0;
};

void WriteMode6(const Mode6Fit& fit, std::uint8_t* block) {
    BitWriter bits;
    bits.Put(1 << 6, 7);  // mode 6: six zero bits, then a one
    for (int ch = 0; ch < 4; ++ch) {
        bits.Put(fit.endpoint[0][ch] >> 1, 7);
        bits.Put(fit.endpoint[1][ch] >> 1, 7);
    }
    bits.Put(fit.endpoint[0][0] & 1, 1);
    bits.Put(fit.endpoint[1][0] & 1, 1);
    bits.Put(fit.index[0], 3);
    for (int t = 1; t < 16; ++t) bits.Put(fit.index[t], 4);
    bits.Store(block);
}

}  // namespace

void EncodeBc7(const std::uint8_t* texels, std::uint8_t* block) {
    Point<4> points[16];
    for (int t = 0; t < 16; ++t) {
        for (int ch = 0; ch < 4; ++ch) points[t][ch] = float(texels[4 * t + ch]);
    }
    Point<4> lo, hi;
    fit::PrincipalSegment(points, 16, lo, hi);
    Mode6Fit best = FitSegment(lo, hi, texels);
    float position[16];
    for (int t = 0; t < 16; ++t) position[t] = float(bc7::Weights(4)[best.index[t]]) / 64.0f;
    if (best.error > 0 && fit::RefitSegment(points, position, 16, lo, hi)) {
        const Mode6Fit refit = FitSegment(lo, hi, texels);
        if (refit.error < best.error) best = refit;
    }
    MakeAnchorFit(best);
    WriteMode6(best, block);
}

}  // namespace orv::texture::bc
