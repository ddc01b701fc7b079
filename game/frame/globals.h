#pragma once
// Process-wide state the screens hand to each other, in one struct whose
// member initialisers are the start values: a reset is an assignment from a
// default. The game reads them by the names below. Touched only on the main
// thread (host callbacks are queued onto it).
#include <string>

class MoreAppBTNCommon;

struct Globals {
    int View_No = 1;        // current or chosen level, 1..4 (0 on the title)
    int music = 1;          // music switch, 0 or 1
    int effects = 1;        // voice switch, 0 or 1
    bool isIphone5 = false; // tall-screen layout (true after start-up)
    int I5_Width = 0;       // horizontal inset, design points
    int I5_Height = 0;      // vertical inset, design points (0 once the pool was built)
    int topLightNo = 0;     // top light chosen in the spa (0 none)
    int tableLightNo = 0;   // tub decoration chosen in the spa (0 none)
    bool isMainScreen = false;  // the title screen is showing
    MoreAppBTNCommon* MoreBTNExit = nullptr;  // the popup's more-apps button while it is open
    bool isshowFullAdAtLevelScreenFromService = false;
    bool isMoreAppShowFromService = false;
    std::string MoreAppPath;
    float ScalePixels = 100.0f;  // percent of the view height the host grants
    int temp = 0;  // the bath's soaping stroke counter: lives for the process, not one visit
};

extern Globals globals;

inline int& View_No = globals.View_No;
inline int& music = globals.music;
inline int& effects = globals.effects;
inline bool& isIphone5 = globals.isIphone5;
inline int& I5_Width = globals.I5_Width;
inline int& I5_Height = globals.I5_Height;
inline int& topLightNo = globals.topLightNo;
inline int& tableLightNo = globals.tableLightNo;
inline bool& isMainScreen = globals.isMainScreen;
inline MoreAppBTNCommon*& MoreBTNExit = globals.MoreBTNExit;
inline bool& isshowFullAdAtLevelScreenFromService = globals.isshowFullAdAtLevelScreenFromService;
inline bool& isMoreAppShowFromService = globals.isMoreAppShowFromService;
inline std::string& MoreAppPath = globals.MoreAppPath;
inline float& ScalePixels = globals.ScalePixels;

// Puts every global back to its start value (tests start each case clean).
inline void resetGlobals() { globals = Globals{}; }

// Every device gets the tall-screen profile: the squeeze and the insets.
void applyDeviceProfile();
