/*
 * Hands one job at a time to sleeping threads: run publishes it under the mutex and raises round_,
 * work sees the new round, and the last worker to finish wakes the caller. Calls to run must not
 * overlap, as they share the job and its counters.
 */
#include "engine/backends/software/band_pool.h"

namespace reef {

BandPool::BandPool(int workers) {
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this, i] { work(i + 1); });
}

BandPool::~BandPool() {
    {
        std::lock_guard lock(m_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void BandPool::run(int n, const std::function<void(int)>& job) {
    if (n > workers() + 1) n = workers() + 1;
    if (n > 1) {
        std::lock_guard lock(m_);
        job_ = &job;
        wanted_ = n;
        left_ = n - 1;
        ++round_;
    }
    if (n > 1) wake_.notify_all();
    job(0);
    if (n <= 1) return;
    std::unique_lock lock(m_);
    done_.wait(lock, [this] { return left_ == 0; });
    job_ = nullptr;
}

void BandPool::work(int index) {
    std::uint64_t seen = 0;
    std::unique_lock lock(m_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || round_ != seen; });
        if (stop_) return;
        seen = round_;
        // With n = 3 and four workers, indices 3 and 4 go back to waiting, and left_ starts at 2.
        if (index >= wanted_) continue;
        const std::function<void(int)>* job = job_;
        lock.unlock();
        (*job)(index);
        lock.lock();
        if (--left_ == 0) done_.notify_one();
    }
}

}  // namespace reef
