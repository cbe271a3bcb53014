#include "jvm/TestJvm.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace td::test {
namespace {

std::mutex outputMutex;
std::string output;

jint JNICALL captureVmOutput(FILE* stream, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return length;
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    std::fputs(text.data(), stream);
    std::lock_guard lock(outputMutex);
    output.append(text.data(), static_cast<std::size_t>(length));
    return length;
}

}  // namespace

JavaVM* TestJvm() {
    static JavaVM* vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + TD_JVM_CLASS_PATH;
        JavaVMOption options[] = {
            {classPath.data(), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            // The VM leaves SIGINT, SIGTERM and SIGQUIT to the process.
            {const_cast<char*>("-Xrs"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVmOutput)},
        };
        JavaVMInitArgs init{};
        init.version = JNI_VERSION_10;
        init.nOptions = static_cast<jint>(std::size(options));
        init.options = options;
        init.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&created, &env, &init) != JNI_OK) throw std::runtime_error("no Java VM");
        return created;
    }();
    return vm;
}

std::string TakeVmOutput() {
    std::lock_guard lock(outputMutex);
    std::string text;
    text.swap(output);
    return text;
}

}  // namespace td::test

// Under AddressSanitizer the VM keeps its own SIGSEGV handler: it takes the
// signal for implicit null checks and stack guard pages. (Options given in
// ASAN_OPTIONS still apply on top of these.)
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
