/*
 * Builds the argument vectors for the desktop's link and mail programs and starts them as child
 * processes. Checking and starting are separate steps: launch refuses only an empty command, so a
 * caller must put a link through isOpenableLink first. A launcher remembers the children it
 * started and collects the ended ones without waiting, before the next start and when it is
 * destroyed.
 */
#include "DesktopLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "engine/Trace.h"

extern char** environ;

namespace desktop {

namespace {

constexpr const char* kTag = "snowpaw";

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool isPlainAscii(const std::string& text) {
    // Bytes of UTF-8 text fail whether char is signed (negative, so below the space) or unsigned
    // (above 127). An empty text passes.
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
}

bool isMailAddress(const std::string& address) {
    const std::size_t at = address.find('@');
    // Exactly one "@" with something on both sides: "a@b" goes on, while "@b", "a@" and "a@b@c"
    // are refused.
    if (at == 0 || at == std::string::npos || at + 1 >= address.size() ||
        address.find('@', at + 1) != std::string::npos)
        return false;
    return std::all_of(address.begin(), address.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::strchr("@._+-", c) != nullptr;
    });
}

std::string joined(const std::vector<std::string>& command) {
    std::string text;
    for (const std::string& word : command)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

}  // namespace

bool isOpenableLink(const std::string& link) {
    if (!isPlainAscii(link))
        return false;
    for (const char* scheme : {"http://", "https://"}) {
        // The scheme alone is not enough, and it must be in lower case.
        if (startsWith(link, scheme) && link.size() > std::strlen(scheme))
            return true;
    }
    return startsWith(link, "mailto:") && link.size() > 7;
}

std::vector<std::string> openLinkCommand(const std::string& link) {
    return {"xdg-open", link};
}

std::vector<std::string> mailDraftCommand(const std::string& to, const std::string& subject,
                                          const std::string& body, const std::string& attachment) {
    std::vector<std::string> command = {"xdg-email", "--utf8", "--subject",
                                        subject,     "--body", body};
    if (!attachment.empty() && attachment.front() == '/') {
        command.push_back("--attach");
        command.push_back(attachment);
    }
    if (isMailAddress(to))
        command.push_back(to);
    return command;
}

DesktopLauncher::~DesktopLauncher() {
    reapChildren();
}

bool DesktopLauncher::launch(const std::vector<std::string>& command) {
    if (command.empty())
        return false;
    // Traced before the check below, so a launcher that only records leaves the same line as one
    // that starts programs.
    engine::Trace::emit("launch", {{"command", joined(command)}});
    engine::log(engine::LogLevel::Info, kTag, "open with %s", command.front().c_str());
    if (!startsPrograms_)
        return true;
    reapChildren();
    std::vector<char*> argv;
    // The pointers borrow from command, which must stay unchanged until the spawn returns.
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // Searches PATH for the program and returns the error number instead of setting errno.
    const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        engine::logError(kTag, "%s: %s cannot be started: %s", "DesktopLauncher::launch", argv[0],
                         std::strerror(error));
        return false;
    }
    children_.push_back(child);
    return true;
}

// With WNOHANG, waitpid gives 0 while a child still runs. Its id (just collected) and -1 (nothing
// left to wait for) both drop the entry.
void DesktopLauncher::reapChildren() {
    children_.erase(
        std::remove_if(children_.begin(), children_.end(),
                       [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; }),
        children_.end());
}

}  // namespace desktop
