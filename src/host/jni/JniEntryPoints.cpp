#include "host/jni/JniEntryPoints.h"

#include "host/HostCallback.h"
#include "host/jni/JniHostBridge.h"
#include "host/jni/JniString.h"

// The host loads the game's library: from then on requests go to its Java side.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    installJniHostBridge(vm);
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL Java_zy_utils_ZyUtils_cppcallback(JNIEnv* env, jclass, jint tag,
                                                                    jstring text, jint action) {
    hostCallback(tag, stringFromJava(env, text), action);
}

extern "C" JNIEXPORT jstring JNICALL Java_zy_utils_ZyUtils_javaActionRetString(JNIEnv* env, jclass,
                                                                               jint) {
    return env->NewStringUTF("");
}
