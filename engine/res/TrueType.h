#pragma once
// SDL_ttf's functions that the engine calls, by their names without the TTF_
// prefix. On the desktop the library is loaded when the first face is
// opened (SDL_LoadObject): a run that draws no text (headless without a
// screenshot) loads neither it nor FreeType, HarfBuzz and what they bring
// (GLib, PCRE2, Graphite, Brotli); on Android and in the browser it is linked in.
#include <SDL_ttf.h>

#include <memory>

namespace engine {

#define TD_TRUETYPE_FUNCTIONS(X)                                                                                     \
    X(Init) X(Quit) X(OpenFontIndex) X(CloseFont) X(FontFaces) X(FontFaceFamilyName) X(SetFontStyle) X(SetFontSize) \
    X(GlyphIsProvided32) X(SizeUTF8) X(RenderUTF8_Blended) X(FontHeight) X(FontLineSkip) X(FontAscent)

struct TrueType {
#define TD_TRUETYPE_FIELD(name) decltype(&TTF_##name) name;
    TD_TRUETYPE_FUNCTIONS(TD_TRUETYPE_FIELD)
#undef TD_TRUETYPE_FIELD
};

// The library, loaded on the first call and kept to the end of the process;
// null when it cannot be loaded (the reason is SDL_GetError()'s).
const TrueType* trueType();

// An open face, closed when the handle goes.
struct FontCloser {
    void operator()(TTF_Font* f) const { trueType()->CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

}  // namespace engine
