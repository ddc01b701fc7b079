/*
 * Defines the shared state; resetGlobals() also clears the insets set here.
 */
#include "game/frame/globals.h"

Globals globals;

void applyDeviceProfile() {
    isIphone5 = true;
    I5_Height = 44;
    I5_Width = 132;
}
