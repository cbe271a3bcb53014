/*
 * Checks the span functions, which work on many pixels per call, against scalar references that
 * handle one pixel at a time. Random target and source rows are blended, and each result must
 * match the reference bit for bit. The loops pair all 256 alphas with lengths 0 to 9, then 16, 23,
 * 30 and 37.
 */
#include "engine/render/PixelSpan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/PixelGrid.h"

namespace engine {
namespace {

// The pixel-at-a-time blends that the spans must reproduce exactly.
std::uint32_t colourOver(std::uint32_t d, std::uint32_t colour, std::uint32_t a) {
    // Weights two channels per word, each in its own 16-bit lane. A product is at most 255 * 255 =
    // 65025, so it can't carry into its neighbour.
    return blendLanes(d, (colour & 0xff00ffu) * a, ((colour >> 8) & 0xff00ffu) * a, 255 - a);
}

std::uint32_t pixelOver(std::uint32_t d, std::uint32_t s, std::uint32_t alpha) {
    return colourOver(d, s | 0xff000000u, mul255(s >> 24, alpha));
}

std::uint32_t tinted(std::uint32_t p, std::uint32_t t) {
    // Alpha comes from p alone; the tint's top byte is ignored.
    return (p & 0xff000000u) | mul255((p >> 16) & 0xff, (t >> 16) & 0xff) << 16 | mul255((p >> 8) & 0xff, (t >> 8) & 0xff) << 8 |
           mul255(p & 0xff, t & 0xff);
}

// Random pixels whose alphas include runs of clear and opaque ones (the
// spans skip or copy whole groups of those).
std::vector<std::uint32_t> pixels(std::mt19937& rnd, int n) {
    std::vector<std::uint32_t> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::uint32_t kind = (static_cast<std::uint32_t>(i) / 8 + rnd()) % 3;
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : rnd() & 0xff;
        v[static_cast<std::size_t>(i)] = alpha << 24 | (rnd() & 0xffffffu);
    }
    return v;
}

TEST(PixelSpan, BlendsAsOnePixelAtATimeForEveryAlphaAndLength) {
    // The fixed seed gives the same rows on each run, so a failure can be repeated.
    std::mt19937 rnd(5);
    for (int n = 0; n <= 37; n += (n < 9 ? 1 : 7)) {
        for (std::uint32_t alpha = 0; alpha <= 255; ++alpha) {
            const std::vector<std::uint32_t> target = pixels(rnd, n), source = pixels(rnd, n);
            const std::uint32_t colour = rnd();

            std::vector<std::uint32_t> got = target;
            fillSpan(got.data(), n, colour);
            for (int i = 0; i < n; ++i) ASSERT_EQ(got[i], colour) << "fill, n " << n << " at " << i;

            got = target;
            // Source and destination are the same row here, so blending in place must work.
            blendColourSpan(got.data(), got.data(), n, colour, alpha);
            for (int i = 0; i < n; ++i) ASSERT_EQ(got[i], colourOver(target[i], colour, alpha)) << "colour, n " << n << " at " << i;
            // Cleared first, so that a span reading its destination instead of source would show
            // up.
            got.assign(static_cast<std::size_t>(n), 0);
            blendColourSpan(got.data(), source.data(), n, colour, alpha);
            for (int i = 0; i < n; ++i) ASSERT_EQ(got[i], colourOver(source[i], colour, alpha)) << "colour over, n " << n << " at " << i;

            got = target;
            blendPixelSpan(got.data(), source.data(), n, alpha);
            for (int i = 0; i < n; ++i) ASSERT_EQ(got[i], pixelOver(target[i], source[i], alpha)) << "pixels, n " << n << " at " << i;

            const std::uint32_t tint = rnd() & 0xffffffu;
            got = source;
            tintSpan(got.data(), got.data(), n, tint);
            for (int i = 0; i < n; ++i) ASSERT_EQ(got[i], tinted(source[i], tint)) << "tint, n " << n << " at " << i;
        }
    }
}

}  // namespace
}  // namespace engine
