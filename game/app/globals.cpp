/*
 * Defines the shared globals and a reset that repeats their start values by hand, so a changed or
 * added value must be entered in both places.
 */
#include "game/app/globals.h"

int View_No = 1;
int music = 1;
int effects = 1;
bool isIphone5 = false;
int I5_Width = 0;
int I5_Height = 0;
int topLightNo = 0;
int tableLightNo = 0;
bool isMainScreen = false;
MoreAppBTNCommon* MoreBTNExit = nullptr;
bool isshowFullAdAtLevelScreenFromService = false;
bool isMoreAppShowFromService = false;
std::string MoreAppPath;
float ScalePixels = 100.0f;

void resetGlobals() {
    View_No = 1;
    music = 1;
    effects = 1;
    isIphone5 = false;
    I5_Width = 0;
    I5_Height = 0;
    topLightNo = 0;
    tableLightNo = 0;
    isMainScreen = false;
    // Only the pointer is dropped; the button is not deleted here.
    MoreBTNExit = nullptr;
    isshowFullAdAtLevelScreenFromService = false;
    isMoreAppShowFromService = false;
    MoreAppPath.clear();
    ScalePixels = 100.0f;
}
