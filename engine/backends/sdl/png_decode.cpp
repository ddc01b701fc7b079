/*
 * Decodes a PNG held in memory into packed 32-bit pixels, or reports just its size. Each decodePng
 * call keeps a Source on its stack that libpng hands back to the callbacks: reads move its cursor
 * along, and an error leaves its text there before jumping back into decodePng. Once the jump is
 * set, problems found here are raised through png_error too, so they share one cleanup path. The
 * caller's size and pixels are written only on success.
 */
#include "engine/backends/sdl/png_decode.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

#include "engine/platform/interrupt.h"
#include "engine/platform/log.h"
#include "engine/resources/image_header.h"

namespace reef {

namespace {
struct Source {
    std::string_view data;
    std::size_t at = 0;
    const std::string* name = nullptr;
    std::string error;
};

void readBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<Source*>(png_get_io_ptr(png));
    // `at` never passes the size, so the subtraction cannot wrap. With 10 bytes, `at` 8 and `n` 4,
    // 2 < 4 ends the decode.
    if (src->data.size() - src->at < n) png_error(png, "file cut short");
    std::memcpy(out, src->data.data() + src->at, n);
    src->at += n;
}

void onError(png_structp png, png_const_charp text) {
    static_cast<Source*>(png_get_error_ptr(png))->error = text;
    // libpng requires that its error handler does not return.
    png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp text) {
    log::printf("engine", "image %s: %s", static_cast<Source*>(png_get_error_ptr(png))->name->c_str(), text);
}

// Rows between two looks at a stop request.
constexpr png_uint_32 kRowsPerStep = 64;
}  // namespace

bool decodePng(std::string_view file, const std::string& name, int& width, int& height, Image* pixels,
               std::string& problem) {
    Source src{file, 0, &name, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        problem = "out of memory";
        return false;
    }
    // Outside the jump: what must be freed however it ends.
    std::vector<png_bytep> rows;
    Image out;
    volatile bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &src, readBytes);
        // A larger picture fails in png_read_info, before any memory is sized from its header.
        png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
        png_read_info(png, info);
        const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
        if (!pixels) {
            width = int(w);
            height = int(h);
            png_destroy_read_struct(&png, &info, nullptr);
            return true;
        }
        // Every kind as 8-bit BGRA bytes: 0xAARRGGBB words in memory.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        // Only pixels without alpha get this byte, so they come out opaque and every pixel takes
        // four bytes.
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        // Each row pointer has room for exactly w * 4 bytes; a longer row would run into the next
        // one or past the end.
        if (png_get_rowbytes(png, info) != std::size_t(w) * 4) png_error(png, "unexpected row layout");
        out.width = int(w);
        out.height = int(h);
        // The failure is carried out in a flag because a longjmp from inside the handler would
        // skip the end of the exception.
        bool room = true;
        try {
            out.argb.resize(std::size_t(w) * h);
            rows.resize(h);
        } catch (const std::bad_alloc&) {
            room = false;
        }
        if (!room) png_error(png, "out of memory");
        for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(out.argb.data() + std::size_t(y) * w);
        // An interlaced PNG takes 7 passes over the same rows, each filling in more pixels; any
        // other takes 1.
        for (int pass = 0; pass < passes; ++pass)
            for (png_uint_32 y = 0; y < h; y += kRowsPerStep) {
                if (interruptRequested()) png_error(png, "stopped");
                // For 150 rows the steps start at 0, 64 and 128, and the last reads 22.
                png_read_rows(png, rows.data() + y, nullptr, std::min(kRowsPerStep, h - y));
            }
        // No png_read_end: what follows the rows is never inflated.
        ok = true;
    } else {
        problem = src.error.empty() ? "damaged PNG" : src.error;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return false;
    width = out.width;
    height = out.height;
    *pixels = std::move(out);
    return true;
}

}  // namespace reef
