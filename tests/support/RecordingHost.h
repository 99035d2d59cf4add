#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/HostBridge.h"

namespace testsupport {

// One request the game sent to the host.
struct HostRequestRecord {
    enum class Kind { Void, Callback, RetString };

    Kind kind;
    int action;
    std::string text;
    int tag = 0;  // Callback requests only
};

// A host that keeps every request and answers from a script; installed as the
// game's host while it lives.
class RecordingHost : public HostBridge {
  public:
    RecordingHost();
    ~RecordingHost() override;
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    void actionVoid(int action, const std::string& text) override;
    void actionVoidCallback(int action, int tag, const std::string& text) override;
    // The scripted answer for the action, "" without one.
    std::string actionRetString(int action, const std::string& text) override;

    void setAnswer(int action, const std::string& answer) { answers_[action] = answer; }

    const std::vector<HostRequestRecord>& requests() const { return requests_; }
    // The actions in the order they were asked for.
    std::vector<int> actions() const;
    // The texts sent with one action, in order.
    std::vector<std::string> textsFor(int action) const;
    void clear() { requests_.clear(); }

  private:
    std::vector<HostRequestRecord> requests_;
    std::map<int, std::string> answers_;
};

}  // namespace testsupport
