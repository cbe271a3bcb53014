#pragma once
// The host of Android builds: the host application's Java classes reached
// through JNI (see JniTarget.h for how calls are made), and its answers,
// which Java code sends on any thread through a static native method that
// this host registers:
//   <answerClass>.send(String object, String method, String arg)
// They are queued and delivered between frames like every host's answers.
// A class that cannot be found is logged once and gives null.
#include <jni.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/host/Host.h"

namespace engine {

class JniHost final : public Host {
public:
    // classLoader: the loader the host's classes come from (on Android the
    // activity's, since a native thread only sees the system's); null: the
    // system class loader. Registers the answer method of answerClass.
    JniHost(JavaVM* vm, std::string_view answerClass, jobject classLoader = nullptr);
    // Answers sent after this are dropped.
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

#ifdef __ANDROID__
    // The host of the SDL activity the game runs in.
    static std::unique_ptr<JniHost> ForActivity(std::string_view answerClass);
#endif

    HostClassPtr findClass(std::string_view name) override;
    // Whether answers can arrive: the answer method is registered.
    bool answering() const { return answering_; }

private:
    jclass loadClass(JNIEnv* env, const std::string& name);  // a local reference, or null (logged)
    void registerAnswers(JNIEnv* env, std::string_view answerClass);

    JavaVM* vm_;
    jobject loader_ = nullptr;  // global
    jmethodID loadClass_ = nullptr;
    bool answering_ = false;
    std::mutex mutex_;
    std::map<std::string, HostClassPtr, std::less<>> classes_;  // found or not (null)
};

}  // namespace engine
