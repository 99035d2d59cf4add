#pragma once

#include <string>

// The host application as the game reaches it: three kinds of request, each a
// numbered action with a text. Requests leave from the main thread.
class HostBridge {
  public:
    virtual ~HostBridge() = default;

    virtual void actionVoid(int action, const std::string& text) = 0;
    // The host answers later through hostCallback, with this tag.
    virtual void actionVoidCallback(int action, int tag, const std::string& text) = 0;
    // "" when the host has no answer.
    virtual std::string actionRetString(int action, const std::string& text) = 0;
};

// The installed host, not owned; null until one is installed.
void installHostBridge(HostBridge* bridge);
HostBridge* installedHostBridge();

// Send a request to the installed host, leaving a "host" trace event. Without a
// host the request goes nowhere and the answer is "".
void sendHostAction(int action, const std::string& text);
void sendHostActionWithCallback(int action, int tag, const std::string& text);
std::string askHost(int action, const std::string& text);
