// asset_pack: makes the asset pack from the manifest and the drawings.
//   exit 0: done (sounds may be skipped with a warning when tools are missing)
//   exit 1: some outputs could not be written
//   exit 2: bad command line or bad manifest

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "drawing_batch.h"
#include "image_painter.h"
#include "image_sets.h"
#include "manifest.h"
#include "output_file.h"
#include "particle_writer.h"
#include "sound_maker.h"
#include "stamps.h"
#include "svg_rasteriser.h"

namespace fs = std::filesystem;
using namespace lagoonetta::assets;

namespace {

constexpr const char* kLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kSaveEvery = 50;  // stamps are saved now and then, so an interrupted run keeps most work

// An empty path means the option was not given. main then looks for no drawings when art is empty,
// and uses the folder beside the manifest's when sounds is.
struct Options {
    fs::path manifest, out, stamps, art, sounds;
    bool noSounds = false;
    std::optional<Kind> only;
};

void usage(std::ostream& out) {
    out << "usage: asset_pack --manifest DIR --out DIR [--art DIR] [--stamps FILE] [--sounds DIR] [--no-sounds] [--only KIND] [--help]\n"
           "  Makes the images, writes the particle files, copies the fonts\n"
           "  and (unless --no-sounds) makes the sounds listed in DIR/*.tsv.\n"
           "  An image with a drawing ART/<screen>/<name>.svg (screen: its manifest file's\n"
           "  name) is rasterised from it at the manifest's size with rsvg-convert and\n"
           "  quantised with pngquant; any other image is painted as a labelled shape.\n"
           "  Only entries whose manifest line, drawing or (for a sound) tune or recipe\n"
           "  changed since the last run are redone.\n"
           "  The stamps (what each output was made from) go to FILE, by default\n"
           "  DIR/.asset_pack.stamps; keep them elsewhere to leave DIR holding only the pack.\n"
           "  KIND: image, particle, font, music, effect or voice.\n"
           "  The sounds' sources (tunes NAME.abc and recipes.tsv) are read from the\n"
           "  --sounds DIR, by default the folder \"sounds\" beside the manifest's.\n"
           "  Sounds need espeak-ng, sox, lame, abc2midi, fluidsynth and the General\n"
           "  MIDI bank " << kSoundFont << ".\n";
}

// Returns the exit status to stop with, or nothing to go on.
std::optional<int> parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i on to the value, so the loop does not read it again as an option. Whatever
        // follows is taken, even if it starts with dashes.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (a == "--help" || a == "-h") {
            usage(std::cout);
            return 0;
        } else if (a == "--no-sounds") {
            o.noSounds = true;
        } else if (a == "--manifest" || a == "--out" || a == "--only" || a == "--stamps" || a == "--art" ||
                   a == "--sounds") {
            auto v = value();
            if (!v) {
                std::cerr << "asset_pack: " << a << " needs a value\n";
                return 2;
            }
            if (a == "--manifest") o.manifest = *v;
            if (a == "--out") o.out = *v;
            if (a == "--stamps") o.stamps = *v;
            if (a == "--art") o.art = *v;
            if (a == "--sounds") o.sounds = *v;
            if (a == "--only") {
                o.only = kindFromName(*v);
                if (!o.only) {
                    std::cerr << "asset_pack: unknown kind \"" << *v
                              << "\" for --only (image, particle, font, music, effect or voice)\n";
                    return 2;
                }
            }
        } else {
            std::cerr << "asset_pack: unknown argument \"" << a << "\"\n";
            usage(std::cerr);
            return 2;
        }
    }
    if (o.manifest.empty() || o.out.empty()) {
        std::cerr << "asset_pack: --manifest and --out are required\n";
        usage(std::cerr);
        return 2;
    }
    return std::nullopt;
}

}  // namespace

