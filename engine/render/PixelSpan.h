#pragma once
// Rows of 32-bit ARGB pixels blended in bulk, several pixels at a time where
// the compiler's vector types allow it. Every function gives exactly the
// pixels of blendLanes (PixelGrid.h) applied one pixel at a time: each
// channel becomes (d * (255 - a) + s * a) / 255, rounded, where s is the
// source channel (255 for alpha) and a the pixel's alpha.
#include <cstdint>

namespace engine {

// x * y / 255 for bytes, rounded.
inline std::uint32_t mul255(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t v = x * y + 128;
    return (v + (v >> 8)) >> 8;
}

// n pixels of one colour.
void fillSpan(std::uint32_t* out, int n, std::uint32_t colour);

// One colour at alpha a over the n pixels `under`, written to out (which
// may be under), all four of its bytes blended (its alpha byte as the
// target's layout has it: 255 where it has one).
void blendColourSpan(std::uint32_t* out, const std::uint32_t* under, int n, std::uint32_t colour, std::uint32_t a);

// n source pixels over n target pixels, each at its own alpha times `alpha`
// (mul255). A source pixel of alpha 0 leaves its target pixel as it is.
void blendPixelSpan(std::uint32_t* out, const std::uint32_t* src, int n, std::uint32_t alpha);

// src tinted: red, green and blue multiplied by the tint's (0xRRGGBB, mul255);
// alpha kept. out may be src.
void tintSpan(std::uint32_t* out, const std::uint32_t* src, int n, std::uint32_t tint);

}  // namespace engine
