#pragma once
// Long work (decoding pictures) asks between its steps whether the run is
// being stopped, so a signal is acted on within a second.
namespace reef {

// The check is the installer's (apps: a stop signal arrived); none by default.
void setInterruptCheck(bool (*check)());
bool interruptRequested();

}  // namespace reef
