/*
 * Makes the inputs the SDL tests need and reads pictures back for checking. Pictures are written
 * and read in the RGBA32 layout, so a colour given to writePng is what Picture::at finds after
 * loading. A folder or PNG that cannot be made throws, while a picture that cannot be loaded only
 * leaves the Picture empty. useDiskAudio just sets environment variables, so it must run before
 * audio is opened.
 */
#include "tests/sdl/sdl_files.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace sdltest {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "reef-sdl-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    path_ = buf.data();
}

TempDir::~TempDir() {
    // With an error_code, a file system error does not throw; an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void writePng(const std::string& path, int w, int h, const std::function<reef::Color4B(int, int)>& colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(SDL_GetError());
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < w; ++x) {
            const reef::Color4B c = colour(x, y);
            row[4 * x + 0] = c.r;
            row[4 * x + 1] = c.g;
            row[4 * x + 2] = c.b;
            row[4 * x + 3] = c.a;
        }
    }
    const int rc = IMG_SavePNG(s, path.c_str());
    // Freed before the check, so the throw does not leak the surface.
    SDL_FreeSurface(s);
    if (rc != 0) throw std::runtime_error("cannot write " + path);
}

namespace {
void put16(std::ofstream& o, unsigned v) { o.put(char(v & 0xff)).put(char((v >> 8) & 0xff)); }
void put32(std::ofstream& o, unsigned v) {
    put16(o, v & 0xffff);
    put16(o, v >> 16);
}
}  // namespace

void writeWav(const std::string& path, double seconds, double hz, int amplitude) {
    const unsigned rate = 22050;
    const auto samples = unsigned(seconds * rate);
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    // Counts everything after the first 8 bytes: 0.05 s gives 1102 samples, 2204 data bytes and
    // 2240 here.
    put32(o, 36 + samples * 2);
    o.write("WAVEfmt ", 8);
    put32(o, 16);
    put16(o, 1);  // PCM
    put16(o, 1);  // mono
    put32(o, rate);
    put32(o, rate * 2);
    put16(o, 2);
    put16(o, 16);
    o.write("data", 4);
    put32(o, samples * 2);
    // Negative samples wrap to unsigned and keep their low 16 bits, so -1 is stored as 0xffff;
    // values over 32767 would turn negative.
    for (unsigned i = 0; i < samples; ++i)
        put16(o, unsigned(std::lround(amplitude * std::sin(2 * 3.14159265358979 * hz * i / rate))) & 0xffff);
}

void writeText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

Picture::Picture(const std::string& path) {
    if (SDL_Surface* raw = IMG_Load(path.c_str())) {
        surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
    }
}

Picture::~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
}

reef::Color4B Picture::at(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

int Picture::count(int x0, int y0, int x1, int y1, const std::function<bool(reef::Color4B)>& pred) const {
    int n = 0;
    // Clamping keeps pixels outside the picture out of the count, though at() would answer for
    // them with transparent black.
    for (int y = std::max(0, y0); y < std::min(y1, height()); ++y)
        for (int x = std::max(0, x0); x < std::min(x1, width()); ++x)
            if (pred(at(x, y))) ++n;
    return n;
}

bool near(reef::Color4B a, reef::Color4B b, int t) {
    return std::abs(a.r - b.r) <= t && std::abs(a.g - b.g) <= t && std::abs(a.b - b.b) <= t;
}

reef::Color4B over(reef::Color4B top, std::uint8_t opacity, reef::Color4B under) {
    // At opacity 128, a channel of 255 over 0 gives 128; the alpha of both inputs is ignored.
    const double a = opacity / 255.0;
    auto mix = [a](int t, int u) { return std::uint8_t(std::lround(t * a + u * (1 - a))); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 255};
}

std::string str(reef::Color4B c) {
    char b[48];
    std::snprintf(b, sizeof b, "(%d, %d, %d)", c.r, c.g, c.b);
    return b;
}

void useDiskAudio() {
    // The last argument 0 keeps a value that is already set. /dev/null drops the sound, and a
    // delay of 0 lets the driver run without waiting.
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);
    setenv("SDL_DISKAUDIODELAY", "0", 0);
}

}  // namespace sdltest
