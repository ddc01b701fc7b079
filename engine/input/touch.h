#pragma once
#include "engine/core/math.h"

namespace reef {

// A finger (or the mouse). Locations are design points: "in view" with the
// origin at the top left, "location" with the origin at the bottom left.
class Touch {
public:
    int getId() const { return id_; }
    Vec2 getLocationInView() const { return view_; }
    Vec2 getPreviousLocationInView() const { return prevView_; }
    Vec2 getStartLocationInView() const { return startView_; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;

    void setTouchInfo(int id, Vec2 view, bool began) {
        id_ = id;
        prevView_ = began ? view : view_;
        if (began) startView_ = view;
        view_ = view;
    }

private:
    int id_ = 0;
    Vec2 view_, prevView_, startView_;
};

// Passed along with every event; handlers may ignore it.
class Event {
public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    void reset() { stopped_ = false; }

private:
    bool stopped_ = false;
};

enum class KeyCode : int { None = 0, Back = 6, Menu = 15, Enter = 35, Space = 59 };

}  // namespace reef
