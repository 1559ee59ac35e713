#pragma once
// Endpoint fitting shared by the block encoders: a block's texels are approximated by a line
// segment through colour space, whose two ends become the block's endpoints.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace orv::texture::fit {

template <std::size_t N>
using Point = std::array<float, N>;

// The segment of the line through the points' mean along their direction of greatest spread
// (found by power iteration on the covariance), clipped to the points' extent along it.
template <std::size_t N>
void PrincipalSegment(const Point<N>* points, int count, Point<N>& lo, Point<N>& hi) {
    Point<N> mean{};
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < int(N); ++c) mean[c] += points[i][c] / float(count);
    }
    std::array<Point<N>, N> cov{};
    Point<N> axis{};
    for (int i = 0; i < count; ++i) {
        for (int a = 0; a < int(N); ++a) {
            const float da = points[i][a] - mean[a];
            axis[a] = std::max(axis[a], std::fabs(da));  // start from the spread of each channel
            for (int b = 0; b < int(N); ++b) cov[a][b] += da * (points[i][b] - mean[b]);
        }
    }
    for (int iteration = 0; iteration < 8; ++iteration) {
        Point<N> next{};
        float length = 0.0f;
        for (int a = 0; a < int(N); ++a) {
            for (int b = 0; b < int(N); ++b) next[a] += cov[a][b] * axis[b];
            length = std::max(length, std::fabs(next[a]));
        }
        if (length < 1e-6f) break;  // no spread along the axis: keep what we have
        for (int a = 0; a < int(N); ++a) axis[a] = next[a] / length;
    }
    float norm = 0.0f;
    for (int a = 0; a < int(N); ++a) norm += axis[a] * axis[a];
    lo = hi = mean;
    if (norm < 1e-12f) return;  // all points equal
    float tMin = 0.0f, tMax = 0.0f;
    for (int i = 0; i < count; ++i) {
        float t = 0.0f;
        for (int a = 0; a < int(N); ++a) t += (points[i][a] - mean[a]) * axis[a];
        t /= norm;
        tMin = std::min(tMin, t);
        tMax = std::max(tMax, t);
    }
    for (int a = 0; a < int(N); ++a) {
        lo[a] = mean[a] + tMin * axis[a];
        hi[a] = mean[a] + tMax * axis[a];
    }
}

// The endpoints that best reproduce the points in the least-squares sense when point i sits at
// position t[i] between them (0 at lo, 1 at hi). False when the positions do not determine
// both ends (all the same).
template <std::size_t N>
bool RefitSegment(const Point<N>* points, const float* t, int count, Point<N>& lo, Point<N>& hi) {
    float aa = 0, ab = 0, bb = 0;
    Point<N> ap{}, bp{};
    for (int i = 0; i < count; ++i) {
        const float a = 1.0f - t[i], b = t[i];
        aa += a * a;
        ab += a * b;
        bb += b * b;
        for (int c = 0; c < int(N); ++c) {
            ap[c] += a * points[i][c];
            bp[c] += b * points[i][c];
        }
    }
    const float det = aa * bb - ab * ab;
    if (std::fabs(det) < 1e-6f) return false;
    for (int c = 0; c < int(N); ++c) {
        lo[c] = std::clamp((bb * ap[c] - ab * bp[c]) / det, 0.0f, 255.0f);
        hi[c] = std::clamp((aa * bp[c] - ab * ap[c]) / det, 0.0f, 255.0f);
    }
    return true;
}

}  // namespace orv::texture::fit
