#pragma once
// Ctrl+C and a polite kill end a run between two frames, so the trace and
// the settings are whole when the program exits.

// Catches SIGINT and SIGTERM from now on.
void catchStopSignals();
// The signal that asked the run to stop, or 0.
int stopSignal();
