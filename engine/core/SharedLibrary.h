#pragma once
// A shared library opened at run time (SDL_LoadObject) and kept open to the
// end of the process, with its functions taken by name: for the libraries a
// run loads only when it needs them.
#include <string>

namespace engine {

class SharedLibrary {
public:
    // An SDL companion library by its project name ("SDL2_ttf"): its file
    // on this platform ("libSDL2_ttf-2.0.so.0" on Linux).
    static std::string sdlCompanion(const std::string& name);

    explicit SharedLibrary(const std::string& file);
    // Sets fn to the function `name` (null when missing).
    template <class Fn>
    void get(Fn& fn, const char* name) {
        fn = reinterpret_cast<Fn>(function(name));
        complete_ = complete_ && fn;
    }
    // Whether the library opened and every function asked for was found.
    bool complete() const { return complete_; }

private:
    void* function(const char* name);
    void* handle_ = nullptr;
    bool complete_ = false;
};

}  // namespace engine
