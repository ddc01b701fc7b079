#include "apps/monkey_steering.h"

#include "engine/director/director.h"

using namespace reef;

namespace {
// Random play in an activity lasts this long before the monkey leaves.
constexpr int kMinVisitSeconds = 20, kVisitSecondsSpread = 120;
// A visit-only route hands over once the activity has been up this long.
constexpr double kHandOverSeconds = 2.5;
// Chance that an arrival on the level selection goes straight on along a
// route, and per idle frame on the title of pressing play.
constexpr int kRoutePercent = 85, kPlayPercent = 4;
// The level selection refuses touches this long after it is built.
constexpr double kLevelSelectionSettles = 1.6;
}  // namespace

void Steering::observe(const ScreenLook& look, Dice& dice, double frameSeconds) {
    if (look.scene != scene_) {
        scene_ = look.scene;
        visitSeconds_ = 0;
        visitBudget_ = kMinVisitSeconds + dice.below(kVisitSecondsSpread);
        if (const int a = activityIndex(scene_); a >= 0) ++visits_[std::size_t(a)];
        // Decided on arrival, before any random touch can start a leave.
        routeDue_ = scene_ == "LevelSelection" && !route_ && dice.below(100) < kRoutePercent;
    }
    visitSeconds_ += frameSeconds;
    seconds_[scene_] += frameSeconds;
    if (const int a = activityIndex(scene_); a >= 0) activitySeconds_[std::size_t(a)] += frameSeconds;
    const bool open = look.exitPopupOpen();
    if (open && !popupOpen_) ++popupVisits_;
    popupOpen_ = open;
    if (open) popupSeconds_ += frameSeconds;
    if (cooldown_ > 0) --cooldown_;
}

void Steering::completed(const std::string& scene) {
    if (const int a = activityIndex(scene); a >= 0) ++completions_[std::size_t(a)];
}

Steering::Steering() : tour_(tourRoutes(kBuiltInTour)) {
    if (!tour_.error.empty())
        std::fprintf(stderr, "monkey: no routes from the tour (%s); random play only\n", tour_.error.c_str());
}

Steering::Move Steering::startRoute(int activity, Dice& dice) {
    const auto& commands = tour_.routes[std::size_t(activity)];
    if (commands.empty()) return {};
    route_ = std::make_unique<script::Player>(commands, script::Hooks{});
    routeActivity_ = activity;
    routeFinishes_ = dice.below(2) == 0;
    Move m{Move::Kind::Routed, {}, std::string("route to ") + screenIdName(kActivityScreens[std::size_t(activity)]) +
                                       (routeFinishes_ ? ", finishing it" : "")};
    route_->beforeFrame();
    return m;
}

Steering::Move Steering::act(const ScreenLook& look, Dice& dice) {
    if (route_) {
        // Somewhere the route does not lead (a random touch before it won):
        // random play from here.
        const int at = activityIndex(look.scene);
        if (at >= 0 && at != routeActivity_) {
            route_.reset();
            return {};
        }
        const bool arrived = at == routeActivity_ && visitSeconds_ >= kHandOverSeconds;
        if (!routeFinishes_ && arrived && route_->betweenGestures()) {
            route_.reset();
            return {};
        }
        route_->beforeFrame();
        if (route_->finished() || route_->quitRequested()) route_.reset();
        return {Move::Kind::Routed, {}, {}};
    }
    if (look.scene == "LevelSelection" && routeDue_) {
        // Once it has settled: off to the activity least played so far.
        if (visitSeconds_ < kLevelSelectionSettles || look.opacityOf("levelscreen_bg.png") != std::uint8_t(255))
            return {Move::Kind::Wait, {}, {}};
        routeDue_ = false;
        int least = 0;
        for (int a = 1; a < kLevelCount; ++a)
            if (activitySeconds_[std::size_t(a)] < activitySeconds_[std::size_t(least)]) least = a;
        return startRoute(least, dice);
    }
    if (Director::getInstance()->isInTransition() || cooldown_ > 0 || look.scene == "LevelSelection") return {};
    Move tap{Move::Kind::Tap, {}, {}};
    if (look.scene == "MainScreen") {
        const auto play = look.find("play_btn.png");
        if (play.empty() || dice.below(100) >= kPlayPercent) return {};
        tap.at = play.front();
        tap.note = "steer: play";
    } else if (activityIndex(look.scene) >= 0 && visitSeconds_ > visitBudget_) {
        // Its share is spent: out through the exit popup ("Yes" is on the left).
        const auto yes = look.find("Exit_PopupBtn.png");
        const auto level = look.find("level_btn.png");
        if (look.exitPopupOpen() && yes.size() == 2) {
            tap.at = yes.front();
            tap.note = "steer: leave, yes";
        } else if (!look.exitPopupOpen() && !level.empty()) {
            tap.at = level.front();
            tap.note = "steer: leave, level button";
        } else {
            return {};
        }
    } else {
        return {};
    }
    cooldown_ = 60;
    return tap;
}

void Steering::report(std::FILE* out) const {
    std::fprintf(out, "monkey: seconds per screen:");
    for (const auto& [scene, s] : seconds_)
        if (!scene.empty()) std::fprintf(out, " %s %.0f,", scene.c_str(), s);
    std::fprintf(out, " exit popup %.0f (opened %d times)\n", popupSeconds_, popupVisits_);
    std::fprintf(out, "monkey: activities visited and completed:");
    for (std::size_t a = 0; a < kActivityScreens.size(); ++a)
        std::fprintf(out, " %s %d/%d%s", screenIdName(kActivityScreens[a]), visits_[a], completions_[a],
                     a + 1 < kActivityScreens.size() ? "," : "\n");
}
