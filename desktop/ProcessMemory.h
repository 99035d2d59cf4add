#pragma once

#include <optional>

namespace desktop {

// The resident set of this process in kilobytes, read from /proc; nullopt
// where the system does not tell.
std::optional<long> residentKilobytes();

}  // namespace desktop
