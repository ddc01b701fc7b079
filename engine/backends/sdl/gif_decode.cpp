/*
 * Reads the first frame of a GIF held in memory through giflib, giving its size and, if asked, its
 * pixels as 32-bit ARGB. decodeGif() goes through the records in file order, noting the
 * transparent colour on the way, until it meets an image, which it checks against the limits and
 * decodes row by row. On failure it returns false with the reason in problem and leaves the
 * caller's image untouched.
 */
#include "engine/backends/sdl/gif_decode.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "engine/platform/interrupt.h"
#include "engine/resources/image_header.h"

namespace reef {

namespace {
struct Source {
    std::string_view data;
    std::size_t at = 0;
};

// The callback through which giflib reads. Near the end it hands over fewer bytes than asked, down
// to 0, so a cut file shows as a read error. As src->at never passes the size, the subtraction
// cannot wrap.
int readBytes(GifFileType* gif, GifByteType* out, int n) {
    auto* src = static_cast<Source*>(gif->UserData);
    const std::size_t take = std::min(std::size_t(n), src->data.size() - src->at);
    std::memcpy(out, src->data.data() + src->at, take);
    src->at += take;
    return int(take);
}

// Closes the decoder on each way out of decodeGif(), early returns included.
struct Closer {
    void operator()(GifFileType* g) const { DGifCloseFile(g, nullptr); }
};

// Rows in the order an interlaced frame stores them.
int storedRow(int i, int height, bool interlaced) {
    if (!interlaced) return i;
    static constexpr int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        // Rows this pass holds, rounded up, or 0 when the frame ends before its first row. A
        // height of 10 gives 2, 1, 2 and 5 rows; stored row 3 skips the first 2 and then 1, and is
        // row 2 of the picture.
        const int rows = height > kStart[pass] ? (height - kStart[pass] + kStep[pass] - 1) / kStep[pass] : 0;
        if (i < rows) return kStart[pass] + i * kStep[pass];
        i -= rows;
    }
    return 0;
}

// Returns false so that a caller can report and leave in one statement. The library has no text
// for some codes, hence the null test.
bool fail(std::string& problem, const char* what, int error) {
    const char* why = GifErrorString(error);
    problem = std::string(what) + (why ? std::string(" (") + why + ")" : std::string());
    return false;
}
}  // namespace

bool decodeGif(std::string_view file, int& width, int& height, Image* pixels, std::string& problem) {
    Source src{file};
    int error = 0;
    std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&src, readBytes, &error));
    if (!gif) return fail(problem, "damaged GIF", error);
    // No colour index is negative, so -1 means that nothing is transparent.
    int transparent = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK) return fail(problem, "damaged GIF", gif->Error);
        if (record == TERMINATE_RECORD_TYPE) {
            problem = "GIF without a frame";
            return false;
        }
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif.get(), &code, &ext) != GIF_OK) return fail(problem, "damaged GIF", gif->Error);
            // The graphic control block names the frame's transparent colour.
            if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) transparent = (ext[1] & 1) ? ext[4] : -1;
            // The remaining blocks of the extension have to be read up to the null that ends them
            // before the next record can be.
            while (ext)
                if (DGifGetExtensionNext(gif.get(), &ext) != GIF_OK) return fail(problem, "damaged GIF", gif->Error);
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif.get()) != GIF_OK) return fail(problem, "damaged GIF", gif->Error);
        const GifImageDesc& d = gif->Image;
        // Comes before any memory is asked for; the product is taken in 64 bits so that it cannot
        // overflow.
        if (d.Width <= 0 || d.Height <= 0 || d.Width > kMaxImageSide || d.Height > kMaxImageSide ||
            std::int64_t(d.Width) * d.Height > kMaxImagePixels) {
            problem = "GIF frame over the image limits";
            return false;
        }
        width = d.Width;
        height = d.Height;
        // A caller that wants only the size stops here, so damage in the pixel data is not
        // noticed.
        if (!pixels) return true;
        // The frame's own colours win over the shared ones. With neither, map is null and the
        // whole frame comes out transparent.
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        Image out;
        std::vector<GifPixelType> row;
        try {
            out.argb.resize(std::size_t(width) * std::size_t(height));
            row.resize(std::size_t(width));
        } catch (const std::bad_alloc&) {
            problem = "out of memory";
            return false;
        }
        out.width = width;
        out.height = height;
        for (int i = 0; i < height; ++i) {
            if (i % 64 == 0 && interruptRequested()) {
                problem = "stopped";
                return false;
            }
            if (DGifGetLine(gif.get(), row.data(), width) != GIF_OK) return fail(problem, "damaged GIF", gif->Error);
            // Rows arrive in stored order, so each is written to its place in the picture.
            std::uint32_t* to = out.argb.data() + std::size_t(storedRow(i, height, d.Interlace)) * std::size_t(width);
            for (int x = 0; x < width; ++x) {
                const int index = row[std::size_t(x)];
                // An index past the colour map is drawn as nothing.
                if (index == transparent || !map || index >= map->ColorCount) {
                    to[x] = 0;
                    continue;
                }
                const GifColorType& c = map->Colors[index];
                // Alpha is full: red 255, green 128, blue 0 gives 0xFFFF8000.
                to[x] = 0xFF000000u | std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue;
            }
        }
        *pixels = std::move(out);
        return true;
    }
}

}  // namespace reef
