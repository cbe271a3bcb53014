/*
 * Connects the game to Java in both directions. Outgoing, findClass() loads a class through the
 * stored class loader and caches it as a JniClass that makes the calls. Incoming, the constructor
 * registers sendAnswer() as a native method, which posts each Java answer to the host that
 * receiver points at. That pointer is shared by all hosts and guarded by receiverMutex; the last
 * host to register gets the answers, and a host withdraws itself on destruction.
 */
#include "engine/host/jni/JniHost.h"

#ifdef __ANDROID__
#include <SDL_system.h>
#endif

#include "engine/core/Log.h"
#include "engine/host/jni/JniTarget.h"
#include "engine/host/jni/JniText.h"
#include "engine/host/jni/JniThread.h"

namespace engine {
namespace {

// The host that Java's answers go to; answers come on Java's threads.
std::mutex receiverMutex;
// The native method is static and carries no host pointer, so the target has to be kept here. Not
// owned; null while no host is registered.
JniHost* receiver = nullptr;

void JNICALL sendAnswer(JNIEnv* env, jclass, jstring object, jstring method, jstring arg) {
    if (!object || !method) {
        Log::once("host: dropped an answer without an object or a method");
        return;
    }
    HostMessage message{FromJavaString(env, object), FromJavaString(env, method), FromJavaString(env, arg)};
    std::lock_guard lock(receiverMutex);
    // Posting under the lock makes the destructor wait until the message is queued, so the host
    // cannot vanish in the middle of post().
    if (receiver) receiver->post(std::move(message));
    else Log::once("host: dropped the answer " + message.object + "." + message.method + ": the game's host has ended");
}

}  // namespace

JniHost::JniHost(JavaVM* vm, std::string_view answerClass, jobject classLoader) : vm_(vm) {
    JniThread thread(vm_);
    JNIEnv* env = thread.env();
    if (!env) {
        Log::line("host: no Java environment on this thread");
        return;
    }
    LocalFrame frame(env, 8);
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jobject loader = classLoader;
    if (!loader) {
        jmethodID system = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
        loader = env->CallStaticObjectMethod(loaderClass, system);
        if (env->ExceptionCheck()) {
            Log::line("host: no system class loader: " + JniTakeException(env));
            loader = nullptr;
        }
    }
    if (loader) {
        // The local reference dies with the frame, but later lookups on other threads need the
        // loader, hence a global one.
        loader_ = env->NewGlobalRef(loader);
        loadClass_ = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    }
    registerAnswers(env, answerClass);
}

JniHost::~JniHost() {
    {
        std::lock_guard lock(receiverMutex);
        // A newer host may have registered since; its registration must survive the end of this
        // one.
        if (receiver == this) receiver = nullptr;
    }
    // The cache's references to the classes go before the loader they came from is released.
    classes_.clear();
    JniThread thread(vm_);
    if (JNIEnv* env = thread.env(); env && loader_) env->DeleteGlobalRef(loader_);
}

void JniHost::registerAnswers(JNIEnv* env, std::string_view answerClass) {
    jclass cls = loadClass(env, std::string(answerClass));
    if (!cls) return;
    static const JNINativeMethod kSend{const_cast<char*>("send"),
                                       const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                                       reinterpret_cast<void*>(&sendAnswer)};
    if (env->RegisterNatives(cls, &kSend, 1) != JNI_OK) {
        Log::line("host: " + std::string(answerClass) + " has no native send(String, String, String): " +
                  JniTakeException(env));
        return;
    }
    answering_ = true;
    std::lock_guard lock(receiverMutex);
    receiver = this;
}

jclass JniHost::loadClass(JNIEnv* env, const std::string& name) {
    jclass cls = nullptr;
    if (loader_ && loadClass_) {
        // ClassLoader.loadClass takes the dotted name, while FindClass below needs slashes:
        // "com.example.Bridge" against "com/example/Bridge".
        cls = static_cast<jclass>(env->CallObjectMethod(loader_, loadClass_, ToJavaString(env, name)));
    } else {
        cls = env->FindClass(JniSlashedName(name).c_str());
    }
    if (env->ExceptionCheck()) {
        Log::once("host: no class " + name + " (" + JniTakeException(env) + ")");
        return nullptr;
    }
    return cls;
}

HostClassPtr JniHost::findClass(std::string_view name) {
    std::lock_guard lock(mutex_);
    if (auto it = classes_.find(name); it != classes_.end()) return it->second;
    JniThread thread(vm_);
    JNIEnv* env = thread.env();
    if (!env) {
        Log::once("host: no Java thread to find " + std::string(name));
        // Returns without caching, so a later call can try again.
        return nullptr;
    }
    LocalFrame frame(env, 4);
    HostClassPtr found;
    if (jclass cls = loadClass(env, std::string(name))) found = std::make_shared<JniClass>(vm_, env, cls, std::string(name));
    // A failed lookup is stored as null too, so a missing class is searched for only once.
    classes_.emplace(std::string(name), found);
    return found;
}

#ifdef __ANDROID__
std::unique_ptr<JniHost> JniHost::ForActivity(std::string_view answerClass) {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK) return nullptr;
    LocalFrame frame(env, 8);
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    jclass activityClass = env->GetObjectClass(activity);
    // getClassLoader is a method of java.lang.Class, so its id must come from the class of the
    // activity's class object, not from the activity's class.
    jclass classClass = env->GetObjectClass(activityClass);
    jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallObjectMethod(activityClass, getLoader);
    if (env->ExceptionCheck()) {
        Log::line("host: the activity has no class loader: " + JniTakeException(env));
        // With null the constructor falls back to the system class loader.
        loader = nullptr;
    }
    return std::make_unique<JniHost>(vm, answerClass, loader);
}
#endif

}  // namespace engine
