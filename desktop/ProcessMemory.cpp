#include "ProcessMemory.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace desktop {

std::int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    if (!(statm >> totalPages >> residentPages))
        return 0;
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::int64_t peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == "VmHWM:") {
            std::int64_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

}  // namespace desktop
