#pragma once

#include <jni.h>

#include <string>

// A copy of a Java string; "" for null.
std::string stringFromJava(JNIEnv* env, jstring text);
