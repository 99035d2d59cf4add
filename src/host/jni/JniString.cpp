/*
 * Copies a Java string's modified UTF-8 characters, then returns the borrowed buffer to the VM.
 */
#include "host/jni/JniString.h"

std::string stringFromJava(JNIEnv* env, jstring text) {
    if (!text)
        return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars)
        return std::string();
    std::string copy(chars);
    env->ReleaseStringUTFChars(text, chars);
    return copy;
}
