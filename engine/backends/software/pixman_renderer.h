#pragma once
// Draws the engine's frames in software with pixman, into a picture of its
// own (offscreen, or shown by a window that has no GPU).
//
// Images are premultiplied once when first drawn. Every quad is composited
// OVER the frame with the inverse of its affine as the source transform
// (nearest, no repeat); opacity goes through a cached solid mask and a tint
// through a cached tinted copy. Upright images stretched the same way two
// paintings in a row are painted once into a copy (the very pixels drawing
// them gives) and then copied 1:1 at whole pixels; rotating or pulsing ones
// are drawn with their transform, and stay
// where they were last painted until a corner has moved a quarter of a
// design point (a slow sway repaints every few frames, not every frame).
// A picture of one colour is painted as that colour. Only the boxes of
// what changed are painted again, each from the topmost opaque picture over
// it.
//
// World transforms arrive in the design space (origin bottom left, y up);
// the picture is in pixels, stretched by picture / design and flipped in y.
// A frame's commands are kept until the next frame begins, so a screenshot
// draws the last frame; by default the picture is painted only then.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/shortcuts.h"
#include "engine/render/renderer.h"

#include <pixman.h>

namespace reef {

class BandPool;

class PixmanRenderer : public Renderer {
public:
    // A width x height picture (1024 x 768 when either is not positive).
    PixmanRenderer(int width, int height);
    ~PixmanRenderer() override;
    PixmanRenderer(const PixmanRenderer&) = delete;
    PixmanRenderer& operator=(const PixmanRenderer&) = delete;

    void beginFrame() override;
    void drawQuad(const Texture& tex, const Rect& src, const Rect& dst, const Affine& world, Color4B colour,
                  bool flipX) override;
    void drawParticles(const Texture* tex, const ParticleQuad* quads, std::size_t n, const Affine& world) override;
    void drawLabel(const Label& label, const Affine& world) override;
    void fillScreen(Color4B colour) override;
    void endFrame() override;
    // Images not drawn in the first frames of a new screen are freed.
    void screenChanged() override;
    // The last frame, as an RGB PNG.
    bool saveScreenshot(const std::string& path) override;

    // The design area the world transforms use (default 1024 x 768; the
    // director's design resolution wins when one is set).
    void setDesignSize(Size s) { design_ = s; }
    // A new picture size (a window that was resized); the frame is cleared.
    void resize(int width, int height);
    Size outputSize() const { return {float(width_), float(height_)}; }
    // Paint every frame (what a window or a benchmark of drawing wants), not
    // only when a picture is asked for.
    void setDrawEveryFrame(bool on) { everyFrame_ = on; }
    // Called with each painted frame (0xAARRGGBB premultiplied, opaque).
    using Presenter = std::function<void(const std::uint32_t* pixels, int width, int height, int stride)>;
    void setPresenter(Presenter p) { present_ = std::move(p); }
    // The next painting repaints the whole picture, not only what changed.
    void repaintAll() { fullDamage_ = true; }
    // The shortcuts this renderer takes (the run's, REEF_DISABLE, unless
    // set); a change repaints everything next time.
    void setShortcuts(ShortcutSet on) {
        shortcuts_ = on;
        fullDamage_ = true;
    }
    ShortcutSet shortcuts() const { return shortcuts_; }
    // Commands the current (or last) frame holds: what a frame costs.
    std::size_t commandCount() const { return commands_.size(); }
    // Files with pixels now.
    std::size_t liveImages() const { return images_.size(); }
    // Bytes of decoded image pixels held (not their copies).
    std::size_t imagePixelBytes() const;

