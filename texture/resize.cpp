// Separable cubic resampling (Mitchell–Netravali, B = C = 1/3: sharp without visible ringing).
// When shrinking, the filter is widened by the scale so that every source texel contributes.
// The work happens on premultiplied colour: texels with alpha 0 then weigh nothing, and the
// colour stored under them (textures keep whatever the painter left there) cannot bleed into
// the visible edges.
#include <algorithm>
#include <cmath>

#include "texture/texture.h"

namespace orv::texture {

namespace {

float Mitchell(float x) {
    constexpr float B = 1.0f / 3.0f, C = 1.0f / 3.0f;
    x = std::fabs(x);
    if (x < 1.0f) {
        return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6;
    }
    if (x < 2.0f) {
        return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x + (8 * B + 24 * C)) / 6;
    }
    return 0.0f;
}

// For each target position: the run of source positions it reads and their weights.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<int> offset;  // into weights
    std::vector<float> weights;
};

Taps BuildTaps(int sourceSize, int targetSize) {
    const float scale = float(sourceSize) / float(targetSize);
    const float widen = std::max(1.0f, scale);
    const float reach = 2.0f * widen;
    Taps taps;
    for (int t = 0; t < targetSize; ++t) {
        const float centre = (float(t) + 0.5f) * scale;  // in source texel units, edges at integers
        const int lo = int(std::floor(centre - reach)), hi = int(std::ceil(centre + reach));
        // Positions beyond the picture repeat its edge texel, so their weights join the edge.
        const int first = std::clamp(lo, 0, sourceSize - 1);
        const int last = std::clamp(hi, 0, sourceSize - 1);
        const std::size_t offset = taps.weights.size();
        taps.weights.resize(offset + std::size_t(last - first + 1), 0.0f);
        float sum = 0.0f;
        for (int s = lo; s <= hi; ++s) {
            const float w = Mitchell((float(s) + 0.5f - centre) / widen);
            taps.weights[offset + std::size_t(std::clamp(s, 0, sourceSize - 1) - first)] += w;
            sum += w;
        }
        for (std::size_t i = offset; i < taps.weights.size(); ++i) taps.weights[i] /= sum;
        taps.first.push_back(first);
        taps.count.push_back(last - first + 1);
        taps.offset.push_back(int(offset));
    }
    return taps;
}

// Working memory kept from call to call: converting hundreds of icons in a row would otherwise
// spend more time obtaining and clearing fresh memory than filtering.
struct Scratch {
    std::vector<float> premultiplied;
    std::vector<float> across;
    std::vector<float> both;
};

constexpr std::size_t kKeptFloats = std::size_t(3) * 512 * 512 * 4;

float* Reserve(std::vector<float>& buffer, std::size_t size) {
    if (buffer.size() < size) buffer.resize(size);
    return buffer.data();
}

void Premultiply(const Image& image, float* out) {
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        const float a = image.rgba[i + 3] * (1.0f / 255.0f);
        out[i] = image.rgba[i] * a;
        out[i + 1] = image.rgba[i + 1] * a;
        out[i + 2] = image.rgba[i + 2] * a;
        out[i + 3] = image.rgba[i + 3];
    }
}

// Filters `lines` lines of `source` along one axis. `step` is the distance between neighbours
// along the axis and `lineStep` the distance between lines, both in texels, for source and
// target alike.
void FilterAxis(const float* source, std::size_t sourceStep, std::size_t sourceLineStep, float* target,
                std::size_t targetStep, std::size_t targetLineStep, int lines, const Taps& taps) {
    for (int line = 0; line < lines; ++line) {
        const float* in = source + std::size_t(line) * sourceLineStep * 4;
        float* out = target + std::size_t(line) * targetLineStep * 4;
        for (std::size_t t = 0; t < taps.first.size(); ++t) {
            float acc[4] = {0, 0, 0, 0};
            const float* w = &taps.weights[std::size_t(taps.offset[t])];
            const float* texel = in + std::size_t(taps.first[t]) * sourceStep * 4;
            for (int k = 0; k < taps.count[t]; ++k, texel += sourceStep * 4) {
                for (int ch = 0; ch < 4; ++ch) acc[ch] += w[k] * texel[ch];
            }
            std::copy(acc, acc + 4, out + t * targetStep * 4);
        }
    }
}

std::uint8_t ToByte(float v) { return std::uint8_t(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

void Unpremultiply(const float* source, Image& target) {
    for (std::size_t i = 0; i < target.rgba.size(); i += 4) {
        // Dividing by the alpha before clamping keeps the colour of a texel whose alpha the
        // filter pushed above 255 (or below the next texel's) exactly as painted.
        const float a = source[i + 3];
        const std::uint8_t alpha = ToByte(a);
        target.rgba[i + 3] = alpha;
        const float undo = alpha == 0 ? 0.0f : 255.0f / a;
        for (int ch = 0; ch < 3; ++ch) target.rgba[i + std::size_t(ch)] = ToByte(source[i + std::size_t(ch)] * undo);
    }
}

}  // namespace

Image Resize(const Image& source, int width, int height) {
    if (width == source.width && height == source.height) return source;
    Image target;
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0 ||
        source.rgba.size() != std::size_t(source.width) * source.height * 4) {
        return target;
    }
    target.width = width;
    target.height = height;
    target.rgba.resize(std::size_t(width) * height * 4);

    thread_local Scratch scratch;
    float* premultiplied = Reserve(scratch.premultiplied, source.rgba.size());
    float* across = Reserve(scratch.across, std::size_t(width) * source.height * 4);
    float* both = Reserve(scratch.both, target.rgba.size());
    Premultiply(source, premultiplied);
    FilterAxis(premultiplied, 1, std::size_t(source.width), across, 1, std::size_t(width), source.height,
               BuildTaps(source.width, width));
    FilterAxis(across, std::size_t(width), 1, both, std::size_t(width), 1, width, BuildTaps(source.height, height));
    Unpremultiply(both, target);
    if (scratch.premultiplied.size() + scratch.across.size() + scratch.both.size() > kKeptFloats) {
        scratch = Scratch{};  // a rare large picture: give its memory back
    }
    return target;
}

}  // namespace orv::texture
