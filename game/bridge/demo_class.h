#pragma once
// The game's calls into the host activity and the ad service. A method the
// host lacks is skipped without a word; the game goes on either way.

class demoClass {
public:
    // The title screen's back key: the host decides what happens.
    // False when no host has the call.
    static bool getInstance();
    static void AISPromotion_ShowMoreButton();
    static void AISPromotion_HideMoreButton();
    // "mainScreenTrue" on the home screen, "mainScreenFalse" elsewhere.
    static void AISPromotion_ShowHomeScreenPopup(bool onHomeScreen);
    static void ShowFullScreenAd();
    static void Show_Banner();
    // The flag is not passed on; the host knows where it is.
    static void MoreAppBTNOnClickListener(bool onHomeScreen);
    // No small ads in this host; kept so the popup's calls have a home.
    static void Show_Small_Ad();
    static void Hide_Small_Ad();
    // Squeezes the running scene to the height the host grants
    // (ScalePixels percent), keeping the edge away from the banner fixed.
    static void ScaleMyView_Global();
};
