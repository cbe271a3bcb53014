#pragma once
// The JNI environment of the calling thread. A thread the Java VM does not
// know yet is attached for the scope and detached at its end; a thread that
// is attached already (the main thread, a Java thread) stays as it was.
#include <jni.h>

namespace engine {

class JniThread {
public:
    explicit JniThread(JavaVM* vm);
    ~JniThread();
    JniThread(const JniThread&) = delete;
    JniThread& operator=(const JniThread&) = delete;

    // Null when the VM refused to attach the thread.
    JNIEnv* env() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// Every local reference made inside the scope is freed at its end, so a call
// leaves the thread with the local references it had before.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : env_(env), ok_(env->PushLocalFrame(capacity) == JNI_OK) {
        if (!ok_) env_->ExceptionClear();  // OutOfMemoryError: nothing was pushed
    }
    ~LocalFrame() {
        if (ok_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool ok() const { return ok_; }

private:
    JNIEnv* env_;
    bool ok_;
};

}  // namespace engine
