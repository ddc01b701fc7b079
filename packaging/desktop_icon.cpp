// desktop_icon: scales the pack's icon to a size the desktop's icon themes
// list (they look for icons only in folders of set sizes).
//   desktop_icon IN.png OUT.png SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int size = argc == 4 ? std::atoi(argv[3]) : 0;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: desktop_icon IN.png OUT.png SIZE (16 to 1024)\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "desktop_icon: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* in = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    int status = 1;
    if (in && out && in->w > 0 && in->h > 0) {
        // Kept in proportion and centred; the rest stays transparent.
        SDL_FillRect(out, nullptr, 0);
        const double scale = std::min(double(size) / in->w, double(size) / in->h);
        SDL_Rect to{0, 0, std::max(1, int(in->w * scale + 0.5)), std::max(1, int(in->h * scale + 0.5))};
        to.x = (size - to.w) / 2;
        to.y = (size - to.h) / 2;
        if (SDL_SoftStretchLinear(in, nullptr, out, &to) == 0 && IMG_SavePNG(out, argv[2]) == 0) status = 0;
        else std::fprintf(stderr, "desktop_icon: cannot write %s: %s\n", argv[2], SDL_GetError());
    }
    SDL_FreeSurface(in);
    SDL_FreeSurface(out);
    return status;
}
