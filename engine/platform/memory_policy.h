#pragma once
// How freed memory goes back to the system.
namespace reef {

// Large blocks (decoded images, pictures) are mapped on their own and
// unmapped when freed, so a screen's images, once freed, leave the
// process's resident memory instead of staying in the heap for reuse.
void returnLargeBlocksToSystem();

// Whether a picture of this size gives freed memory back: up to 1920 x
// 1200. A larger one keeps its heaps warm: its copies are several times
// larger, and faulting their pages in again costs tens of milliseconds at
// each screen change (2560 x 1440).
bool returnsMemoryAt(int width, int height);

// Free pages inside the heaps (small pictures freed among ones still in
// use, by any thread) go back to the system too.
void returnFreedPages();

}  // namespace reef
