#pragma once
// What each callback of the host does once its arguments are read. Each
// entry point may be called from any thread: the effect runs on the game's
// main thread (see main_thread.h).
#include <string>

namespace bridge {

void onMorePath(std::string path);
void onMoreAppShowFromService(bool show);
void onFullAdAtLevelScreenFromService(bool show);
void onPauseView();
void onResumeView();
// percent: the share of the view height the host grants, as decimal text.
void onScaleMyView(std::string percent);

}  // namespace bridge
