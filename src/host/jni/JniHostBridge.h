#pragma once

#include <jni.h>

#include <string>

#include "host/HostBridge.h"

// The host reached through the static methods of the Java class "zy/utils/ZyUtils".
class JniHostBridge : public HostBridge {
  public:
    static constexpr const char* kHostClass = "zy/utils/ZyUtils";

    // The virtual machine is not owned and must outlive the bridge.
    explicit JniHostBridge(JavaVM* vm) : vm_(vm) {}

    void actionVoid(int action, const std::string& text) override;
    void actionVoidCallback(int action, int tag, const std::string& text) override;
    std::string actionRetString(int action, const std::string& text) override;

  private:
    // The calling thread's environment, attaching the thread when it is new to the VM.
    JNIEnv* environment() const;

    JavaVM* vm_;
};

// Installs a bridge to this virtual machine as the game's host.
void installJniHostBridge(JavaVM* vm);
