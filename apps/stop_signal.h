#pragma once
// Ctrl+C and a polite kill end a run between two frames, so the trace and
// the settings are whole when the program exits.

// Catches SIGINT, SIGTERM and SIGHUP from now on; SIGPIPE is ignored, so
// a closed pipe is a write error the run reports.
void catchStopSignals();
// The signal that asked the run to stop, or 0.
int stopSignal();
