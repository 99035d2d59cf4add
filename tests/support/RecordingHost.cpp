/*
 * Takes the place of the game's host: each request is appended to one list, which the queries then
 * read in order.
 */
#include "RecordingHost.h"

namespace testsupport {

RecordingHost::RecordingHost() {
    installHostBridge(this);
}

RecordingHost::~RecordingHost() {
    // Another host may have been installed since, and that one must stay.
    if (installedHostBridge() == this)
        installHostBridge(nullptr);
}

void RecordingHost::actionVoid(int action, const std::string& text) {
    requests_.push_back({HostRequestRecord::Kind::Void, action, text});
}

void RecordingHost::actionVoidCallback(int action, int tag, const std::string& text) {
    // Only the request and its tag are kept; no callback is made from here.
    requests_.push_back({HostRequestRecord::Kind::Callback, action, text, tag});
}

std::string RecordingHost::actionRetString(int action, const std::string& text) {
    requests_.push_back({HostRequestRecord::Kind::RetString, action, text});
    // Looking up with find keeps a missing answer from being added to the map as an empty entry.
    auto found = answers_.find(action);
    return found == answers_.end() ? std::string() : found->second;
}

std::vector<int> RecordingHost::actions() const {
    std::vector<int> actions;
    for (const HostRequestRecord& request : requests_)
        actions.push_back(request.action);
    return actions;
}

std::vector<std::string> RecordingHost::textsFor(int action) const {
    std::vector<std::string> texts;
    for (const HostRequestRecord& request : requests_) {
        if (request.action == action)
            texts.push_back(request.text);
    }
    return texts;
}

}  // namespace testsupport