    struct Pic;
    struct Box {
        int x0, y0, x1, y1;
    };
    // The parts of the picture the last painting changed.
    const std::vector<Box>& lastPainted() const { return damage_; }

private:
    enum class Kind : std::uint8_t { Quad, Particle, Fill };
    struct Command {
        Kind kind = Kind::Quad;
        const Texture* tex = nullptr;  // nullptr: text (pic) or an untextured particle
        Pic* pic = nullptr;            // rendered text
        Vec2 px[4];                    // corners in picture pixels
        int sx = 0, sy = 0, sw = 0, sh = 0;
        bool flipX = false;
        Color4B colour;
    };
    // A stretched part of a (tinted) picture, by the picture's id and the
    // stretch's own transform (from its box's corner, wherever that lies).
    struct ScaledKey {
        std::uint64_t pic;
        int sx, sy, sw, sh, w, h;
        pixman_fixed_t m[6];
        bool smooth;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        std::size_t operator()(const ScaledKey& k) const;
    };
    struct Scaled;
    struct Loaded;
    struct Text;

    Vec2 toPixels(Vec2 design) const;
    void record(Kind kind, const Texture* tex, Pic* pic, const Vec2 corners[4], int sx, int sy, int sw, int sh,
                bool flipX, Color4B colour);
    void rasterise();
    Pic* imageOf(const Texture& t);
    void load(Texture& t, Loaded* into);
    void dropImagesUnusedSince(std::uint64_t raster);
    // The pixels of a picture, decoded again if they were let go (marks
    // them needed this painting); false when there are none.
    bool pixelsReady(Pic& pic);
    // Images drawn only through scaled copies a while let their pixels go.
    void dropPixelsDrawnThroughCopies();
    void shownThroughCopy(Pic& shown, const Pic& copy) const;
    void forgetBareImages();
    Pic* textOf(const Label& l);
    struct Drawn;
    // The upright stretch d of `shown` painted once into a w x h picture
    // of its own, from d's origin: blitting it at the origin gives the very
    // pixels drawing d gives (the same transform of the same coordinates).
    // Null while not worth it.
    Pic* scaledCopy(Pic& shown, const Drawn& d, int w, int h);
    pixman_image_t* view(Pic& pic, int sx, int sy, int sw, int sh);
    pixman_image_t* opacityMask(std::uint8_t alpha);
    // A command as it will be painted: what, where, and how.
    enum class Path : std::uint8_t { None, Fill, Blit, Transformed, Particle };
    struct Drawn {
        Path path = Path::None;
        int op = 0;                    // blits: copy or blend
        std::uint64_t srcId = 0;       // the pixels shown
        pixman_image_t* src = nullptr;
        pixman_image_t* mask = nullptr;   // opacity
        std::uint32_t light = 0;          // tinted particles: tint times opacity
        Color4B colour;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // picture pixels covered
        int sx = 0, sy = 0;                  // blits: source of (x0, y0)
        int sw = 0, sh = 0;                  // transformed: the part's size
        pixman_transform_t t{};              // picture (less ox, oy) to source
        int ox = 0, oy = 0;                  // where the transform's origin lies
        Vec2 px[4];                          // transformed: the quad's corners
        Box core{0, 0, 0, 0};                // blits: opaque pixels, copied
        Pic* pic = nullptr;                  // the picture shown (blits, transformed)
        bool turned = false;                 // not upright: blended by our own loop
        bool smooth = false;                 // upright stretches: filtered, not hard pixels
        // Upright stretches, drawn directly or blitted from their copy (the
        // very same pixels either way): the picture, its part, the stretch
        // and its origin. A copy taking over from its drawing repaints nothing.
        struct Stretch {
            std::uint64_t pic = 0;
            int sx = 0, sy = 0, sw = 0, sh = 0, ox = 0, oy = 0;
            pixman_transform_t t{};
        } stretch;
        bool operator==(const Drawn& o) const;
    };
    Drawn resolve(const Command& c);
    // Makes d a blit of shown's part (sx, sy, w, h), whose source pixel
    // (u, v) lands on picture pixel (u + dx, v + dy); false when nothing of
    // it shows.
    bool blitFrom(Drawn& d, Pic& shown, int dx, int dy, int sx, int sy, int w, int h);
    // A transformed command whose corners all moved less than a fraction
    // of a design point is painted where it was painted last.
    void keepPlace(Drawn& d, const Drawn& before) const;
    // Runs of one translucent picture blended in one place, blended once.
    void drawStacksAsOne();
    Pic* stackOf(Pic& pic, int times);
    // A thread's means of painting (pixman_pic.h).
    struct Brush;
    void paint(Brush& b, const Drawn& d, const Box& area);
    // The pixels a command makes opaque whatever lies below: an opaque
    // copy, the opaque core of a blended image, a solid fill.
    static Box opaqueCover(const Drawn& d);
    // Paints one changed box from the topmost command that covers a part
    // of it with opaque pixels (nothing below shows there), searching the
    // commands below `below`.
    void paintBox(Brush& brush, const Box& b, std::size_t below, int depth);
    // Paints the changed boxes: a large painting in bands of rows on a
    // few threads at once.
    void paintDamage();
    static int bandWorkers();
    // How many bands a painting of so many pixels takes (1: this thread
    // alone), the workers' brushes made ready.
    int bandsFor(long long pixels);
    // A stretch of src painted into a copy of its own, in bands of rows.
    void stretchInBands(pixman_image_t* src, const pixman_transform_t& t, bool smooth, Pic& into);
    // Pixels of scaled copies dropped, for the next copies of their size
    // (no fresh memory to clear and fault in); kept a second at most.
    std::vector<std::vector<std::uint32_t>> spare_;
    void keepSpare(std::vector<std::uint32_t>&& bits);
    std::vector<std::uint32_t> takeSpare(std::size_t pixels);
    void addDamage(int x0, int y0, int x1, int y1);
    void dropCopiesOf(const Pic* pic);
    void countScaledBytes();
    // Scaled copies not drawn this painting, oldest first, until at most
    // `keep` bytes of copies are left.
    void dropOldCopies(std::size_t keep);
    bool on(Shortcut s) const { return (shortcuts_ & bitOf(s)) != 0; }
    // The plain path of turned pictures and particles: pixman's own.
    void paintTurnedWithPixman(Brush& b, const Drawn& d, int x0, int y0, int x1, int y1);
    // A picture of one colour painted as that colour; false when it is not.
    bool paintUniform(Brush& b, const Drawn& d, pixman_op_t op, int x0, int y0, int w, int h);
    void trimCaches();

    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> frame_;
    pixman_image_t* target_ = nullptr;
    Size design_{1024, 768};
    bool everyFrame_ = false;
    ShortcutSet shortcuts_ = enabledShortcuts();
    Presenter present_;
    std::vector<Command> commands_;
    std::vector<Drawn> drawn_, previous_;  // this painting's and the last one's
    std::vector<Box> damage_;
    bool fullDamage_ = true;
    std::uint64_t frames_ = 0, rasters_ = 0;
    // Two seconds of a new screen: whatever it draws has been drawn.
    static constexpr std::uint64_t kKeepAfterChange = 120;
    static constexpr std::uint64_t kIdleFrames = 60;
    // Images of earlier screens kept (bytes), for coming back to them.
    static constexpr std::size_t kMaxIdleImageBytes = std::size_t(24) << 20;
    std::uint64_t changedAt_ = 0, evictAt_ = 0;
    std::unique_ptr<Pic> white_;  // untextured particles
    std::vector<std::unique_ptr<Brush>> brushes_;  // [0]: this thread's
    std::unique_ptr<BandPool> bands_;
    pixman_image_t* opacity_[256] = {};
    std::unordered_map<const Texture*, std::unique_ptr<Loaded>> images_;
    std::unordered_map<std::string, std::unique_ptr<Text>> texts_;
    std::unordered_map<ScaledKey, std::unique_ptr<Scaled>, ScaledKeyHash> scaled_;
    // Bytes the scaled copies hold, and the bound on them: three full
    // pictures, at least 32 MiB.
    std::size_t scaledBytes_ = 0, scaledCopies_ = 0;
    std::size_t maxScaledBytes() const {
        return std::max(std::size_t(32) << 20, 3 * std::size_t(width_) * std::size_t(height_) * 4);
    }
    // Copies made lately of each part of an image (sizes left 0).
    struct Churn {
        std::uint64_t since = 0;
        int made = 0;
    };
    std::unordered_map<ScaledKey, Churn, ScaledKeyHash> churn_;
    // Pixels of the scaled copies this painting made.
    std::size_t copiedPixels_ = 0;
};

}  // namespace reef
