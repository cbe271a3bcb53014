/*
 * Makes one Java call from a method name, variant arguments and an asked type. invoke() derives
 * the candidate signatures, resolves a method id through the cache in methodId(), converts the
 * arguments to jvalues, and leaves the call and the unpacking of its result to call(). A null
 * object_ selects the static variants throughout. Java exceptions are cleared before control
 * returns to the game, because most JNI functions may not be called while one is pending. Returned
 * objects are wrapped in a JniObject, whose own target holds global references.
 */
#include "engine/host/jni/JniTarget.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/host/jni/JniText.h"
#include "engine/host/jni/JniThread.h"

namespace engine {
namespace {

std::string argSignature(const HostArg& arg) {
    return std::visit(
        [](const auto& a) -> std::string {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, bool>) return "Z";
            else if constexpr (std::is_same_v<T, int>) return "I";
            else return "Ljava/lang/String;";
        },
        arg);
}

// The signatures a method may have, most likely first.
std::vector<std::string> signatures(const std::string& className, const HostArgs& args, HostType type) {
    // The parameters follow the argument order: a bool, an int and a string asked for as Void give
    // "(ZILjava/lang/String;)V".
    std::string params = "(";
    for (const HostArg& a : args) params += argSignature(a);
    params += ")";
    switch (type) {
    case HostType::Void: return {params + "V"};
    case HostType::Bool: return {params + "Z"};
    case HostType::Int: return {params + "I"};
    case HostType::String: return {params + "Ljava/lang/String;"};
    // JNI matches the declared return type exactly, so a getInstance() declared to return its own
    // class is not found under Object. For "com.example.Bridge" the first try is
    // "()Lcom/example/Bridge;".
    case HostType::Object: return {params + "L" + JniSlashedName(className) + ";", params + "Ljava/lang/Object;"};
    }
    return {};
}

// "com.example.Bridge.More("pack")", as the log names a call.
std::string describe(const std::string& className, std::string_view method, const HostArgs& args) {
    std::string text = className + "." + std::string(method) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        std::visit(
            [&](const auto& a) {
                using T = std::decay_t<decltype(a)>;
                if constexpr (std::is_same_v<T, bool>) text += a ? "true" : "false";
                else if constexpr (std::is_same_v<T, int>) text += std::to_string(a);
                else text += "\"" + a + "\"";
            },
            args[i]);
    }
    return text + ")";
}

}  // namespace

std::string JniSlashedName(std::string dotted) {
    for (char& c : dotted)
        if (c == '.') c = '/';
    return dotted;
}

