#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace desktop {

// Only web pages and mail addresses leave the game: http, https or mailto, in
// printable ASCII without spaces, so nothing else can reach the desktop's handler.
bool isOpenableLink(const std::string& link);

// The desktop's handler for a link: {"xdg-open", link}.
std::vector<std::string> openLinkCommand(const std::string& link);

// A mail draft in the desktop's mail program. An address that does not look like
// one, or an attachment that is not an absolute path, is left out.
std::vector<std::string> mailDraftCommand(const std::string& to, const std::string& subject,
                                          const std::string& body, const std::string& attachment);

// Starts the desktop's programs for requests that passed the parents' gate, with
// an argument vector and never a shell. Each launch is logged and traced as
// {"ev":"launch","command":...}; a launcher that only records starts nothing.
class DesktopLauncher {
  public:
    explicit DesktopLauncher(bool startsPrograms) : startsPrograms_(startsPrograms) {}
    virtual ~DesktopLauncher();
    DesktopLauncher(const DesktopLauncher&) = delete;
    DesktopLauncher& operator=(const DesktopLauncher&) = delete;

    // False with a log line when the program could not be started.
    virtual bool launch(const std::vector<std::string>& command);

  private:
    // Children that have ended are collected, so none lingers as a zombie.
    void reapChildren();

    bool startsPrograms_;
    std::vector<pid_t> children_;
};

}  // namespace desktop
