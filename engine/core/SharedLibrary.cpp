/*
 * Loads a library and looks up its functions through SDL.
 */
#include "engine/core/SharedLibrary.h"

#include <SDL.h>

namespace engine {

std::string SharedLibrary::sdlCompanion(const std::string& name) {
#if defined(_WIN32)
    return name + ".dll";
#elif defined(__APPLE__)
    return "lib" + name + "-2.0.0.dylib";
#else
    return "lib" + name + "-2.0.so.0";
#endif
}

// handle_ is declared before complete_, so it is already set when complete_ reads it.
SharedLibrary::SharedLibrary(const std::string& file) : handle_(SDL_LoadObject(file.c_str())), complete_(handle_ != nullptr) {}

void* SharedLibrary::function(const char* name) { return handle_ ? SDL_LoadFunction(handle_, name) : nullptr; }

}  // namespace engine
