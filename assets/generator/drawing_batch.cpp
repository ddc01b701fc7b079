/*
 * Renders a list of drawings by letting several threads, the caller's among them, take jobs from
 * one shared counter until it passes the end. Rendering itself runs without the mutex; a thread
 * takes it afterwards to print the outcome, record the stamp and raise the matching count. A job
 * that throws a std::exception counts as failed and the rest go on.
 */
#include "drawing_batch.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <iostream>
#include <mutex>
#include <thread>

namespace lagoonetta::assets {
namespace {

int usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity, not the machine's count: `taskset -c 0,1` means two.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

BatchResult renderDrawings(const std::vector<DrawingJob>& jobs, const SvgRasteriser& rasteriser, Stamps& stamps,
                           int total) {
    BatchResult result;
    std::atomic<std::size_t> next{0};
    std::mutex lock;  // the stamps, the counts and the output lines
    auto work = [&] {
        // The atomic increment hands each index to one thread, so no job runs twice.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const DrawingJob& job = jobs[i];
            try {
                rasteriser.render(*job.entry, job.svg, job.target);
                std::lock_guard<std::mutex> hold(lock);
                std::cout << '[' << job.number << '/' << total << "] drawing: " << job.entry->name << '\n';
                stamps.record(*job.entry, job.source);
                ++result.made;
            } catch (const std::exception& why) {
                std::lock_guard<std::mutex> hold(lock);
                std::cerr << "asset_pack: cannot draw \"" << job.entry->name << "\" from " << job.svg.string() << ": "
                          << why.what() << '\n';
                ++result.failed;
            }
        }
    };
    const int threads = std::min<int>(usableCores(), static_cast<int>(jobs.size()));
    std::vector<std::thread> pool;
    // Starts at 1 because the caller works too: 3 jobs on 8 cores give two pool threads plus this
    // one.
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    std::cout.flush();
    return result;
}

}  // namespace lagoonetta::assets
