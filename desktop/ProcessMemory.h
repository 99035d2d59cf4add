#pragma once

#include <cstdint>

namespace desktop {

// The process's resident memory now and at its highest, in bytes; 0 where the
// system does not tell.
std::int64_t residentBytes();
std::int64_t peakResidentBytes();

}  // namespace desktop
