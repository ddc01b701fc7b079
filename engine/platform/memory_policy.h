#pragma once
// How freed memory goes back to the system.
namespace reef {

// Large blocks (decoded images, pictures) are mapped on their own and
// unmapped when freed, so a screen's images, once freed, leave the
// process's resident memory instead of staying in the heap for reuse.
void returnLargeBlocksToSystem();

}  // namespace reef
