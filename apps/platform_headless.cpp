// The headless program's backend: no platform library. Image sizes come
// from file headers and text from fixed metrics, so label boxes differ from
// the desktop program's; it draws no pictures and opens no window.
#include <cstdio>

#include "apps/frontends.h"
#include "apps/platform.h"
#include "engine/backends/headless/headless_services.h"

void installPlatform() { reef::installHeadlessServices(); }

std::unique_ptr<reef::Renderer> makePictureRenderer(int, int) { return nullptr; }
std::unique_ptr<reef::Renderer> makeWindowLikeRenderer(int, int) { return nullptr; }

int checkDisplay() {
    std::fprintf(stderr, "lagoonetta-headless opens no window\n");
    return 1;
}

int runWindowed(Session& s) {
    std::fprintf(stderr, "lagoonetta-headless: this program opens no window; running headless\n");
    return runHeadless(s);
}
