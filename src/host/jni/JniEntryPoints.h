#pragma once

#include <jni.h>

// What the host application's Java side calls; the names are fixed by the host
// class "zy/utils/ZyUtils".
extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
// Safe from any thread: hands the callback to the main thread's next frame.
JNIEXPORT void JNICALL Java_zy_utils_ZyUtils_cppcallback(JNIEnv* env, jclass owner, jint tag,
                                                         jstring text, jint action);
// Always "".
JNIEXPORT jstring JNICALL Java_zy_utils_ZyUtils_javaActionRetString(JNIEnv* env, jclass owner,
                                                                    jint action);
}
