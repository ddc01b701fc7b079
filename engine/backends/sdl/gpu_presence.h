#pragma once
// Whether a GPU can be there at all, asked before SDL's accelerated renderer
// is tried: opening it under a display without one loads a software GL
// (tens of MiB, tens of milliseconds) only to be closed again.
namespace reef {

// True when the display says it draws in software: LIBGL_ALWAYS_SOFTWARE
// is set, or (Linux) no GPU render node is there to open.
bool displayDrawsInSoftware();

}  // namespace reef
