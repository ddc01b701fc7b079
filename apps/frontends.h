#pragma once
// The loops that drive a session.
class Session;

// Virtual clock, 1/60 s a frame, as fast as the machine allows.
int runHeadless(Session& s);
// A real window with measured frame times (falls back to headless when no
// window can be opened).
int runWindowed(Session& s);
// Seeded random play with invariant checks.
int runMonkey(Session& s);
