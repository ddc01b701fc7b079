#pragma once
// Libraries that print their warnings straight to standard error (the MP3
// decoder does) are heard through the game's log instead: standard error
// is caught while one of their calls runs, then each line it got is logged.
#include <string>

namespace reef {

class StderrCapture {
public:
    // `about` opens each logged line ("sound play button.mp3").
    explicit StderrCapture(std::string about);
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

private:
    std::string about_;
    int saved_ = -1;
    int file_ = -1;
};

}  // namespace reef
