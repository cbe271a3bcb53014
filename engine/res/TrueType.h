#pragma once
// SDL_ttf's functions that the engine calls, by their names without the TTF_
// prefix. On the desktop the library is loaded when the first face is
// opened (SDL_LoadObject): a run that draws no text (headless without a
// screenshot) loads neither it nor FreeType, HarfBuzz and what they bring
// (GLib, PCRE2, Graphite, Brotli); on Android and in the browser it is linked in.
#include <SDL_ttf.h>

#include <memory>

namespace engine {

struct TrueType {
    decltype(&TTF_Init) Init;
    decltype(&TTF_Quit) Quit;
    decltype(&TTF_OpenFontIndex) OpenFontIndex;
    decltype(&TTF_CloseFont) CloseFont;
    decltype(&TTF_FontFaces) FontFaces;
    decltype(&TTF_FontFaceFamilyName) FontFaceFamilyName;
    decltype(&TTF_SetFontStyle) SetFontStyle;
    decltype(&TTF_SetFontSize) SetFontSize;
    decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32;
    decltype(&TTF_SizeUTF8) SizeUTF8;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended;
    decltype(&TTF_FontHeight) FontHeight;
    decltype(&TTF_FontLineSkip) FontLineSkip;
    decltype(&TTF_FontAscent) FontAscent;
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
