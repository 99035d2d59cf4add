/*
 * Passes the game's requests to whichever host object is installed, through one plain global
 * pointer that the three send functions share.
 */
#include "host/HostBridge.h"

#include "engine/Trace.h"

namespace {

HostBridge* g_bridge = nullptr;

// Called ahead of the null test in each sender, so a request made without a host is traced too.
void traceRequest(int action, const std::string& text) {
    engine::Trace::emit("host", {{"action", action}, {"text", text}});
}

}  // namespace

void installHostBridge(HostBridge* bridge) {
    g_bridge = bridge;
}

HostBridge* installedHostBridge() {
    return g_bridge;
}

void sendHostAction(int action, const std::string& text) {
    traceRequest(action, text);
    if (g_bridge)
        g_bridge->actionVoid(action, text);
}

void sendHostActionWithCallback(int action, int tag, const std::string& text) {
    traceRequest(action, text);
    if (g_bridge)
        g_bridge->actionVoidCallback(action, tag, text);
}

std::string askHost(int action, const std::string& text) {
    traceRequest(action, text);
    return g_bridge ? g_bridge->actionRetString(action, text) : std::string();
}
