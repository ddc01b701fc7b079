#pragma once
// Steers the monkey around the whole game: from the title into the level
// selection, from there to the activity it has spent least time in (along
// the tour's section for it, played to the end, which finishes the activity,
// about half the time), and out again through the exit popup once its random play there
// has had its share. Counts the time on each screen and the activities
// completed.
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "apps/monkey_dice.h"
#include "apps/monkey_screen.h"
#include "apps/tour_routes.h"
#include "engine/automation/script_player.h"

class Steering {
public:
    // Takes the routes from the built-in tour.
    Steering();
    // Once a frame, before any input: keeps the tally.
    void observe(const ScreenLook& look, Dice& dice, double frameSeconds);
    struct Move {
        enum class Kind { None, Wait, Routed, Tap } kind = Kind::None;
        reef::Vec2 at;
        std::string note;
    };
    // In place of a random input: a route step, a tap, or nothing.
    Move act(const ScreenLook& look, Dice& dice);
    // A completion burst played on this scene.
    void completed(const std::string& scene);
    void report(std::FILE* out) const;

private:
    Move startRoute(int activity, Dice& dice);

    TourRoutes tour_;
    std::unique_ptr<reef::script::Player> route_;
    int routeActivity_ = -1;
    bool routeFinishes_ = false;
    bool routeDue_ = false;

    std::string scene_;
    double visitSeconds_ = 0, visitBudget_ = 0;
    int cooldown_ = 0;  // frames before the next steering tap
    bool popupOpen_ = false;

    std::map<std::string, double> seconds_;
    std::array<double, kLevelCount> activitySeconds_{};
    std::array<int, kLevelCount> visits_{}, completions_{};
    double popupSeconds_ = 0;
    int popupVisits_ = 0;
};
