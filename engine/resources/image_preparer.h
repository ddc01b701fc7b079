#pragma once
// Decodes images on a worker thread before a frame draws them: a screen
// asks for the images it and the screen after it will show, and the
// drawing backend takes them, decoded and premultiplied, at their first
// drawing. Off until a backend that decodes for drawing turns it on, so
// runs that only count sizes never decode. What it holds is bounded
// (kMaxHeldBytes); paths past the bound are left to the backend.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/resources/image_decoder.h"

namespace reef {

class ImagePreparer {
public:
    static constexpr std::size_t kMaxHeldBytes = std::size_t(24) << 20;

    static ImagePreparer& get();
    ~ImagePreparer();

    // On: a worker decodes what is asked for (unless REEF_DISABLE names
    // images-ahead). Off: asks are ignored and what is held is freed.
    void setEnabled(bool on);
    bool enabled() const;
    // The files (resolved paths) wanted soon, most urgent first. Replaces
    // the last wish: what is held and no longer wanted is freed.
    void prepare(const std::vector<std::string>& paths);
    // The pixels of a path, premultiplied, when asked for: waits while the
    // worker decodes it; nothing when it was not asked for, failed, or has
    // not started (the caller decodes it then).
    std::optional<Image> take(const std::string& path);
    // The drawing backend holds a path's pixels (or let them go): held
    // paths are not decoded again when asked for.
    void holding(const std::string& path, bool held);
    // Whether the last wish named the path.
    bool wanted(const std::string& path) const;
    // Waits until the worker has nothing it can do or `until` passes.
    void waitIdle(std::chrono::steady_clock::time_point until);
    // Bytes of decoded pixels held, not yet taken.
    std::size_t heldBytes() const;

private:
    ImagePreparer() = default;
    void work();
    void stopWorker();

    enum class State { Queued, Decoding, Ready, Failed };
    struct Entry {
        State state = State::Queued;
        Image image;
    };
    mutable std::mutex m_;
    std::condition_variable wake_, done_;
    std::deque<std::string> queue_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_set<std::string> drawable_, wanted_;
    std::size_t held_ = 0;
    bool enabled_ = false, stop_ = false;
    std::thread worker_;
};

}  // namespace reef
