#include "engine/res/TrueType.h"

#include <SDL.h>

#include <type_traits>

namespace engine {

#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)

const TrueType* trueType() {
    static const TrueType linked{TTF_Init, TTF_Quit, TTF_OpenFontIndex, TTF_CloseFont, TTF_FontFaces, TTF_FontFaceFamilyName,
                                 TTF_SetFontStyle, TTF_SetFontSize, TTF_GlyphIsProvided32, TTF_SizeUTF8, TTF_RenderUTF8_Blended,
                                 TTF_FontHeight, TTF_FontLineSkip, TTF_FontAscent};
    return &linked;
}

#else

namespace {

#if defined(_WIN32)
constexpr const char* kLibrary = "SDL2_ttf.dll";
#elif defined(__APPLE__)
constexpr const char* kLibrary = "libSDL2_ttf-2.0.0.dylib";
#else
constexpr const char* kLibrary = "libSDL2_ttf-2.0.so.0";
#endif

bool load(TrueType& t) {
    void* library = SDL_LoadObject(kLibrary);
    if (!library) return false;
    bool all = true;
    auto get = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(library, name));
        all = all && fn;
    };
    get(t.Init, "TTF_Init");
    get(t.Quit, "TTF_Quit");
    get(t.OpenFontIndex, "TTF_OpenFontIndex");
    get(t.CloseFont, "TTF_CloseFont");
    get(t.FontFaces, "TTF_FontFaces");
    get(t.FontFaceFamilyName, "TTF_FontFaceFamilyName");
    get(t.SetFontStyle, "TTF_SetFontStyle");
    get(t.SetFontSize, "TTF_SetFontSize");
    get(t.GlyphIsProvided32, "TTF_GlyphIsProvided32");
    get(t.SizeUTF8, "TTF_SizeUTF8");
    get(t.RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
    get(t.FontHeight, "TTF_FontHeight");
    get(t.FontLineSkip, "TTF_FontLineSkip");
    get(t.FontAscent, "TTF_FontAscent");
    return all;  // the library stays loaded: faces may outlive any one user
}

}  // namespace

const TrueType* trueType() {
    static TrueType table{};
    static const bool loaded = load(table);
    return loaded ? &table : nullptr;
}

#endif

}  // namespace engine
