/*
 * Hands out indexes through one shared atomic counter, so a thread that finishes a short job
 * simply takes the next one; the calling thread works too, and joining the rest makes the call
 * block until all are done.
 */
#include "sound/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace content::sound {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
    // hardware_concurrency may return 0 when unknown, hence the floor of 1.
    const std::size_t threads =
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            job(index);
    };
    std::vector<std::thread> pool;
    for (std::size_t i = 1; i < threads; ++i)
        pool.emplace_back(work);
    work();
    for (std::thread& thread : pool)
        thread.join();
}

}  // namespace content::sound
