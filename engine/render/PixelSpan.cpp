#include "engine/render/PixelSpan.h"

#include <cstring>

#include "engine/render/PixelGrid.h"

namespace engine {
namespace {

// One pixel as blendLanes blends it: all four bytes of `colour` at alpha a over d.
std::uint32_t blendColour(std::uint32_t d, std::uint32_t colour, std::uint32_t a) {
    return blendLanes(d, (colour & 0xff00ffu) * a, ((colour >> 8) & 0xff00ffu) * a, 255 - a);
}

// A source pixel's colour at alpha a over d; its alpha byte counts as 255.
std::uint32_t blendOne(std::uint32_t d, std::uint32_t s, std::uint32_t a) { return blendColour(d, s | 0xff000000u, a); }

std::uint32_t tintOne(std::uint32_t p, std::uint32_t tint) {
    return (p & 0xff000000u) | mul255((p >> 16) & 0xffu, (tint >> 16) & 0xffu) << 16 |
           mul255((p >> 8) & 0xffu, (tint >> 8) & 0xffu) << 8 | mul255(p & 0xffu, tint & 0xffu);
}

}  // namespace

#if defined(__GNUC__)  // GCC and Clang: vector types that map to SSE2, NEON or WebAssembly SIMD


// On x86-64 Linux each span function is also built for AVX2, which holds all
// 16 lanes of four pixels in one register; the loader picks the build the
// processor runs.
#if defined(__x86_64__) && defined(__gnu_linux__)
#define TD_SPAN_TARGETS __attribute__((target_clones("avx2", "default")))
#else
#define TD_SPAN_TARGETS
#endif

namespace {

// The 16 lanes of four pixels' channels widened to 16 bits are a vector
// wider than x86-64's baseline registers, which no function may take or
// return (the builds for different processors would pass it differently):
// the three steps on it are macros. TD_WIDEN: four pixels' bytes to 16 bits;
// TD_NARROW: back; TD_DIV255: (x + (x >> 8)) >> 8 of x = value + 128, the
// rounded division by 255.
#define TD_WIDEN(v) __builtin_convertvector((Bytes16)(v), Wide16)
#define TD_NARROW(v) ((Px4)__builtin_convertvector((v), Bytes16))
#define TD_DIV255(x) (((x) + ((x) >> 8)) >> 8)

// Four pixels; as bytes; each byte widened to 16 bits.
typedef std::uint32_t Px4 __attribute__((vector_size(16)));
typedef std::uint8_t Bytes16 __attribute__((vector_size(16)));
typedef std::uint16_t Wide16 __attribute__((vector_size(32)));
typedef std::uint64_t Halves __attribute__((vector_size(16)));
constexpr int kLanes = 4;

Px4 load(const std::uint32_t* p) {
    Px4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void store(std::uint32_t* p, Px4 v) { std::memcpy(p, &v, sizeof v); }

// Each pixel's low byte copied into all four of its bytes.
Px4 spread(Px4 a) { return a | a << 8 | a << 16 | a << 24; }


// Whether all four lanes are zero (read as two halves: fewer extractions than four lanes).
bool zero(Px4 v) {
    const Halves h = (Halves)v;
    return (h[0] | h[1]) == 0;
}

}  // namespace

TD_SPAN_TARGETS void fillSpan(std::uint32_t* out, int n, std::uint32_t colour) {
    const Px4 c = Px4{} + colour;
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) store(out + i, c);
    for (; i < n; ++i) out[i] = colour;
}

TD_SPAN_TARGETS void blendColourSpan(std::uint32_t* out, const std::uint32_t* under, int n, std::uint32_t colour, std::uint32_t a) {
    const Wide16 src = TD_WIDEN(Px4{} + colour) * static_cast<std::uint16_t>(a) + 128;
    const Wide16 keep = Wide16{} + static_cast<std::uint16_t>(255 - a);
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) store(out + i, TD_NARROW(TD_DIV255(TD_WIDEN(load(under + i)) * keep + src)));
    for (; i < n; ++i) out[i] = blendColour(under[i], colour, a);
}

TD_SPAN_TARGETS void blendPixelSpan(std::uint32_t* out, const std::uint32_t* src, int n, std::uint32_t alpha) {
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) {
        const Px4 s = load(src + i);
        Px4 a = s >> 24;
        if (alpha != 255) {
            const Px4 v = a * alpha + 128;
            a = (v + (v >> 8)) >> 8;
        }
        if (zero(a)) continue;
        const Px4 opaque = s | 0xff000000u;
        if (zero(a ^ 255)) {
            store(out + i, opaque);
            continue;
        }
        const Wide16 wa = TD_WIDEN(spread(a));
        store(out + i, TD_NARROW(TD_DIV255(TD_WIDEN(load(out + i)) * (255 - wa) + TD_WIDEN(opaque) * wa + 128)));
    }
    for (; i < n; ++i) {
        const std::uint32_t a = alpha == 255 ? src[i] >> 24 : mul255(src[i] >> 24, alpha);
        out[i] = blendOne(out[i], src[i], a);
    }
}

TD_SPAN_TARGETS void tintSpan(std::uint32_t* out, const std::uint32_t* src, int n, std::uint32_t tint) {
    const Wide16 t = TD_WIDEN(Px4{} + (tint | 0xff000000u));
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) store(out + i, TD_NARROW(TD_DIV255(TD_WIDEN(load(src + i)) * t + 128)));
    for (; i < n; ++i) out[i] = tintOne(src[i], tint);
}

#else  // other compilers: a pixel at a time

void fillSpan(std::uint32_t* out, int n, std::uint32_t colour) {
    for (int i = 0; i < n; ++i) out[i] = colour;
}

void blendColourSpan(std::uint32_t* out, const std::uint32_t* under, int n, std::uint32_t colour, std::uint32_t a) {
    for (int i = 0; i < n; ++i) out[i] = blendColour(under[i], colour, a);
}

void blendPixelSpan(std::uint32_t* out, const std::uint32_t* src, int n, std::uint32_t alpha) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t a = alpha == 255 ? src[i] >> 24 : mul255(src[i] >> 24, alpha);
        out[i] = blendOne(out[i], src[i], a);
    }
}

void tintSpan(std::uint32_t* out, const std::uint32_t* src, int n, std::uint32_t tint) {
    for (int i = 0; i < n; ++i) out[i] = tintOne(src[i], tint);
}

#endif

}  // namespace engine
