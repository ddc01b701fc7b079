/*
 * Runs one worker thread that turns wished-for paths into premultiplied pixels. prepare replaces
 * the queue, work decodes its front and take moves the result out; m_ guards the state they share,
 * but is let go while decoding. wake_ tells the worker of new paths, free room or a stop, and
 * done_ tells waiters that a decode has ended. held_ counts the pixel bytes of Ready entries and
 * must change whenever one comes or goes.
 */
#include "engine/resources/image_preparer.h"

#include <algorithm>

#include "engine/core/shortcuts.h"
#include "engine/resources/premultiply.h"

namespace reef {

namespace {
std::size_t bytesOf(const Image& img) { return img.argb.size() * sizeof(std::uint32_t); }
}  // namespace

ImagePreparer& ImagePreparer::get() {
    static ImagePreparer p;
    return p;
}

ImagePreparer::~ImagePreparer() { stopWorker(); }

// The lock is dropped before the join, as a worker in mid-decode needs it to store its result.
// stop_ is cleared afterwards so that a worker started later does not quit at once.
void ImagePreparer::stopWorker() {
    {
        std::lock_guard lock(m_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    std::lock_guard lock(m_);
    stop_ = false;
    entries_.clear();
    drawable_.clear();
    wanted_.clear();
    held_ = 0;
}

void ImagePreparer::setEnabled(bool on) {
    on = on && shortcutOn(Shortcut::ImagesAhead);
    if (on == enabled()) return;
    if (!on) {
        stopWorker();
        std::lock_guard lock(m_);
        enabled_ = false;
        return;
    }
    std::lock_guard lock(m_);
    enabled_ = true;
    worker_ = std::thread([this] { work(); });
}

bool ImagePreparer::enabled() const {
    std::lock_guard lock(m_);
    return enabled_;
}

void ImagePreparer::prepare(const std::vector<std::string>& paths) {
    {
        std::lock_guard lock(m_);
        if (!enabled_) return;
        wanted_ = std::unordered_set<std::string>(paths.begin(), paths.end());
        queue_.clear();
        std::erase_if(entries_, [&](auto& e) {
            // An entry being decoded stays even when unwanted, as the worker will look it up
            // again; a later wish without it frees it.
            if (wanted_.count(e.first) || e.second.state == State::Decoding) return false;
            held_ -= bytesOf(e.second.image);
            return true;
        });
        // entries_[p] adds a missing path as Queued; Ready and Failed ones that stayed wanted are
        // not queued again.
        for (const std::string& p : paths)
            if (!p.empty() && !drawable_.count(p) && entries_[p].state == State::Queued && std::find(queue_.begin(), queue_.end(), p) == queue_.end())
                queue_.push_back(p);
    }
    wake_.notify_one();
}

std::optional<Image> ImagePreparer::take(const std::string& path) {
    std::unique_lock lock(m_);
    auto it = entries_.find(path);
    if (it == entries_.end()) return std::nullopt;
    if (it->second.state == State::Queued) {
        // Not begun: the caller is as quick as the worker would be.
        std::erase(queue_, path);
        entries_.erase(it);
        return std::nullopt;
    }
    // The entry is looked up on every wake: inserts made while waiting may rehash the map, and
    // another take may have removed it.
    done_.wait(lock, [&] {
        it = entries_.find(path);
        return it == entries_.end() || it->second.state != State::Decoding;
    });
    if (it == entries_.end()) return std::nullopt;
    std::optional<Image> out;
    if (it->second.state == State::Ready) {
        held_ -= bytesOf(it->second.image);
        out = std::move(it->second.image);
    }
    entries_.erase(it);
    lock.unlock();
    wake_.notify_one();  // room again under the bound
    return out;
}

bool ImagePreparer::wanted(const std::string& path) const {
    std::lock_guard lock(m_);
    return wanted_.count(path) > 0;
}

void ImagePreparer::holding(const std::string& path, bool held) {
    std::lock_guard lock(m_);
    if (!enabled_) return;
    if (held) drawable_.insert(path);
    else drawable_.erase(path);
}

void ImagePreparer::waitIdle(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(m_);
    done_.wait_until(lock, until, [this] {
        const bool decoding = std::any_of(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return e.second.state == State::Decoding; });
        // A full store counts as idle even with paths queued, since the worker then waits for
        // room.
        return !decoding && (queue_.empty() || held_ >= kMaxHeldBytes);
    });
}

std::size_t ImagePreparer::heldBytes() const {
    std::lock_guard lock(m_);
    return held_;
}

void ImagePreparer::work() {
    std::unique_lock lock(m_);
    for (;;) {
        // The bound is tested before a decode, so the last image may pass it: with 23 MiB held an
        // 8 MiB image still starts, and ends at 31 MiB.
        wake_.wait(lock, [this] { return stop_ || (!queue_.empty() && held_ < kMaxHeldBytes); });
        if (stop_) return;
        const std::string path = queue_.front();
        queue_.pop_front();
        auto it = entries_.find(path);
        if (it == entries_.end()) continue;
        it->second.state = State::Decoding;
        lock.unlock();
        Image img;
        int w = 0, h = 0;
        std::string problem;
        ImageDecoder* dec = imageDecoder();
        const bool ok = dec && dec->read(path, w, h, &img, problem) && img.width > 0 && img.height > 0 &&
                        img.argb.size() >= std::size_t(img.width) * std::size_t(img.height);
        if (ok) {
            // Spare words past width x height are cut, so held_ counts the picture alone.
            img.argb.resize(std::size_t(img.width) * std::size_t(img.height));
            premultiplyAll(img.argb);
            img.premultiplied = true;
        }
        lock.lock();
        it = entries_.find(path);
        if (it != entries_.end()) {
            it->second.state = ok ? State::Ready : State::Failed;
            if (ok) {
                held_ += bytesOf(img);
                it->second.image = std::move(img);
            }
        }
        done_.notify_all();
    }
}

}  // namespace reef
