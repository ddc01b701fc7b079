#pragma once
// Process-wide state the screens hand to each other. Touched only on the
// main thread (host callbacks are queued onto it).
#include <string>

class MoreAppBTNCommon;

extern int View_No;        // current or chosen level, 1..4 (0 on the title)
extern int music;          // music switch, 0 or 1
extern int effects;        // voice switch, 0 or 1
extern bool isIphone5;     // tall-screen layout (true after start-up)
extern int I5_Width;       // horizontal inset, design points
extern int I5_Height;      // vertical inset, design points (0 once the pool was built)
extern int topLightNo;     // top light chosen in the spa (0 none)
extern int tableLightNo;   // tub decoration chosen in the spa (0 none)
extern bool isMainScreen;  // the title screen is showing
extern MoreAppBTNCommon* MoreBTNExit;  // the popup's more-apps button while it is open
extern bool isshowFullAdAtLevelScreenFromService;
extern bool isMoreAppShowFromService;
extern std::string MoreAppPath;
extern float ScalePixels;  // percent of the view height the host grants

// Puts every global back to its start value (tests start each case clean).
void resetGlobals();
