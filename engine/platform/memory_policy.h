#pragma once
// How freed memory goes back to the system.
namespace reef {

// Large blocks (decoded images, pictures) are mapped on their own and
// unmapped when freed, so a screen's images, once freed, leave the
// process's resident memory instead of staying in the heap for reuse.
void returnLargeBlocksToSystem();

// Free pages inside the heaps (small pictures freed among ones still in
// use, by any thread) go back to the system too.
void returnFreedPages();

}  // namespace reef
