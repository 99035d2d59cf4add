// Writes settings for ever, as the game does, so a test can kill it anywhere.
// Usage: settings_writer FILE. Prints "ready" once the file is loaded, then the
// number of every write whose flush has returned, one a line, unbuffered.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "SettingsWriter.h"
#include "engine/UserDefault.h"

namespace {

bool report(const std::string& line) {
    const std::string text = line + "\n";
    return ::write(STDOUT_FILENO, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: settings_writer FILE\n");
        return 2;
    }
    engine::UserDefault store(argv[1]);
    if (!report("ready"))
        return 1;
    for (int n = store.getIntegerForKey("last", 0) + 1;; ++n) {
        store.setIntegerForKey(settingswriter::slotKey(n), n);
        store.setStringForKey("note", settingswriter::noteFor(n));
        store.setIntegerForKey("last", n);
        if (!store.flush() || !report(std::to_string(n)))
            return 1;
    }
}
