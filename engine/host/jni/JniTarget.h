#pragma once
// Host classes and objects over JNI. A method is found by its name and the
// JNI signature that the call's arguments (bool Z, int I, string
// java.lang.String) and asked result (void, boolean, int, String) make; an
// object result is looked for as the class's own type first (the singleton
// accessor "getInstance"), then as java.lang.Object. Every call runs in its
// own local frame, on a thread attached for it when needed. A missing
// method, a Java exception (cleared) or a null result is logged once with
// the call that was asked, and the call gives the empty result.
#include <jni.h>

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/host/HostCall.h"

namespace engine {

class JniTarget {
public:
    // object null: the class's static methods. Keeps global references to both.
    JniTarget(JavaVM* vm, JNIEnv* env, jclass cls, jobject object, std::string className);
    ~JniTarget();
    JniTarget(const JniTarget&) = delete;
    JniTarget& operator=(const JniTarget&) = delete;

    HostResult invoke(std::string_view method, const HostArgs& args, HostType type);
    const std::string& className() const { return className_; }

private:
    jmethodID methodId(JNIEnv* env, std::string_view method, const std::string& signature);
    HostResult call(JNIEnv* env, jmethodID id, const jvalue* argv, HostType type, const std::string& asked);

    JavaVM* vm_;
    jclass class_ = nullptr;
    jobject object_ = nullptr;
    std::string className_;  // dotted: "com.example.Bridge"
    std::mutex mutex_;
    std::map<std::string, jmethodID, std::less<>> methods_;  // name + signature -> id (null: missing)
};

class JniClass final : public HostClass {
public:
    JniClass(JavaVM* vm, JNIEnv* env, jclass cls, std::string name) : target_(vm, env, cls, nullptr, std::move(name)) {}
    HostResult invoke(std::string_view method, const HostArgs& args, HostType type) override {
        return target_.invoke(method, args, type);
    }

private:
    JniTarget target_;
};

class JniObject final : public HostObject {
public:
    JniObject(JavaVM* vm, JNIEnv* env, jclass cls, jobject object, std::string className)
        : target_(vm, env, cls, object, std::move(className)) {}
    HostResult invoke(std::string_view method, const HostArgs& args, HostType type) override {
        return target_.invoke(method, args, type);
    }

private:
    JniTarget target_;
};

// A dotted class name as JNI writes it ("com/example/Bridge").
std::string JniSlashedName(std::string dotted);
// The dotted name of a class ("" when Java cannot tell).
std::string JniClassName(JNIEnv* env, jclass cls);
// "Type: message" of a pending exception, which is cleared.
std::string JniTakeException(JNIEnv* env);

}  // namespace engine