// Runs in phases: read the manifest and the sound sources, pick the entries, make what is due one
// at a time, then render the queued drawings together and save the stamps. Input errors stop with
// 2 before the output folder is touched; once work has begun, an entry that cannot be made is
// counted and the rest go on.
int main(int argc, char** argv) {
    Options opt;
    if (auto stop = parseArgs(argc, argv, opt)) return *stop;

    std::vector<Entry> entries;
    try {
        entries = readManifest(opt.manifest);
    } catch (const ManifestError& bad) {
        std::cerr << "asset_pack: " << bad.what() << '\n';
        return 2;
    } catch (const fs::filesystem_error& bad) {
        std::cerr << "asset_pack: cannot read the manifest: " << bad.what() << '\n';
        return 2;
    }

    // --no-sounds wins over --only: with "--only music --no-sounds" nothing is chosen.
    auto wanted = [&](const Entry& e) { return (!opt.only || e.kind == *opt.only) && !(opt.noSounds && isSound(e.kind)); };

    // A sound's stamp covers its tune or recipe too, so the sources are read first.
    std::optional<SoundSources> sources;
    for (auto& e : entries) {
        if (!wanted(e) || !isSound(e.kind)) continue;
        try {
            // Read once, at the first wanted sound, so a run without sounds needs no sources
            // folder. For a manifest folder /a/manifest the default comes out as /a/sounds; making
            // the path absolute first lets this work for a relative one such as "." too.
            if (!sources)
                sources = SoundSources::read(opt.sounds.empty() ? (fs::absolute(opt.manifest) / ".." / "sounds").lexically_normal()
                                                                : opt.sounds);
            e.inputs = soundInputs(e, *sources);
        } catch (const std::exception& bad) {
            // If sources is set, the entry itself was at fault and its file and line are given;
            // otherwise reading the sources failed and no entry is to blame.
            std::cerr << "asset_pack: " << (sources ? e.file.string() + ":" + std::to_string(e.line) + ": " : "")
                      << bad.what() << '\n';
            return 2;
        }
    }

    // These point into entries, which must not grow or be reordered from here on; the drawing jobs
    // hold the same pointers.
    std::vector<const Entry*> chosen;
    for (const auto& e : entries)
        if (wanted(e)) chosen.push_back(&e);

    std::error_code ec;
    fs::create_directories(opt.out, ec);
    if (!fs::is_directory(opt.out)) {
        std::cerr << "asset_pack: cannot make the output folder " << opt.out << '\n';
        return 1;
    }

    Stamps stamps(opt.out, opt.stamps);
    std::optional<ImagePainter> painter;  // started only when an image is due
    std::optional<SoundTools> tools;
    const SvgRasteriser rasteriser;
    std::vector<DrawingJob> drawings;
    bool warnedNoRsvg = false;
    int made = 0, current = 0, failed = 0, noTool = 0, sinceSave = 0;
    const int total = static_cast<int>(chosen.size());
    for (int i = 0; i < total; ++i) {
        const Entry& e = *chosen[static_cast<std::size_t>(i)];
        if (e.kind == Kind::Image && !opt.art.empty()) {
            const fs::path svg = svgSourceFor(opt.art, e);
            // The error_code form returns false for a missing file instead of throwing, and the
            // entry then falls through to the painter.
            if (fs::is_regular_file(svg, ec)) {
                if (rasteriser.usable()) {
                    // The digest goes into the stamp's source text, so an edited drawing is due
                    // again even if its manifest line stayed the same.
                    const std::string source = "svg " + fileDigest(svg);
                    if (stamps.upToDate(e, source)) ++current;
                    else drawings.push_back({&e, svg, opt.out / e.name, source, i + 1});
                    // Queued or current, the entry is finished with here; going on would paint a
                    // shape over the drawing's target.
                    continue;
                }
                if (!warnedNoRsvg) {
                    std::cerr << "asset_pack: warning: rsvg-convert not found; images are painted as labelled "
                                 "shapes. Install librsvg2-bin (tools/setup.sh) for the drawn pack.\n";
                    warnedNoRsvg = true;
                }
            }
        }
        // Reached by whatever is not drawn from an svg, including an image whose drawing cannot be
        // used without rsvg-convert, so no source text is passed.
        if (stamps.upToDate(e)) {
            ++current;
            continue;
        }
        if (isSound(e.kind)) {
            // Looked up when the first sound is due, so a run with no sound to make does not
            // search for tools.
            if (!tools) tools = findSoundTools();
            if (auto missing = tools->missingFor(e.kind); !missing.empty()) {
                // Missing tools are no failure: the first such sound prints the warning, and the
                // rest are just counted.
                if (noTool++ == 0)
                    std::cerr << "asset_pack: warning: " << tools->missingAny()
                              << " not found; sounds are left out (the game logs each missing sound and "
                                 "plays on). Install them (tools/setup.sh), or pass --no-sounds.\n";
                continue;
            }
        }
        std::cout << '[' << (i + 1) << '/' << total << "] " << kindName(e.kind) << ": " << e.name << std::endl;
        const fs::path target = opt.out / e.name;
        try {
            switch (e.kind) {
                case Kind::Image:
                    if (!painter) {
                        painter.emplace(kLabelFont);
                        if (!painter->warning().empty()) std::cerr << "asset_pack: warning: " << painter->warning() << '\n';
                    }
                    painter->paint(e, target);
                    break;
                case Kind::Particle: writeFileAtomically(target, particlePlist(e.particle)); break;
                case Kind::Font: copyFileAtomically(e.look, target); break;
                // Reached by the sound kinds, for which tools and sources were set earlier.
                default: makeSound(e, target, *tools, *sources);
            }
            // Recorded after the output is in place: if making it throws, this is skipped and no
            // new stamp claims the entry as done.
            stamps.record(e);
            ++made;
            if (++sinceSave == kSaveEvery) {
                stamps.save();
                sinceSave = 0;
            }
        } catch (const std::exception& why) {
            std::cerr << "asset_pack: cannot make \"" << e.name << "\" (" << e.file.string() << ':' << e.line
                      << "): " << why.what() << '\n';
            ++failed;
        }
    }
    if (!drawings.empty()) {
        if (!rasteriser.quantises())
            std::cerr << "asset_pack: warning: pngquant not found; drawn images stay full colour (larger)\n";
        // Runs after the loop, so the batch's threads alone touch the stamps while it works. The
        // jobs carry their place in the chosen list, so their progress numbers fit the same total.
        const BatchResult drawn = renderDrawings(drawings, rasteriser, stamps, total);
        made += drawn.made;
        failed += drawn.failed;
    }
    // Rewritten on each run that covers images, even when no image was due. A run limited to
    // another kind leaves the table as it was.
    if (!opt.only || *opt.only == Kind::Image) {
        try {
            writeFileAtomically(opt.out / "image-sets.tsv", imageSetsTable(entries));
        } catch (const std::exception& why) {
            std::cerr << "asset_pack: cannot write image-sets.tsv: " << why.what() << '\n';
            ++failed;
        }
    }
    // Saves what was recorded since the last periodic save, including the drawings, which the
    // loop's counter does not cover.
    try {
        stamps.save();
    } catch (const std::exception& why) {
        std::cerr << "asset_pack: cannot save the stamps: " << why.what() << '\n';
        ++failed;
    }
    std::cout << "asset_pack: " << total << " entries: " << made << " made, " << current << " up to date";
    if (noTool > 0) std::cout << ", " << noTool << " sounds left out";
    if (failed > 0) std::cout << ", " << failed << " failed";
    std::cout << std::endl;
    // failed includes the table and the stamps as well as entries, so either one alone gives
    // status 1.
    return failed > 0 ? 1 : 0;
}
