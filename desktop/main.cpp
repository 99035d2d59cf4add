/*
 * Turns the command line into options and hands them to the desktop runner, whose return value
 * becomes the exit status. Rejected options and help requests print the usage text and leave
 * before a game object exists.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "DesktopRun.h"
#include "GameApp.h"
#include "Options.h"

int main(int argc, char** argv) {
    const desktop::OptionsResult parsed =
        desktop::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        std::fprintf(stderr, "snowpaw: %s\n%s", parsed.error.c_str(), desktop::usageText().c_str());
        return desktop::kExitBadInput;
    }
    if (parsed.options.helpRequested) {
        std::fputs(desktop::usageText().c_str(), stdout);
        return desktop::kExitClean;
    }
    desktop::GameApp app;
    return desktop::runDesktop(parsed.options, app);
}
