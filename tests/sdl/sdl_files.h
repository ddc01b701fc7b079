#pragma once
// Files the SDL tests make and read: a temporary folder, PNG pictures,
// WAV tones.
#include <cstdint>
#include <functional>
#include <string>

#include <SDL.h>

#include "engine/core/math.h"

namespace sdltest {

// A fresh folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A PNG of w x h whose pixel (x, y) (origin top left) is colour(x, y).
void writePng(const std::string& path, int w, int h, const std::function<reef::Color4B(int x, int y)>& colour);
// A mono 16-bit WAV tone; amplitude in 16-bit steps (32767 is full scale).
void writeWav(const std::string& path, double seconds, double hz = 440, int amplitude = 8000);
void writeText(const std::string& path, const std::string& text);

// A saved picture, read back.
class Picture {
public:
    explicit Picture(const std::string& path);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    reef::Color4B at(int x, int y) const;
    // Pixels inside [x0, x1) x [y0, y1) for which pred holds.
    int count(int x0, int y0, int x1, int y1, const std::function<bool(reef::Color4B)>& pred) const;

private:
    SDL_Surface* surface_ = nullptr;
};

// Colours within `tolerance` in every channel (alpha ignored).
bool near(reef::Color4B a, reef::Color4B b, int tolerance = 3);
// `top` drawn over `under` with the given opacity.
reef::Color4B over(reef::Color4B top, std::uint8_t opacity, reef::Color4B under);
std::string str(reef::Color4B c);

// SDL's disk audio driver unless the caller chose one.
void useDiskAudio();

}  // namespace sdltest
