#pragma once
// The loops that drive a session.
class Session;

// Virtual clock, 1/60 s a frame, as fast as the machine allows.
int runHeadless(Session& s);
// A real window with measured frame times (falls back to headless when no
// window can be opened).
int runWindowed(Session& s);
// 0 when a window can be opened here; 1, with the reason on standard
// error, when not.
int checkDisplay();
// The virtual clock with every frame drawn as a window without a GPU draws
// it; each frame's wall time goes to --frame-times FILE.
int runFrameTimes(Session& s);
// Seeded random play with invariant checks.
int runMonkey(Session& s);
