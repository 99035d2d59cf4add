/*
 * Turns each host request into a call of a static Java method. Every request fetches the thread's
 * JNIEnv, looks up class and method, converts the text, makes the call, clears a thrown exception
 * and releases its local references. Failures are logged and go no further: the void requests do
 * nothing and actionRetString returns an empty string.
 */
#include "host/jni/JniHostBridge.h"

#include <memory>

#include "engine/Log.h"
#include "host/jni/JniString.h"

namespace {

// A static method of the host class with the class it belongs to; empty when
// either is missing (the pending Java exception is cleared).
struct HostMethod {
    jclass owner = nullptr;
    jmethodID method = nullptr;
    explicit operator bool() const { return method != nullptr; }
};

// The caller must release owner even when the result tests false, since the class may be found and
// the method not.
HostMethod findHostMethod(JNIEnv* env, const char* name, const char* signature) {
    HostMethod found;
    found.owner = env->FindClass(JniHostBridge::kHostClass);
    if (found.owner)
        found.method = env->GetStaticMethodID(found.owner, name, signature);
    if (!found.method) {
        // A failed look-up leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        engine::logError(engine::kLogTag, "%s: %s", "JniHostBridge",
                         (std::string("no host method ") + name).c_str());
    }
    return found;
}

// On a thread attached from native code, local references last until it detaches, so they are
// released by hand rather than left to pile up.
void releaseLocal(JNIEnv* env, jobject object) {
    if (object)
        env->DeleteLocalRef(object);
}

// A Java exception thrown by the host stops at the bridge.
void clearHostException(JNIEnv* env, const char* name) {
    if (!env->ExceptionCheck())
        return;
    env->ExceptionClear();
    engine::logError(engine::kLogTag, "%s: %s", "JniHostBridge",
                     (std::string("host method threw: ") + name).c_str());
}

}  // namespace

// A JNIEnv belongs to one thread, so it is asked for on each request and must not be stored in the
// bridge.
JNIEnv* JniHostBridge::environment() const {
    if (!vm_)
        return nullptr;
    void* env = nullptr;
    if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    JNIEnv* attached = nullptr;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
        engine::logError(engine::kLogTag, "%s: %s", "JniHostBridge",
                         "cannot attach the thread to the virtual machine");
        return nullptr;
    }
    return attached;
}

void JniHostBridge::actionVoid(int action, const std::string& text) {
    JNIEnv* env = environment();
    if (!env)
        return;
    // The signature means an int and a String in, nothing out; it has to match the Java method
    // exactly or the look-up fails.
    const HostMethod host = findHostMethod(env, "cpp_actionvoid", "(ILjava/lang/String;)V");
    if (host) {
        jstring argument = env->NewStringUTF(text.c_str());
        env->CallStaticVoidMethod(host.owner, host.method, static_cast<jint>(action), argument);
        clearHostException(env, "cpp_actionvoid");
        releaseLocal(env, argument);
    }
    releaseLocal(env, host.owner);
}

void JniHostBridge::actionVoidCallback(int action, int tag, const std::string& text) {
    JNIEnv* env = environment();
    if (!env)
        return;
    const HostMethod host =
        findHostMethod(env, "cpp_actionvoid_callback", "(IILjava/lang/String;)V");
    if (host) {
        jstring argument = env->NewStringUTF(text.c_str());
        env->CallStaticVoidMethod(host.owner, host.method, static_cast<jint>(action),
                                  static_cast<jint>(tag), argument);
        clearHostException(env, "cpp_actionvoid_callback");
        releaseLocal(env, argument);
    }
    releaseLocal(env, host.owner);
}

std::string JniHostBridge::actionRetString(int action, const std::string& text) {
    JNIEnv* env = environment();
    if (!env)
        return std::string();
    const HostMethod host =
        findHostMethod(env, "cpp_action_retstring", "(ILjava/lang/String;)Ljava/lang/String;");
    std::string answer;
    if (host) {
        jstring argument = env->NewStringUTF(text.c_str());
        auto result = static_cast<jstring>(env->CallStaticObjectMethod(
            host.owner, host.method, static_cast<jint>(action), argument));
        // Must come before stringFromJava, whose JNI calls may not run with an exception pending.
        // After a throw there is no result and the answer is empty.
        clearHostException(env, "cpp_action_retstring");
        answer = stringFromJava(env, result);
        releaseLocal(env, result);
        releaseLocal(env, argument);
    }
    releaseLocal(env, host.owner);
    return answer;
}

void installJniHostBridge(JavaVM* vm) {
    // Owns the bridge, because installHostBridge keeps only a plain pointer; a second call
    // destroys the earlier bridge.
    static std::unique_ptr<JniHostBridge> bridge;
    bridge = std::make_unique<JniHostBridge>(vm);
    installHostBridge(bridge.get());
}
