#pragma once
// Peak and loudness of a sound, and the levels each kind is mixed at: the
// pack is levelled here and the pack test measures the result with the
// same ruler.

#include <cstddef>

#include "manifest.h"
#include "wave.h"

namespace lagoonetta::assets {

struct Levels {
    double peak = 0;      // largest |sample|, full scale 1.0
    double loudness = -120;  // dBFS: gated RMS (50 ms blocks, quiet blocks left out)
};

// Loudness is the mean power of the 50 ms blocks louder than -60 dBFS and
// than 10 dB under their own mean, so pauses between words do not count.
Levels measure(const Wave& wave);

struct LevelTarget {
    double loudness;  // dBFS
    double ceiling;   // largest peak allowed, full scale 1.0
};

// Music sits under the effects and the effects under the voices; the
// ceilings leave room for a few at once before the mix limiter works.
LevelTarget targetFor(Kind kind);

// Scales to the target loudness, or less where the peak would pass the
// ceiling. Returns the gain applied.
double levelTo(Wave& wave, const LevelTarget& target);

// Adds everything after `periodFrames` back onto the start and cuts there:
// the ring of the last notes sounds over the first ones, as when the loop
// plays again, so the end runs into the start without a jump.
void foldLoop(Wave& wave, std::size_t periodFrames);

// Cuts trailing near-silence (60 dB under the peak) and fades the edges
// so a one-shot sound starts and stops without a click.
void trimAndFade(Wave& wave, double fadeInSeconds, double fadeOutSeconds);

// How far neighbouring samples move: the step that 99 in 100 stay within,
// and the step from the last frame to the first (the seam a loop plays
// through). A click is a seam step far above the tune's own.
struct Steps {
    double typical = 0, seam = 0;
};
Steps steps(const Wave& wave);

}  // namespace lagoonetta::assets
