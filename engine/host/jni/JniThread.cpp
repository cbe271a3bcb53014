/*
 * Looks up the calling thread's JNI environment, attaches the thread if necessary, and records
 * that so the destructor undoes only its own attachment.
 */
#include "engine/host/jni/JniThread.h"

namespace engine {

JniThread::JniThread(JavaVM* vm) : vm_(vm) {
    void* env = nullptr;
    const jint state = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_OK) {
        env_ = static_cast<JNIEnv*>(env);
        return;
    }
    // Any other state, such as an unsupported version, leaves env_ null.
    if (state != JNI_EDETACHED) return;
#ifdef __ANDROID__
    JNIEnv* attachedEnv = nullptr;  // the NDK's jni.h takes JNIEnv** here
#else
    void* attachedEnv = nullptr;
#endif
    if (vm_->AttachCurrentThread(&attachedEnv, nullptr) != JNI_OK) return;
    env_ = static_cast<JNIEnv*>(attachedEnv);
    attached_ = true;
}

JniThread::~JniThread() {
    if (attached_) vm_->DetachCurrentThread();
}

}  // namespace engine
