#pragma once
// How many processors this process may run on.
namespace reef {

// The processors the scheduler lets this process use (a `taskset` or a
// container's CPU set counts, not every processor the machine has), at
// least 1.
unsigned usableCores();

}  // namespace reef
