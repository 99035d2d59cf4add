#include "QuitGuard.h"

#include <memory>

#include "HostOverlay.h"
#include "LeaveQuestion.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Trace.h"

namespace desktop {

void QuitGuard::gameAsksToQuit() {
    if (kiosk_) {
        engine::Trace::emit("kiosk", {{"ignored", "quit-request"}});
        engine::log(engine::LogLevel::Info, "snowpaw", "%s", "kiosk: the game's quit is ignored");
        return;
    }
    // A second request while the question is up changes nothing.
    overlay_.open(std::make_unique<LeaveQuestion>([] { engine::Director::getInstance().end(); }));
}

}  // namespace desktop
