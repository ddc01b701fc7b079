/*
 * Turns the game's requests into bridge::callHost calls that carry no arguments, which is why they
 * share one signature. Only getInstance hands the result back to its caller.
 */
#include "game/bridge/demo_class.h"

#include "game/bridge/host_call.h"

namespace {
constexpr const char* kVoid = "()V";
}  // namespace

bool demoClass::getInstance() { return bridge::callHost("AppActivity", "getInstance", kVoid); }

void demoClass::AISPromotion_ShowMoreButton() { bridge::callHost("AppActivity", "showMore", kVoid); }

void demoClass::AISPromotion_HideMoreButton() { bridge::callHost("AppActivity", "hideMore", kVoid); }

void demoClass::AISPromotion_ShowHomeScreenPopup(bool onHomeScreen) {
    // With no argument to carry the flag, the method name does it, so the host needs both methods.
    bridge::callHost("AppActivity", onHomeScreen ? "mainScreenTrue" : "mainScreenFalse", kVoid);
}

void demoClass::ShowFullScreenAd() { bridge::callHost("AISActivity", "showInterstitialAd", kVoid); }

void demoClass::Show_Banner() { bridge::callHost("AppActivity", "adshow", kVoid); }

void demoClass::MoreAppBTNOnClickListener(bool /*onHomeScreen*/) {
    bridge::callHost("AppActivity", "MoreAppBTNOnClickListenerF", kVoid);
}

void demoClass::Show_Small_Ad() {}

void demoClass::Hide_Small_Ad() {}