std::string JniTakeException(JNIEnv* env) {
    jthrowable error = env->ExceptionOccurred();
    if (!error) return {};
    // Must come before the lookups below, which may not run with an exception pending. The
    // reference in error stays usable after the clear.
    env->ExceptionClear();
    std::string text = "an exception";
    jclass cls = env->GetObjectClass(error);
    jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
    if (toString) {
        auto s = static_cast<jstring>(env->CallObjectMethod(error, toString));
        // toString() is Java code and may itself throw; the text then stays "an exception".
        if (env->ExceptionCheck()) env->ExceptionClear();
        else if (s) text = FromJavaString(env, s);
        env->DeleteLocalRef(s);
    } else {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(error);
    return text;
}

std::string JniClassName(JNIEnv* env, jclass cls) {
    jclass classClass = env->GetObjectClass(cls);
    jmethodID getName = env->GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    std::string name;
    if (getName) {
        auto s = static_cast<jstring>(env->CallObjectMethod(cls, getName));
        if (env->ExceptionCheck()) env->ExceptionClear();
        else name = FromJavaString(env, s);
        env->DeleteLocalRef(s);
    } else {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(classClass);
    return name;
}

// The references passed in may be local to the caller's frame; the global ones made here last
// until the destructor and work on any thread.
JniTarget::JniTarget(JavaVM* vm, JNIEnv* env, jclass cls, jobject object, std::string className)
    : vm_(vm),
      class_(static_cast<jclass>(env->NewGlobalRef(cls))),
      object_(object ? env->NewGlobalRef(object) : nullptr),
      className_(std::move(className)) {}

JniTarget::~JniTarget() {
    JniThread thread(vm_);
    JNIEnv* env = thread.env();
    if (!env) return;
    if (object_) env->DeleteGlobalRef(object_);
    env->DeleteGlobalRef(class_);
}

jmethodID JniTarget::methodId(JNIEnv* env, std::string_view method, const std::string& signature) {
    // Overloads differ in signature, so both parts form the key. The signature starts with "(",
    // which keeps the name apart from it.
    const std::string key = std::string(method) + signature;
    std::lock_guard lock(mutex_);
    if (auto it = methods_.find(key); it != methods_.end()) return it->second;
    const std::string name(method);
    jmethodID id = object_ ? env->GetMethodID(class_, name.c_str(), signature.c_str())
                           : env->GetStaticMethodID(class_, name.c_str(), signature.c_str());
    // The pending error would forbid the next lookup, such as the Object fallback. The null id is
    // cached as well, so a missing method is not looked up again.
    if (!id) env->ExceptionClear();  // NoSuchMethodError
    methods_.emplace(key, id);
    return id;
}

HostResult JniTarget::invoke(std::string_view method, const HostArgs& args, HostType type) {
    const std::string asked = describe(className_, method, args);
    JniThread thread(vm_);
    JNIEnv* env = thread.env();
    if (!env) {
        Log::once("host: no Java thread for " + asked);
        return emptyResult(type);
    }
    // One slot for each possible string argument, plus four for the longest result path: the
    // returned object, its class, and the class object and name string used by JniClassName().
    LocalFrame frame(env, static_cast<jint>(args.size()) + 4);
    if (!frame.ok()) {
        Log::once("host: no room for the local references of " + asked);
        return emptyResult(type);
    }
    jmethodID id = nullptr;
    const std::vector<std::string> tried = signatures(className_, args, type);
    for (const std::string& signature : tried) {
        if ((id = methodId(env, method, signature))) break;
    }
    if (!id) {
        // Names the first signature tried, which for an object result is the class's own type.
        Log::once("host: " + className_ + " has no " + (object_ ? "" : "static ") + "method " + std::string(method) +
                  tried.front() + " for " + asked);
        return emptyResult(type);
    }
    std::vector<jvalue> argv(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::visit(
            [&](const auto& a) {
                using T = std::decay_t<decltype(a)>;
                // jvalue is a union, so the member written has to match the letter argSignature()
                // gave: z for Z, i for I, l for a string.
                if constexpr (std::is_same_v<T, bool>) argv[i].z = a ? JNI_TRUE : JNI_FALSE;
                else if constexpr (std::is_same_v<T, int>) argv[i].i = a;
                else argv[i].l = ToJavaString(env, a);
            },
            args[i]);
    }
    return call(env, id, argv.data(), type, asked);
}

// Expects id to fit both the asked type and the static or instance kind of this target, as
// methodId() ensures. It runs inside invoke()'s local frame, which frees the result reference
// afterwards.
HostResult JniTarget::call(JNIEnv* env, jmethodID id, const jvalue* argv, HostType type, const std::string& asked) {
    jvalue r{};
    switch (type) {
    case HostType::Void:
        if (object_) env->CallVoidMethodA(object_, id, argv);
        else env->CallStaticVoidMethodA(class_, id, argv);
        break;
    case HostType::Bool:
        r.z = object_ ? env->CallBooleanMethodA(object_, id, argv) : env->CallStaticBooleanMethodA(class_, id, argv);
        break;
    case HostType::Int:
        r.i = object_ ? env->CallIntMethodA(object_, id, argv) : env->CallStaticIntMethodA(class_, id, argv);
        break;
    case HostType::String:
    case HostType::Object:
        r.l = object_ ? env->CallObjectMethodA(object_, id, argv) : env->CallStaticObjectMethodA(class_, id, argv);
        break;
    }
    // Checked before r is read, since the value returned by a call that threw has no meaning.
    if (env->ExceptionCheck()) {
        Log::once("host: " + asked + " threw " + JniTakeException(env));
        return emptyResult(type);
    }
    switch (type) {
    case HostType::Void: return {};
    case HostType::Bool: return r.z == JNI_TRUE;
    case HostType::Int: return static_cast<int>(r.i);
    case HostType::String:
    case HostType::Object: break;
    }
    // Only String and Object results get here. A null string becomes "", so the caller cannot tell
    // it from an empty one except by the log.
    if (!r.l) {
        Log::once("host: " + asked + " gave null");
        return emptyResult(type);
    }
    if (type == HostType::String) return FromJavaString(env, static_cast<jstring>(r.l));
    jclass cls = env->GetObjectClass(r.l);
    // Named after the object's runtime class, which may be a subclass of the declared type. The
    // JniObject takes its global references before the frame ends.
    return std::make_shared<JniObject>(vm_, env, cls, r.l, JniClassName(env, cls));
}

}  // namespace engine
