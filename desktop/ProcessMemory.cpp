/*
 * Takes the second number of /proc/self/statm, the resident pages, and converts it to kilobytes.
 */
#include "ProcessMemory.h"

#include <unistd.h>

#include <fstream>

namespace desktop {

std::optional<long> residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long totalPages = 0;
    long residentPages = 0;
    if (!(statm >> totalPages >> residentPages))
        return std::nullopt;
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pageSize <= 0)
        return std::nullopt;
    // With 4096-byte pages, 300 pages give 300 * 4 = 1200.
    return residentPages * (pageSize / 1024);
}

}  // namespace desktop
