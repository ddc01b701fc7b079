#pragma once
// A few threads that paint bands of one frame at once: run(n, job) calls
// job(0) on the caller and job(1) .. job(n - 1) on the workers, and returns
// when all are done.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace reef {

class BandPool {
public:
    explicit BandPool(int workers);
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    int workers() const { return int(threads_.size()); }
    // n is at most workers() + 1.
    void run(int n, const std::function<void(int)>& job);

private:
    void work(int index);

    std::mutex m_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    std::uint64_t round_ = 0;
    int wanted_ = 0, left_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace reef
